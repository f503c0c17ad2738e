// What a shift costs the real program in memory, as a one-time step and a slope. The program
// runs offscreen against four simulated units over ptys, driven by a script, and its resident
// memory is read at the script's marks (the program stands still for a moment at each): before
// and after every configuration dialog table was opened once (and again), and through 2,000
// four-unit Auto runs. The Auto runs' memory is fitted with a line from the 200th run on: its
// slope is what each run keeps, its value at run 0 above the memory before the first run the
// one-time step.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Figures.h"
#include "ProgramRun.h"
#include "configdlg/ShowConfigDialog.h"
#include "core/ChipCatalog.h"
#include "core/forms/ChipSelForm.h"
#include "kit/TestKit.h"

namespace {

using namespace kalmen;
using namespace kalmen::bench;

constexpr int kUnits = 4;
constexpr int kMarkEvery = 100;
constexpr int kFitFrom = 200;
constexpr double kGoalMB = 2.0;
const std::string kStill = "pause 1000\n";

// A part whose chip button opens a dialog table no part before it opened.
struct DialogPart {
    std::string item;  // the catalogue menu item that chooses it
    std::string part;
    std::string cancel;  // the dialog's Cancel button
};

// One part for every dialog table, in catalogue order; the menu items are named as the
// catalogue dialog names them.
std::vector<DialogPart> EveryDialogTable() {
    State s;
    TChipSelForm form(s);
    std::map<size_t, std::string> items;
    for (const QAction* a : form.PopupMenuPIC()->findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty())
            items[a->data().toULongLong()] = a->objectName().toStdString();
    std::vector<DialogPart> out;
    std::set<const cfgdlg::DialogTable*> seen;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        State chip;
        MemoryFormControls ui = kit::MainWindowControls();
        kit::ChooseEntry(chip, i, ui);
        const cfgdlg::DispatchRow* row = cfgdlg::FindDispatchRow(chip);
        if (!row || !row->table || !seen.insert(row->table).second) continue;
        out.push_back({items[i], chip.ChipName, std::string(row->table->cancelName)});
    }
    return out;
}

std::string OpenEveryDialog(const std::vector<DialogPart>& parts, int& chosen) {
    std::string s;
    for (const DialogPart& p : parts) {
        s += "trigger DevButton\ntrigger " + p.item + "\n";
        s += "wait " + std::to_string(++chosen) + " is selectd.\n";
        s += "trigger BitBtnCFG\ntrigger " + p.cancel + "\n";
    }
    return s;
}

std::string ShiftScript(const std::vector<DialogPart>& parts, const std::string& hex, int runs) {
    int chosen = 1;
    // The catalogue is built at the chip button's first press, before the dialogs' figures.
    std::string s =
        "wait 4 Found Device\ntrigger DevButton\ntrigger PIC16F8771\nwait 1 is selectd.\n";
    s += kStill + "mark before dialogs\n";
    s += OpenEveryDialog(parts, chosen);
    s += kStill + "mark after dialogs\n";
    s += OpenEveryDialog(parts, chosen);
    s += kStill + "mark after dialogs again\n";
    s += "trigger DevButton\ntrigger PIC16F8771\nwait " + std::to_string(++chosen) +
         " is selectd.\nfile " + hex + "\ntrigger SpdBtnOpen\nwait 1 Load object file of\n";
    s += kStill + "mark run 0\n";
    for (int run = 1; run <= runs; ++run) {
        s += "trigger AutoSpdBtn\n";
        s += "wait " + std::to_string(run * kUnits) + " Chip Programming Success!\n";
        if (run == 1 || run % kMarkEvery == 0 || run == runs)
            s += kStill + "mark run " + std::to_string(run) + "\n";
    }
    return s + "close\n";
}

// The least-squares line through the points: value at 0 and slope.
std::pair<double, double> Fit(const std::vector<std::pair<double, double>>& pts) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : pts) {
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    if (n < 2 || d == 0) return {0, 0};
    const double slope = (n * sxy - sx * sy) / d;
    return {(sy - slope * sx) / n, slope};
}

void BM_ShiftMemory(benchmark::State& st) {
    const int runs = static_cast<int>(st.range(0));
    const std::vector<DialogPart> parts = EveryDialogTable();
    for (auto _ : st) {
        ProgramRun r(kUnits, false);
        if (!r.Ready() || !r.Launch(ShiftScript(parts, WriteSmallHex(r.Dir()), runs))) {
            st.SkipWithError("the program or the units did not start");
            return;
        }
        const auto t0 = Steady::now();
        std::map<std::string, long> kb;
        const auto at = [&](const std::string& mark) {
            if (!r.AwaitMark(mark, std::chrono::seconds(900))) return false;
            kb[mark] = ResidentKB(r.Pid());
            return true;
        };
        std::vector<std::pair<double, double>> fitted;
        bool ok =
            at("before dialogs") && at("after dialogs") && at("after dialogs again") && at("run 0");
        for (int run = 1; ok && run <= runs; ++run) {
            if (run != 1 && run % kMarkEvery != 0 && run != runs) continue;
            const std::string mark = "run " + std::to_string(run);
            ok = at(mark);
            if (ok && run >= kFitFrom) fitted.emplace_back(run, kb[mark]);
        }
        if (!ok) {
            std::fputs(r.Output().c_str(), stderr);
            st.SkipWithError("the program did not reach its marks");
            return;
        }
        st.SetIterationTime(std::chrono::duration<double>(Steady::now() - t0).count());
        const double dialogsMB =
            static_cast<double>(kb["after dialogs"] - kb["before dialogs"]) / 1024.0;
        const double againMB =
            static_cast<double>(kb["after dialogs again"] - kb["after dialogs"]) / 1024.0;
        const auto [atZero, slope] = Fit(fitted);
        const double stepMB = (atZero - static_cast<double>(kb["run 0"])) / 1024.0;
        const double runsMB = slope * runs / 1024.0;
        st.counters["dialogs_MB"] = dialogsMB;
        st.counters["step_MB"] = stepMB;
        st.counters["per_run_KB"] = slope;
        std::printf(
            "every dialog table (%zu) opened once: resident %ld KB before, %ld KB after: "
            "%+.2f MB (goal within %.0f MB: %s); opened again: %+.2f MB\n",
            parts.size(), kb["before dialogs"], kb["after dialogs"], dialogsMB, kGoalMB,
            Verdict(dialogsMB <= kGoalMB), againMB);
        std::printf(
            "%d four-unit Auto runs: resident %ld KB before the first; a one-time step of "
            "%+.2f MB, then %+.3f KB per run = %+.2f MB over %d runs (goal under %.0f MB: "
            "%s)\n",
            runs, kb["run 0"], stepMB, slope, runsMB, runs, kGoalMB, Verdict(runsMB < kGoalMB));
        for (int run = kMarkEvery; run <= runs; run += kMarkEvery * 5)
            std::printf("  after %5d runs: %7ld KB\n", run, kb["run " + std::to_string(run)]);
        std::fflush(stdout);
    }
}

}  // namespace

BENCHMARK(BM_ShiftMemory)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // The catalogue dialog names the menu items the script presses.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
