// Cost of building the catalogue dialog once, of each showing, and of a part selection.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>

#include "core/ChipCatalog.h"
#include "core/forms/ChipSelForm.h"

namespace {

void BM_BuildForm(benchmark::State& st) {
    kalmen::State s;
    for (auto _ : st) {
        kalmen::TChipSelForm form(s);
        benchmark::DoNotOptimize(form.PopupMenuPIC());
    }
}
BENCHMARK(BM_BuildForm)->Unit(benchmark::kMillisecond);

// What the operator waits for when pressing the chip button: the form and its menu appear.
void BM_ShowForm(benchmark::State& st) {
    kalmen::State s;
    kalmen::TChipSelForm form(s);
    form.SetPopupPos(100, 100);
    for (auto _ : st) {
        form.show();
        QApplication::processEvents();
        form.PopupMenuPIC()->hide();
        form.hide();
    }
}
BENCHMARK(BM_ShowForm)->Unit(benchmark::kMillisecond);

void BM_SelectEveryEntry(benchmark::State& st) {
    kalmen::State s;
    const size_t n = kalmen::catalog::EntryCount();
    for (auto _ : st)
        for (size_t i = 0; i < n; ++i)
            kalmen::SelectCatalogEntry(s, i);
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_SelectEveryEntry);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
