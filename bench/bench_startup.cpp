// Start-up as the operator feels it: the real program launched against four simulated units on
// ptys, from its launch to its window's first paint and to ready (started up: the dialogs kept
// for the run made, the ports of the first search open, and the window answering input), each
// beside two anchors launched the same way in the same rounds: a bare Qt window, and a window
// with the same widgets and actions as the program's, built in code without its logic; and an
// earlier build's program that KALMEN_BENCH_BASELINE names, when it names one. Offscreen and on
// a real X11 server. Also the main window built and connected in this process, its units wired
// in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Figures.h"
#include "ProgramRun.h"
#include "SameWidgets.h"
#include "app/forms/MainDIVoV2Driver.h"
#include "app/forms/MainDIVoV2Program.h"
#include "kit/SimGang.h"

namespace {

using namespace kalmen;
namespace fs = std::filesystem;

constexpr const char* kBareArg = "--bare-window";
constexpr const char* kSameArg = "--same-widgets";
constexpr int kRounds = 21;
// The goals.
constexpr double kReadyVsSameWidgets = 1.1;
constexpr double kPaintVsBareOnX11 = 1.5;
constexpr double kStallMs = 10;

// An anchor window in a process of its own: shown, watched as the program's driver watches the
// main window, and gone once it answered its first input after its first paint.
int RunAnchor(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::QuietOffscreenWarnings();
    QMainWindow w;
    if (argc > 2) bench::BuildSameWidgets(bench::LoadCensus(argv[2]), w);
    w.resize(924, 626);
    TStartupWatch watch(w, {}, true);
    w.show();
    while (watch.ReadyUs() == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fprintf(stderr, "painted: %lld\nready: %lld\nstall: %lld\nwidgets: %d\nactions: %d\n",
                 watch.PaintedUs(), watch.ReadyUs(), watch.StallUs(),
                 1 + static_cast<int>(w.findChildren<QWidget*>().size()),
                 static_cast<int>(w.findChildren<QAction*>().size()));
    return 0;
}

// The program block in this process with four units wired in memory, started up and connected.
struct InProcessProgram {
    explicit InProcessProgram(const fs::path& dir) {
        gang.MakeUnits(dir, 4);
        MainServices svc;
        svc.msg = &msg;
        svc.files = &files;
        svc.clock = &clock;
        svc.rnd = &rnd;
        svc.scanner = &scanner;
        svc.makeComm = [this](int n) { return gang.MakePort(n); };
        svc.programFile = (dir / "Kalmen200PIC").string();
        program = std::make_unique<TProgramBlock>(Edition::English, std::move(svc));
        program->MainForm().show();
        // The search follows the first paint.
        for (int round = 0; round < 1000 && !program->MainForm().StartedUp(); ++round)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        // The identity replies come back over the lines.
        for (int round = 0; round < 100 && program->S().FoundDevCount < 4; ++round)
            for (kit::SimPort* p : gang.ports)
                if (p) p->Wire().Pump();
    }
    ScriptedMessageBox msg;
    ScriptedFileDialog files;
    SystemClock clock;
    SeededRandom rnd;
    kit::NoPorts scanner;
    kit::SimGang gang;
    std::unique_ptr<TProgramBlock> program;
};

// A window's figures from the launch, in milliseconds.
struct Launched {
    double painted = 0, ready = 0, stall = 0;
    long long widgets = 0, actions = 0;
    bool ok = false;
};

long long OutputFigure(const std::string& out, const std::string& key) {
    const size_t at = out.find(key + ": ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + key.size() + 2));
}

Launched LaunchAnchor(const fs::path& dir, const std::vector<std::string>& args,
                      const std::string& qpa) {
    Launched r;
    const fs::path out = dir / "anchor.out";
    const long long t0 = bench::SteadyUs();
    {
        bench::Child child(args, {bench::PlatformEnv(qpa)}, out);
        if (!child.Wait(std::chrono::seconds(60))) return r;
    }
    const std::string text = bench::ReadAll(out);
    const long long painted = OutputFigure(text, "painted");
    const long long ready = OutputFigure(text, "ready");
    if (painted <= 0 || ready <= 0) return r;
    r.painted = static_cast<double>(painted - t0) / 1000.0;
    r.ready = static_cast<double>(ready - t0) / 1000.0;
    r.stall = static_cast<double>(OutputFigure(text, "stall")) / 1000.0;
    r.widgets = OutputFigure(text, "widgets");
    r.actions = OutputFigure(text, "actions");
    r.ok = true;
    return r;
}

Launched LaunchProgram(bench::ProgramRun& run, const std::string& qpa, bool baseline,
                       double& connectedMs) {
    Launched r;
    const long long t0 = bench::SteadyUs();
    if (!run.Launch("painted\nready\nwait 4 Found Device\nmark connected\nclose\n", qpa, baseline))
        return r;
    if (!run.AwaitMark("connected", std::chrono::seconds(60))) return r;
    connectedMs = static_cast<double>(bench::SteadyUs() - t0) / 1000.0;
    const long long painted = run.Figure("painted");
    const long long ready = run.Figure("ready");
    if (!run.AwaitExit(std::chrono::seconds(30)) || painted <= 0 || ready <= 0) return r;
    r.painted = static_cast<double>(painted - t0) / 1000.0;
    r.ready = static_cast<double>(ready - t0) / 1000.0;
    r.stall = static_cast<double>(run.Figure("stall")) / 1000.0;
    r.ok = true;
    return r;
}

// Every figure of one window over the rounds.
struct Series {
    std::vector<double> painted, ready, stall;
    void Add(const Launched& l) {
        painted.push_back(l.painted);
        ready.push_back(l.ready);
        stall.push_back(l.stall);
    }
};

void Report(const bench::Platform& p, const Series& bare, const Series& same, const Series& prog,
            const Series& base, const std::vector<double>& connected, const bench::Census& census,
            const Launched& sameCounts) {
    using bench::Median;
    const double paintBare = Median(prog.painted) / Median(bare.painted);
    const double paintSame = Median(prog.painted) / Median(same.painted);
    const double readySame = Median(prog.ready) / Median(same.ready);
    const double readyBare = Median(prog.ready) / Median(bare.ready);
    std::printf("start-up, %s, medians of %d rounds (the windows launched in turn):\n",
                p.name.c_str(), kRounds);
    std::printf("  %-52s %12s %10s\n", "", "first paint", "ready");
    std::printf("  %-52s %9.1f ms %7.1f ms\n", "bare Qt window", Median(bare.painted),
                Median(bare.ready));
    const std::string sameName = "same widgets built in code (" +
                                 std::to_string(sameCounts.widgets) + " widgets, " +
                                 std::to_string(sameCounts.actions) + " actions)";
    std::printf("  %-52s %9.1f ms %7.1f ms\n", sameName.c_str(), Median(same.painted),
                Median(same.ready));
    const std::string progName = "the program (" + std::to_string(census.widgets) + " widgets, " +
                                 std::to_string(census.actions) + " actions)";
    std::printf("  %-52s %9.1f ms %7.1f ms\n", progName.c_str(), Median(prog.painted),
                Median(prog.ready));
    if (!base.ready.empty())
        std::printf("  %-52s %9.1f ms %7.1f ms   (answers within %.1f ms of its first paint)\n",
                    "the baseline program", Median(base.painted), Median(base.ready),
                    Median(base.stall));
    std::printf("  first paint: %.2fx the bare window", paintBare);
    if (p.real)
        std::printf(" (goal under %.1fx on X11: %s)", kPaintVsBareOnX11,
                    bench::Verdict(paintBare <= kPaintVsBareOnX11));
    std::printf(", %.2fx the same-widgets window\n", paintSame);
    std::printf(
        "  ready: %.2fx the same-widgets window (goal under %.1fx: %s), %.2fx the bare "
        "window\n",
        readySame, kReadyVsSameWidgets, bench::Verdict(readySame <= kReadyVsSameWidgets),
        readyBare);
    std::printf(
        "  answers input within %.1f ms of its first paint, %.1f ms in the worst round "
        "(goal under %.0f ms: %s)\n",
        Median(prog.stall), bench::Largest(prog.stall), kStallMs,
        bench::Verdict(Median(prog.stall) < kStallMs));
    std::printf("  four units connected at %.1f ms\n", Median(connected));
    std::fflush(stdout);
}

void BM_Startup(benchmark::State& st, const bench::Platform& platform) {
    for (auto _ : st) {
        bench::ProgramRun run(4, false);
        if (!run.Ready()) {
            st.SkipWithError("the units did not start");
            return;
        }
        // The same-widgets window is built from the census of the program's own window.
        bench::Census census;
        {
            InProcessProgram program(run.Dir() / "census");
            census = bench::TakeCensus(program.program->MainForm());
        }
        const std::string censusFile = (run.Dir() / "census.txt").string();
        bench::SaveCensus(census, censusFile);
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        Series bare, same, prog, base;
        std::vector<double> connected;
        Launched sameCounts;
        const int windows = bench::BaselineExe().empty() ? 3 : 4;
        for (int round = 0; round < kRounds; ++round) {
            // Each window goes first in turn, so none always meets a warmer machine.
            for (int k = 0; k < windows; ++k) {
                const int which = (round + k) % windows;
                Launched l;
                double connectedMs = 0;
                if (which == 0) l = LaunchAnchor(run.Dir(), {self, kBareArg}, platform.qpa);
                if (which == 1)
                    l = LaunchAnchor(run.Dir(), {self, kSameArg, censusFile}, platform.qpa);
                if (which >= 2) l = LaunchProgram(run, platform.qpa, which == 3, connectedMs);
                if (!l.ok) {
                    std::fputs(run.Output().c_str(), stderr);
                    st.SkipWithError("a window did not paint and answer");
                    return;
                }
                (which == 0 ? bare : which == 1 ? same : which == 2 ? prog : base).Add(l);
                if (which == 1) sameCounts = l;
                if (which == 2) connected.push_back(connectedMs);
            }
        }
        st.SetIterationTime(bench::Median(prog.ready) / 1000.0);
        st.counters["bare_paint_ms"] = bench::Median(bare.painted);
        st.counters["same_ready_ms"] = bench::Median(same.ready);
        st.counters["paint_ms"] = bench::Median(prog.painted);
        st.counters["ready_ms"] = bench::Median(prog.ready);
        st.counters["stall_ms"] = bench::Median(prog.stall);
        Report(platform, bare, same, prog, base, connected, census, sameCounts);
    }
}

void BM_MainWindowConnected(benchmark::State& st) {
    bench::Folder folder;
    int found = 0;
    for (auto _ : st) {
        InProcessProgram program(folder.path);
        found = program.program->S().FoundDevCount;
    }
    st.counters["devices"] = found;
}
BENCHMARK(BM_MainWindowConnected)->Unit(benchmark::kMillisecond);

// `--census FILE` writes the census of the program's window, for a look at (or a profile of)
// the same-widgets window: `bench_startup --same-widgets FILE`.
int WriteCensus(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietOffscreenWarnings();
    bench::Folder folder;
    InProcessProgram program(folder.path);
    return bench::SaveCensus(bench::TakeCensus(program.program->MainForm()), argv[2]) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == kBareArg || std::string(argv[1]) == kSameArg))
        return RunAnchor(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--census") return WriteCensus(argc, argv);
    for (const bench::Platform& p : bench::Platforms())
        benchmark::RegisterBenchmark(("Startup/" + p.name).c_str(), BM_Startup, p)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    // This process builds the program's window for its census, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietOffscreenWarnings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
