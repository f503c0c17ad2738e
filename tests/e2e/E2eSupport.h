// What the end-to-end tests share: running the real executables as child processes with their
// output in a file, and reading the files they leave. A run ends as soon as it cannot succeed:
// the program's script driver ends a failed run at once (see MainDIVoV2Driver.h), and the test
// stops waiting when the program or the simulated units have ended.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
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

// The script lines that choose `part` with the chip button. Its catalogue item is named after
// it without the characters a name cannot hold: PIC18LF46J501 for "PIC18(L)F46J50".
inline std::string ChooseLines(const std::string& part) {
    std::string item;
    for (const char c : part)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') item += c;
    return "trigger DevButton\ntrigger " + item + "1\nwait 1 Chip \"" + part + "\" is selectd.\n";
}

// The script lines that load `file` with F3, the `n`th load of the run.
inline std::string LoadLines(const fs::path& file, int n = 1) {
    return "file " + file.string() + "\ntrigger SpdBtnOpen\nwait " + std::to_string(n) +
           " Load object file of\n";
}

// The hexadecimal numbers of the line "KEY = ..." of a unit's recorded chip/config.txt ("words",
// "ids", "cfgarea"); none when it has no such line.
inline std::vector<unsigned> RecordedValues(const fs::path& config, const std::string& key) {
    std::vector<unsigned> values;
    std::istringstream in(ReadAll(config));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + " =", 0) == 0) {
            std::istringstream v(line.substr(key.size() + 2));
            unsigned x = 0;
            while (v >> std::hex >> x)
                values.push_back(x);
        }
    return values;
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

    // Run with the log files of earlier runs gone, so that `log` holds this run's lines alone.
    int RunAlone(const std::vector<std::string>& args, const std::string& script) {
        std::error_code ec;
        fs::remove_all(dir / "app" / "Log", ec);
        return Run(args, script);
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
    // The little-endian word of unit `u`'s program flash at byte `at`; nothing where it holds
    // none.
    std::optional<unsigned> ChipWord(int u, size_t at) const {
        const std::string w = Chip(u, at, 2);
        if (w.empty()) return std::nullopt;
        return static_cast<uint8_t>(w[0]) | static_cast<unsigned>(static_cast<uint8_t>(w[1])) << 8;
    }
    // What unit `u` recorded of its chip under `key` (see RecordedValues).
    std::vector<unsigned> ChipRecord(int u, const std::string& key) const {
        return RecordedValues(dir / "rec" / ("unit" + std::to_string(u)) / "chip" / "config.txt",
                              key);
    }
    // What the run's last `show NAME` line wrote of the control; nothing when it wrote none.
    std::optional<std::string> Shown(const std::string& name) const {
        const std::string key = "show: " + name + " = ";
        const size_t at = output.rfind(key);
        if (at == std::string::npos) return std::nullopt;
        const size_t from = at + key.size();
        return output.substr(from, output.find('\n', from) - from);
    }
    // The word a configuration box showed ("0x3F7F"); nothing when it was not shown or hidden.
    std::optional<unsigned> ShownWord(const std::string& box) const {
        const std::optional<std::string> text = Shown(box);
        if (!text || text->find(" (hidden)") != std::string::npos) return std::nullopt;
        char* end = nullptr;
        const unsigned long word = std::strtoul(text->c_str(), &end, 16);
        if (text->empty() || *end != '\0') return std::nullopt;
        return static_cast<unsigned>(word);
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
