// The five largest configuration dialogs as the operator meets them: from the configuration
// button to the dialog's painted frame (the event that painted it done), the first open in a
// fresh program (a plain window shown before it, as the main window is) and the later opens,
// each beside a plain QDialog with the same widgets, built in code and opened the same way in a
// program of its own. Offscreen on a 1366x768 screen, and on a real X11 server.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Child.h"
#include "Figures.h"
#include "SameWidgets.h"
#include "app/forms/MainDIVoV2Driver.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/forms/ConfigDialog.h"
#include "kit/TestKit.h"
#include "platform/Dialogs.h"

namespace {

using namespace kalmen;
namespace fs = std::filesystem;

// The part with the most controls of each of the five largest tables.
constexpr const char* kParts[] = {"PIC18F47Q84", "PIC18F87K22", "PIC18F47K40", "PIC18F47Q10",
                                  "PIC18F66K80"};
constexpr int kRounds = 5;
constexpr int kLaterOpens = 5;
// The goals, on a real X11 server.
constexpr double kFirstOpenMs = 50;
constexpr double kLaterOpenMs = 30;

// The same screen offscreen in every run: the layout depends on its size.
const std::string kOffscreen = "offscreen:configfile=" KALMEN_SCREEN_CONFIG;

// An open dialog: the real one over its engine, or the plain one.
struct Open {
    std::unique_ptr<cfgdlg::ConfigModel> model;
    std::unique_ptr<QDialog> dialog;
};

// Milliseconds from the press to the painted frame of the dialog `make` builds; the dialog is
// closed and gone afterwards. Negative when it never painted.
double OpenMs(const std::function<Open()>& make) {
    const long long t0 = bench::SteadyUs();
    Open open = make();
    TStartupWatch painted(*open.dialog, {}, false);
    open.dialog->show();
    const long long giveUp = t0 + 10'000'000;
    while (painted.PaintedUs() == 0 && bench::SteadyUs() < giveUp)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const long long at = painted.PaintedUs();
    open.dialog->hide();
    open = {};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return at == 0 ? -1 : static_cast<double>(at - t0) / 1000.0;
}

// What the button runs: the engine loaded, the dialog built and shown.
std::function<Open()> RealDialog(State& s, IMessageBox& box) {
    return [&s, &box] {
        Open o;
        o.model = std::make_unique<cfgdlg::ConfigModel>(*cfgdlg::FindDispatchRow(s)->table, s);
        o.model->Load();
        o.dialog = std::make_unique<cfgdlg::TConfigDialog>(*o.model, box);
        return o;
    };
}

std::function<Open()> PlainDialog(const bench::Census& c) {
    return [&c] {
        Open o;
        o.dialog = std::make_unique<QDialog>();
        bench::BuildSameWidgets(c, *o.dialog);
        if (c.width > 0) o.dialog->resize(c.width, c.height);
        return o;
    };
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

// A child process: `--open QPA PART` or `--open-plain QPA CENSUS` prints its first open and
// kLaterOpens later opens, one "first: MS" and then "later: MS" lines; `--census PART FILE`
// writes the census of the part's dialog, shown offscreen.
int RunChild(int argc, char** argv) {
    const std::string mode = argv[1];
    qputenv("QT_QPA_PLATFORM", mode == "--census" ? kOffscreen.c_str() : argv[2]);
    QApplication app(argc, argv);
    bench::QuietOffscreenWarnings();
    ScriptedMessageBox box;
    State s;
    if (mode == "--census") {
        kit::ChooseChip(s, argv[2]);
        cfgdlg::ConfigModel model(*cfgdlg::FindDispatchRow(s)->table, s);
        model.Load();
        cfgdlg::TConfigDialog d(model, box);
        TStartupWatch painted(d, {}, false);
        d.show();
        while (painted.PaintedUs() == 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return bench::SaveCensus(bench::TakeCensus(d), argv[3]) ? 0 : 1;
    }
    bench::Census census;
    std::function<Open()> make;
    if (mode == "--open") {
        kit::ChooseChip(s, argv[3]);
        make = RealDialog(s, box);
    } else {
        census = bench::LoadCensus(argv[3]);
        make = PlainDialog(census);
    }
    ShowPlainWindow();
    for (int k = 0; k <= kLaterOpens; ++k) {
        const double ms = OpenMs(make);
        if (ms < 0) return 1;
        std::printf("%s: %f\n", k == 0 ? "first" : "later", ms);
    }
    return 0;
}

// The opens of one child: its first, then its later ones.
struct Opens {
    double first = -1;
    std::vector<double> later;
};

bool RunChildProcess(const std::vector<std::string>& args, const fs::path& out) {
    bench::Child child(args, {}, out);
    return child.Wait(std::chrono::seconds(120));
}

Opens RunOpens(const std::vector<std::string>& args, const fs::path& out) {
    Opens o;
    if (!RunChildProcess(args, out)) return o;
    std::istringstream in(bench::ReadAll(out));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("first: ", 0) == 0) o.first = std::stod(line.substr(7));
        if (line.rfind("later: ", 0) == 0) o.later.push_back(std::stod(line.substr(7)));
    }
    return o;
}

void BM_Opens(benchmark::State& st, const bench::Platform& platform, const char* part) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    for (auto _ : st) {
        bench::Folder dir;
        const std::string census = (dir.path / "census.txt").string();
        if (!RunChildProcess({self, "--census", part, census}, dir.path / "census.out")) {
            st.SkipWithError("the census of the dialog failed");
            return;
        }
        const bench::Census counted = bench::LoadCensus(census);
        std::vector<double> first, later, plainFirst, plainLater;
        for (int round = 0; round < kRounds; ++round) {
            // Each goes first in turn.
            for (int k = 0; k < 2; ++k) {
                const bool plain = (round + k) % 2 == 1;
                const Opens o =
                    plain ? RunOpens({self, "--open-plain", platform.qpa, census},
                                     dir.path / "open.out")
                          : RunOpens({self, "--open", platform.qpa, part}, dir.path / "open.out");
                if (o.first < 0) {
                    st.SkipWithError("a dialog did not open");
                    return;
                }
                (plain ? plainFirst : first).push_back(o.first);
                auto& into = plain ? plainLater : later;
                into.insert(into.end(), o.later.begin(), o.later.end());
            }
        }
        const double f = bench::Median(first), l = bench::Median(later);
        st.SetIterationTime(f / 1000.0);
        st.counters["first_ms"] = f;
        st.counters["later_ms"] = l;
        st.counters["plain_first_ms"] = bench::Median(plainFirst);
        st.counters["plain_later_ms"] = bench::Median(plainLater);
        std::printf("%-12s %-10s (%4d widgets): first open %6.1f ms (plain QDialog %5.1f ms)", part,
                    platform.name.c_str(), counted.widgets, f, bench::Median(plainFirst));
        if (platform.real)
            std::printf(" goal under %.0f ms: %s;", kFirstOpenMs, bench::Verdict(f < kFirstOpenMs));
        std::printf(" later opens %6.1f ms (plain %5.1f ms)", l, bench::Median(plainLater));
        if (platform.real)
            std::printf(" goal under %.0f ms: %s", kLaterOpenMs, bench::Verdict(l < kLaterOpenMs));
        std::printf("  [medians of %d fresh programs, %d later opens each]\n", kRounds,
                    kLaterOpens);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && (std::string(argv[1]) == "--open" || std::string(argv[1]) == "--open-plain" ||
                      std::string(argv[1]) == "--census"))
        return RunChild(argc, argv);
    for (const bench::Platform& p : bench::Platforms(kOffscreen))
        for (const char* part : kParts)
            benchmark::RegisterBenchmark(("Open/" + p.name + "/" + part).c_str(), BM_Opens, p, part)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
