// What the end-to-end tests share: running the real executables as child processes with their
// output in a file, and reading the files they leave. A run ends as soon as it cannot succeed:
// the program's script driver ends a failed run at once (see MainDIVoV2Driver.h), and the test
// stops waiting when the program or the simulated units have ended.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kit/Process.h"

namespace kalmen::e2e {

namespace fs = std::filesystem;
using kit::Clock;
using kit::kPatience;
using kit::Process;

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Polls until `done` holds; false when it did not within `patience`.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto end = Clock::now() + patience;
    while (Clock::now() < end) {
        if (done()) return true;
        poll(nullptr, 0, 20);
    }
    return done();
}

inline bool WaitForFile(const fs::path& p) {
    return WaitUntil([&] { return fs::exists(p); });
}

// A fresh folder with the simulated units in `units/` and the program in `app/`, beside its port
// list: the setting every end-to-end test runs the real program in.
class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        char tmpl[] = "/tmp/kalmen_e2e_XXXXXX";
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "app");
    }
    ~ProgramTest() override {
        units.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // `count` simulated units, each recording what it was sent; `faults` as unitsim takes them,
    // `options` further unitsim options ("--pace").
    void StartUnits(int count, const std::vector<std::string>& faults = {},
                    const std::vector<std::string>& options = {}) {
        std::vector<std::string> args = {UNITSIM_EXE,
                                         "--units",
                                         std::to_string(count),
                                         "--dir",
                                         (dir / "units").string(),
                                         "--record",
                                         (dir / "rec").string()};
        for (const auto& f : faults) {
            args.emplace_back("--fault");
            args.push_back(f);
        }
        args.insert(args.end(), options.begin(), options.end());
        units = std::make_unique<Process>(args, std::vector<std::string>{}, dir / "unitsim.out");
        ASSERT_TRUE(units->Running());
        ASSERT_TRUE(WaitForFile(dir / "units" / "ConfigKlg.ini"));
        unitCount = count;
    }

    // The program placed in its own folder with a port list of the units (plus `extra` ports).
    void Install(const char* exe, const std::vector<std::string>& extra = {}) {
        program = dir / "app" / fs::path(exe).filename();
        fs::copy_file(exe, program, fs::copy_options::overwrite_existing);
        std::ofstream ini(dir / "app" / "ConfigKlg.ini");
        ini << "; ports\n[Connection]\n";
        int k = 0;
        for (int u = 1; u <= unitCount; ++u)
            ini << "DEV" << ++k << "=" << UnitPath(u) << "\n";
        for (const auto& e : extra)
            ini << "DEV" << ++k << "=" << e << "\n";
    }

    // Starts the program with the arguments, driven by `script`; without one the program is to
    // end by itself (a batch run), watched by the driver all the same. Its output goes to
    // app.out.
    std::unique_ptr<Process> Launch(const std::vector<std::string>& args,
                                    const std::string& script = {}) {
        std::ofstream(dir / "script.txt") << (script.empty() ? "end\n" : script);
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                        "KALMEN_TEST_DRIVER=" + (dir / "script.txt").string()};
        std::vector<std::string> argv = {program.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        auto app = std::make_unique<Process>(argv, env, dir / "app.out");
        EXPECT_TRUE(app->Running());
        return app;
    }

    // Whether the simulated units have ended while they were needed.
    bool UnitsGone() { return units && units->Ended(); }

    // Waits for the program's end; at once Process::kGaveUp when the units end first, with
    // what they said put into `output`.
    int AwaitEnd(Process& app) {
        const int code = app.Wait(std::chrono::seconds(120), [&] { return UnitsGone(); });
        output = ReadAll(dir / "app.out");
        if (code == Process::kGaveUp)
            output += "\n[the simulated units ended while the program ran]\n" +
                      ReadAll(dir / "unitsim.out");
        return code;
    }

    // Runs the program to its end (see Launch); the exit code, with its output and the log files
    // it left read into `output` and `log`.
    int Run(const std::vector<std::string>& args, const std::string& script = {}) {
        const int code = AwaitEnd(*Launch(args, script));
        ReadLog();
        return code;
    }

    // Waits until the program wrote `text`; false as soon as it or the units ended without.
    bool AwaitOutput(Process& app, const std::string& text) {
        const auto wrote = [&] { return ReadAll(dir / "app.out").find(text) != std::string::npos; };
        WaitUntil([&] { return wrote() || app.Ended() || UnitsGone(); }, kPatience);
        return wrote();
    }

    // The log files in the program's Log folder (not the hidden file a save writes first).
    std::vector<fs::path> LogFiles() const {
        std::vector<fs::path> files;
        if (fs::is_directory(dir / "app" / "Log"))
            for (const auto& e : fs::directory_iterator(dir / "app" / "Log"))
                if (e.path().filename().string().rfind('.', 0) != 0) files.push_back(e.path());
        return files;
    }
    // Every log file, CRs dropped.
    void ReadLog() {
        log.clear();
        for (const fs::path& f : LogFiles())
            log += ReadAll(f);
        std::erase(log, '\r');
    }

    std::string UnitPath(int u) const {
        return (dir / "units" / ("unit" + std::to_string(u))).string();
    }
    bool LogHas(const std::string& text) const { return log.find(text) != std::string::npos; }

    // What unit `u`'s chip holds of its program flash, whole or `n` bytes from byte `at` ("" where
    // it holds fewer).
    std::string ChipFlash(int u) const {
        return ReadAll(dir / "rec" / ("unit" + std::to_string(u)) / "chip" / "program.bin");
    }
    std::string Chip(int u, size_t at, size_t n) const {
        const std::string chip = ChipFlash(u);
        return chip.size() >= at + n ? chip.substr(at, n) : std::string();
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
    fs::path program;
    std::unique_ptr<Process> units;
    int unitCount = 0;
    std::string output, log;
};

}  // namespace kalmen::e2e
