// Start-up: the real program from its launch to its window's first paint (and on to four
// simulated units connected over ptys), paired with a bare Qt window of the same size started
// the same way, run after run; the ratio of the two is the figure (goal: 1.3). Also the main
// window built and connected in this process, with its units wired in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/forms/MainDIVoV2Program.h"
#include "kit/SimGang.h"

namespace {

using namespace kalmen;
namespace fs = std::filesystem;

constexpr const char* kBareWindowArg = "--bare-window";
constexpr int kPairs = 15;

long long SteadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The bare window of the pair: shown, and gone after its first paint, whose end it reports as the
// program's driver does.
class BareWindow final : public QMainWindow {
  protected:
    void paintEvent(QPaintEvent* e) override {
        QMainWindow::paintEvent(e);
        if (painted_) return;
        painted_ = true;
        // Done once the event that paints the window has been handled.
        QTimer::singleShot(0, qApp, [] {
            std::fprintf(stderr, "painted: %lld\n", SteadyUs());
            std::fflush(stderr);
            QCoreApplication::quit();
        });
    }

  private:
    bool painted_ = false;
};

int RunBareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow w;
    w.resize(924, 626);
    w.show();
    return QApplication::exec();
}

// The steady clock microseconds the output `file` reports in its "painted: " line, once it has.
long long AwaitPainted(const fs::path& file) {
    const auto end = bench::Steady::now() + std::chrono::seconds(60);
    while (bench::Steady::now() < end) {
        const std::string out = bench::ReadAll(file);
        const size_t at = out.find("painted: ");
        if (at != std::string::npos && out.find('\n', at) != std::string::npos)
            return std::stoll(out.substr(at + 9));
        poll(nullptr, 0, 1);
    }
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartupBesideABareWindow(benchmark::State& st) {
    for (auto _ : st) {
        bench::ProgramRun run(4, false);
        if (!run.Ready()) {
            st.SkipWithError("the units did not start");
            return;
        }
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        std::vector<double> bare;
        std::vector<double> main;
        std::vector<double> connected;
        for (int pair = 0; pair < kPairs; ++pair) {
            {
                const fs::path out = run.Dir() / "bare.out";
                const long long t0 = SteadyUs();
                bench::Child child({self, kBareWindowArg}, {bench::PlatformEnv()}, out);
                const long long painted = AwaitPainted(out);
                if (painted == 0 || !child.Wait(std::chrono::seconds(30))) {
                    st.SkipWithError("the bare window did not paint");
                    return;
                }
                bare.push_back(static_cast<double>(painted - t0) / 1000.0);
            }
            const long long t0 = SteadyUs();
            if (!run.Launch("painted\nwait 4 Found Device\nmark connected\nclose\n")) {
                st.SkipWithError("the program did not start");
                return;
            }
            const long long painted = AwaitPainted(run.Dir() / "app.out");
            if (painted == 0 || !run.AwaitMark("connected", std::chrono::seconds(60))) {
                std::fputs(run.Output().c_str(), stderr);
                st.SkipWithError("the program did not paint and connect");
                return;
            }
            connected.push_back(static_cast<double>(SteadyUs() - t0) / 1000.0);
            main.push_back(static_cast<double>(painted - t0) / 1000.0);
            if (!run.AwaitExit(std::chrono::seconds(30))) {
                st.SkipWithError("the program did not close");
                return;
            }
        }
        const double ratio = Median(main) / Median(bare);
        st.SetIterationTime(Median(main) / 1000.0);
        st.counters["bare_ms"] = Median(bare);
        st.counters["main_ms"] = Median(main);
        st.counters["connected_ms"] = Median(connected);
        st.counters["ratio"] = ratio;
        std::printf(
            "first paint: bare Qt window %.1f ms, the program %.1f ms = %.2fx (goal 1.3x); "
            "four units connected at %.1f ms (medians of %d)\n",
            Median(bare), Median(main), ratio, Median(connected), kPairs);
        std::fflush(stdout);
    }
}
BENCHMARK(BM_StartupBesideABareWindow)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
        // The search follows the first paint.
        for (int round = 0; round < 1000 && !program.MainForm().StartedUp(); ++round)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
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
    if (argc > 1 && std::string(argv[1]) == kBareWindowArg) return RunBareWindow(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
