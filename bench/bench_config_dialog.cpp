// Time from the configuration button to the dialog painted on a 1366x768 screen, for the five
// largest dialog tables: the first open in a fresh program (a plain window shown before it, as
// the main window is; each iteration a new copy of this program) and the later opens.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <string>

#include "configdlg/ShowConfigDialog.h"
#include "configdlg/forms/ConfigDialog.h"
#include "kit/TestKit.h"
#include "platform/Dialogs.h"

namespace {

using namespace kalmen;

// The part with the most controls of each of the five largest tables.
constexpr const char* kParts[] = {"PIC18F47Q84", "PIC18F87K22", "PIC18F47K40", "PIC18F47Q10",
                                  "PIC18F66K80"};

// The same screen in every run, whatever display there is: the layout depends on its size.
void UseLaptopScreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KALMEN_SCREEN_CONFIG);
}

// What the button runs: the engine loaded, the dialog built, shown and painted.
double OpenMs(State& s) {
    ScriptedMessageBox box;
    QElapsedTimer t;
    t.start();
    cfgdlg::ConfigModel m(*cfgdlg::FindDispatchRow(s)->table, s);
    m.Load();
    cfgdlg::TConfigDialog d(m, box);
    d.show();
    QApplication::processEvents();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(d.isVisible());
    return ms;
}

// A window with a button and a list, shown, so that fonts and style are loaded as they are when
// the operator presses the button in the main window.
void ShowPlainWindow() {
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    lay->addWidget(new QPushButton(QStringLiteral("Configuration Setting")));
    auto* combo = new QComboBox;
    combo->addItem(QStringLiteral("PIC18F47Q84"));
    lay->addWidget(combo);
    w.show();
    QApplication::processEvents();
}

// The first open of `part` in a fresh copy of this program; negative when that failed.
double FirstOpenMs(const char* part) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return -1;
    exe[n] = 0;
    const std::string command = std::string("'") + exe + "' --first-open '" + part + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    double ms = -1;
    if (std::fscanf(out, "%lf", &ms) != 1) ms = -1;
    return pclose(out) == 0 ? ms : -1;
}

void FirstOpens(benchmark::State& st, const char* part) {
    for (auto _ : st) {
        const double ms = FirstOpenMs(part);
        if (ms < 0) {
            st.SkipWithError("the fresh program failed");
            break;
        }
        st.SetIterationTime(ms / 1000);
    }
}

void LaterOpens(benchmark::State& st, const char* part) {
    State s;
    kit::ChooseChip(s, part);
    OpenMs(s);
    for (auto _ : st)
        st.SetIterationTime(OpenMs(s) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    UseLaptopScreen();
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--first-open") {
        ShowPlainWindow();
        State s;
        kit::ChooseChip(s, argv[2]);
        std::printf("%f\n", OpenMs(s));
        return 0;
    }
    for (const char* part : kParts)
        benchmark::RegisterBenchmark((std::string("FirstOpen/") + part).c_str(), FirstOpens, part)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    for (const char* part : kParts)
        benchmark::RegisterBenchmark((std::string("LaterOpen/") + part).c_str(), LaterOpens, part)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
