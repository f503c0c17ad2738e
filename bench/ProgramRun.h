// The real program run against simulated units on ptys, driven by a script, as the benchmarks
// watch it: a fresh folder with `unitsim` and the program beside its port list, the script's marks
// and figures read from the program's output.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Child.h"

namespace kalmen::bench {

// The program the benchmarks run: this build's, or another build's that KALMEN_BENCH_PROGRAM
// names (the figures of an earlier version, measured by the same benchmark).
inline std::string ProgramExe() {
    const char* other = std::getenv("KALMEN_BENCH_PROGRAM");
    return other && *other ? other : KALMEN_EXE;
}

// An earlier build's program that a benchmark runs beside this one in the same rounds, when
// KALMEN_BENCH_BASELINE names it; empty otherwise.
inline std::string BaselineExe() {
    const char* base = std::getenv("KALMEN_BENCH_BASELINE");
    return base && *base ? base : "";
}

// A fresh folder with `units` simulated units served by `unitsim` (paced when asked) and the
// program copied beside their port list; removed at the end.
class ProgramRun {
  public:
    // `simOptions` go to `unitsim` as well.
    ProgramRun(int units, bool paced, const std::vector<std::string>& simOptions = {}) {
        char tmpl[] = "/tmp/kalmen-bench-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir_ = tmpl;
        std::vector<std::string> simArgs = {UNITSIM_EXE, "--units", std::to_string(units), "--dir",
                                            (dir_ / "units").string()};
        if (paced) simArgs.emplace_back("--pace");
        simArgs.insert(simArgs.end(), simOptions.begin(), simOptions.end());
        sim_ = std::make_unique<Child>(simArgs, std::vector<std::string>{}, dir_ / "unitsim.out");
        fs::create_directories(dir_ / "app");
        if (!AwaitText(dir_ / "unitsim.out", "unit" + std::to_string(units) + " ",
                       std::chrono::seconds(30)))
            return;
        fs::copy_file(ProgramExe(), dir_ / "app" / "Kalmen200PIC");
        if (!BaselineExe().empty()) fs::copy_file(BaselineExe(), dir_ / "app" / kBaseline);
        fs::copy_file(dir_ / "units" / "ConfigKlg.ini", dir_ / "app" / "ConfigKlg.ini");
        ready_ = true;
    }
    ~ProgramRun() {
        app_.reset();
        sim_.reset();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Ready() const { return ready_; }
    const fs::path& Dir() const { return dir_; }
    // The link to unit k's pty.
    fs::path UnitLink(int k) const { return dir_ / "units" / ("unit" + std::to_string(k)); }
    // The program's port list names these ports instead of the units'.
    void ListPorts(const std::vector<std::string>& ports) const {
        std::ofstream ini(dir_ / "app" / "ConfigKlg.ini", std::ios::trunc);
        ini << "; ports\n[Connection]\nTOTDEV=" << ports.size() << "\n";
        for (size_t k = 0; k < ports.size(); ++k)
            ini << "DEV" << k + 1 << "=" << ports[k] << "\n";
    }

    // Starts the program (or the baseline beside it) with the script on the display platform
    // `qpa` (PlatformEnv's choice when empty); its output goes to app.out.
    bool Launch(const std::string& script, const std::string& qpa = {}, bool baseline = false) {
        if (!ready_) return false;
        std::ofstream(dir_ / "script.txt") << script;
        app_ = std::make_unique<Child>(
            std::vector<std::string>{
                (dir_ / "app" / (baseline ? kBaseline : "Kalmen200PIC")).string()},
            std::vector<std::string>{PlatformEnv(qpa),
                                     "KALMEN_TEST_DRIVER=" + (dir_ / "script.txt").string()},
            dir_ / "app.out");
        return app_->Pid() > 0;
    }
    pid_t Pid() const { return app_ ? app_->Pid() : -1; }
    // Waits for the program to end; true when it exited with 0.
    bool AwaitExit(std::chrono::seconds patience) {
        const bool ok = app_ && app_->Wait(patience);
        app_.reset();
        return ok;
    }
    // Waits until the script wrote "mark: TEXT"; `each` runs at every look meanwhile.
    bool AwaitMark(const std::string& text, std::chrono::seconds patience,
                   const std::function<void()>& each = {}) const {
        return AwaitText(dir_ / "app.out", "mark: " + text + "\n", patience, each);
    }
    std::string Output() const { return ReadAll(dir_ / "app.out"); }
    // The number the program wrote after "KEY: " in its output (the driver's `painted`,
    // `ready`, `stall`), or -1.
    long long Figure(const std::string& key) const {
        const std::string out = Output();
        const size_t at = out.find(key + ": ");
        if (at == std::string::npos || out.find('\n', at) == std::string::npos) return -1;
        return std::stoll(out.substr(at + key.size() + 2));
    }

    // Polls `file` every 5 ms until it holds `text`; false after `patience`.
    static bool AwaitText(const fs::path& file, const std::string& text,
                          std::chrono::seconds patience, const std::function<void()>& each = {}) {
        const auto end = Steady::now() + patience;
        while (Steady::now() < end) {
            if (each) each();
            if (ReadAll(file).find(text) != std::string::npos) return true;
            poll(nullptr, 0, 5);
        }
        return false;
    }

  private:
    // The baseline lies beside the program, so it reads the same port list.
    static constexpr const char* kBaseline = "Kalmen200PIC.baseline";

    fs::path dir_;
    bool ready_ = false;
    std::unique_ptr<Child> sim_;
    std::unique_ptr<Child> app_;
};

// A small Intel HEX file for a PIC16F877 in `dir`; its path.
inline std::string WriteSmallHex(const fs::path& dir) {
    const fs::path p = dir / "code.hex";
    std::ofstream(p) << ":020000040000FA\n:10000000000102030405060708090A0B0C0D0E0F78\n"
                        ":00000001FF\n";
    return p.string();
}

}  // namespace kalmen::bench
