// What the real program costs in CPU while it waits: idle for 10 s connected to four simulated
// units over ptys, with its window shown and with it closed (hidden, the program running on),
// and during a paced Program run on four units. The program runs offscreen, driven by a script;
// its CPU time (all threads) is read from /proc between the script's marks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ProgramRun.h"

namespace {

using namespace kalmen::bench;

struct Sample {
    double cpu = 0;
    double wall = 0;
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
    const double c0 = CpuSeconds(run.Pid());
    const auto t0 = Steady::now();
    if (!run.AwaitMark("to", std::chrono::seconds(600))) return r;
    r.cpu = CpuSeconds(run.Pid()) - c0;
    r.wall = std::chrono::duration<double>(Steady::now() - t0).count();
    r.ok = true;
    return r;
}

void Report(benchmark::State& st, const char* what, const Sample& s) {
    if (!s.ok) {
        st.SkipWithError("the program did not reach its marks");
        return;
    }
    st.SetIterationTime(s.wall);
    st.counters["cpu_s"] = s.cpu;
    st.counters["core_%"] = 100.0 * s.cpu / s.wall;
    std::printf("%-44s CPU %7.3f s in %7.3f s = %6.2f%% of a core\n", what, s.cpu, s.wall,
                100.0 * s.cpu / s.wall);
    std::fflush(stdout);
}

// The figure of the goal: under 0.2% of a core.
void BM_IdleWindowShown(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "idle, four units, window shown (goal: under 0.2%)",
               Measure("mark from\npause 10000\nmark to\n", false));
}

void BM_IdleWindowClosed(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "idle, four units, window closed",
               Measure("hide\npause 500\nmark from\npause 10000\nmark to\n", false));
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
