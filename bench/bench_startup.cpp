// Time from start to the main window shown and connected to four simulated units (the chip
// catalogue built on the way), beside a bare Qt window shown in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <string>

#include "app/forms/MainDIVoV2Program.h"
#include "kit/SimGang.h"

namespace {

using namespace kalmen;
namespace fs = std::filesystem;

struct Folder {
    Folder() {
        char tmpl[] = "/tmp/kalmen_bench_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_BareWindow(benchmark::State& st) {
    for (auto _ : st) {
        QMainWindow w;
        w.resize(924, 626);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.isVisible());
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void BM_MainWindowConnected(benchmark::State& st) {
    Folder folder;
    ScriptedMessageBox msg;
    ScriptedFileDialog files;
    SystemClock clock;
    SeededRandom rnd;
    kit::NoPorts scanner;
    int found = 0;
    for (auto _ : st) {
        kit::SimGang gang;
        gang.MakeUnits(folder.path, 4);
        MainServices svc;
        svc.msg = &msg;
        svc.files = &files;
        svc.clock = &clock;
        svc.rnd = &rnd;
        svc.scanner = &scanner;
        svc.makeComm = [&](int n) { return gang.MakePort(n); };
        svc.programFile = (folder.path / "Kalmen200PIC").string();
        TProgramBlock program(Edition::English, std::move(svc));
        program.MainForm().show();
        QApplication::processEvents();
        // The identity replies come back over the lines.
        for (int round = 0; round < 100 && program.S().FoundDevCount < 4; ++round)
            for (kit::SimPort* p : gang.ports)
                if (p) p->Wire().Pump();
        found = program.S().FoundDevCount;
    }
    st.counters["devices"] = found;
}
BENCHMARK(BM_MainWindowConnected)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
