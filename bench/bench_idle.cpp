// What the real program costs in CPU while it waits: idle for 10 s connected to four simulated
// units over ptys, with its window shown and with it closed (hidden, the program running on),
// and during a paced Program run on four units. The program runs offscreen, driven by a script;
// between the script's marks the CPU time of each of its threads is sampled through the whole
// window, so a thread that started or ended in it counts as well as those alive at its end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "Figures.h"
#include "ProgramRun.h"

namespace {

using namespace kalmen::bench;

constexpr double kIdleGoalPercent = 0.2;

struct Sample {
    double cpu = 0;
    double processCpu = 0;  // the process's own count, reaped threads included (clock ticks)
    double wall = 0;
    std::map<std::string, ThreadCpu::Thread> threads;
    bool ok = false;
};

// Runs the program against four units with `script`, which marks "from" and "to" ("@HEX@" in it
// names a small HEX file); the CPU the program used between the two marks.
Sample Measure(std::string scriptBody, bool paced) {
    Sample r;
    ProgramRun run(4, paced);
    if (!run.Ready()) return r;
    const std::string hex = WriteSmallHex(run.Dir());
    for (size_t at; (at = scriptBody.find("@HEX@")) != std::string::npos;)
        scriptBody.replace(at, 5, hex);
    if (!run.Launch("wait 4 Found Device\n" + scriptBody + "close\n")) return r;
    if (!run.AwaitMark("from", std::chrono::seconds(60))) return r;
    const std::string stat = "/proc/" + std::to_string(run.Pid()) + "/stat";
    ThreadCpu threads(run.Pid());
    threads.Start();
    const double p0 = StatCpuSeconds(stat);
    const auto t0 = Steady::now();
    if (!run.AwaitMark("to", std::chrono::seconds(600), [&] { threads.Sample(); })) return r;
    threads.Sample();
    r.processCpu = StatCpuSeconds(stat) - p0;
    r.wall = std::chrono::duration<double>(Steady::now() - t0).count();
    r.cpu = threads.Total();
    r.threads = threads.Threads();
    r.ok = true;
    return r;
}

void Report(benchmark::State& st, const char* what, const Sample& s, double goal = -1) {
    if (!s.ok) {
        st.SkipWithError("the program did not reach its marks");
        return;
    }
    st.SetIterationTime(s.wall);
    st.counters["cpu_s"] = s.cpu;
    st.counters["core_%"] = 100.0 * s.cpu / s.wall;
    std::printf("%-44s CPU %7.3f s in %7.3f s = %6.3f%% of a core\n", what, s.cpu, s.wall,
                100.0 * s.cpu / s.wall);
    if (goal >= 0)
        std::printf("  goal under %.1f%% of a core: %s\n", goal,
                    Verdict(100.0 * s.cpu / s.wall < goal));
    std::printf(
        "  %zu threads lived in the window (the process's own count, in clock ticks: "
        "%.3f s):\n",
        s.threads.size(), s.processCpu);
    for (const auto& [tid, t] : s.threads)
        std::printf("    %-16s %8.3f ms%s%s\n", t.name.c_str(), 1000.0 * (t.last - t.first),
                    t.first == 0 ? ", started in the window" : "", t.ended ? ", ended in it" : "");
    std::fflush(stdout);
}

// The figure of the goal: under 0.2% of a core.
void BM_IdleWindowShown(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "idle, four units, window shown",
               Measure("mark from\npause 10000\nmark to\n", false), kIdleGoalPercent);
}

void BM_IdleWindowClosed(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "idle, four units, window closed",
               Measure("hide\npause 500\nmark from\npause 10000\nmark to\n", false),
               kIdleGoalPercent);
}

// A 2 MB part: 512 blocks a unit at the wire's pace, long enough to read a steady rate.
void BM_PacedProgramFourUnits(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "paced Program run, four units, window shown",
               Measure("trigger DevButton\n"
                       "trigger PIC32MZ2048EFG1001\n"
                       "wait 1 is selectd.\n"
                       "file @HEX@\n"
                       "trigger SpdBtnOpen\n"
                       "wait 1 Load object file of\n"
                       "mark from\n"
                       "trigger SpdBtnProg\n"
                       "wait 4 Main Flash Program Success!\n"
                       "mark to\n",
                       true));
}

}  // namespace

BENCHMARK(BM_IdleWindowShown)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleWindowClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PacedProgramFourUnits)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
