// What a shift costs the real program in memory: 2,000 Auto runs on four simulated units over
// ptys, the program offscreen and driven by a script, its resident memory read after the first
// run and then every 250 runs. The growth from the first run to the last is the figure (goal:
// under 2 MB).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

using namespace kalmen::bench;

constexpr int kUnits = 4;
constexpr int kMarkEvery = 250;

std::string ShiftScript(const std::string& hex, int runs) {
    std::string s =
        "wait 4 Found Device\n"
        "trigger DevButton\n"
        "trigger PIC16F8771\n"
        "wait 1 Chip \"PIC16F877\" is selectd.\n"
        "file " +
        hex +
        "\n"
        "trigger SpdBtnOpen\n"
        "wait 1 Load object file of\n";
    for (int run = 1; run <= runs; ++run) {
        s += "trigger AutoSpdBtn\n";
        s += "wait " + std::to_string(run * kUnits) + " Chip Programming Success!\n";
        if (run == 1 || run % kMarkEvery == 0 || run == runs)
            s += "mark run " + std::to_string(run) + "\n";
    }
    return s + "close\n";
}

void BM_FourUnitAutoRuns(benchmark::State& st) {
    const int runs = static_cast<int>(st.range(0));
    for (auto _ : st) {
        ProgramRun r(kUnits, false);
        if (!r.Ready() || !r.Launch(ShiftScript(WriteSmallHex(r.Dir()), runs))) {
            st.SkipWithError("the program or the units did not start");
            return;
        }
        const auto t0 = Steady::now();
        long firstKB = 0;
        long lastKB = 0;
        for (int run = 1; run <= runs; ++run) {
            if (run != 1 && run % kMarkEvery != 0 && run != runs) continue;
            if (!r.AwaitMark("run " + std::to_string(run), std::chrono::seconds(900))) {
                std::fputs(r.Output().c_str(), stderr);
                st.SkipWithError("the program did not reach its marks");
                return;
            }
            lastKB = ResidentKB(r.Pid());
            if (run == 1) firstKB = lastKB;
            std::printf("after %5d runs: resident %7ld KB (%+6ld KB)\n", run, lastKB,
                        lastKB - firstKB);
            std::fflush(stdout);
        }
        const double wall = std::chrono::duration<double>(Steady::now() - t0).count();
        st.SetIterationTime(wall);
        const double growthMB = static_cast<double>(lastKB - firstKB) / 1024.0;
        st.counters["first_MB"] = static_cast<double>(firstKB) / 1024.0;
        st.counters["growth_MB"] = growthMB;
        st.counters["per_run_KB"] = static_cast<double>(lastKB - firstKB) / (runs - 1);
        std::printf("%d four-unit Auto runs: resident memory grew %.2f MB (goal: under 2 MB)\n",
                    runs, growthMB);
    }
}

}  // namespace

BENCHMARK(BM_FourUnitAutoRuns)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
