// What the end-to-end tests share: running the real executables as child processes with their
// output in a file, and reading the files they leave.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace kalmen::e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Bounds that only stop a hung run on a loaded machine; they measure nothing.
constexpr auto kPatience = std::chrono::seconds(240);

class Process {
  public:
    Process(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const fs::path& out) {
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        std::vector<std::string> all = args;
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e)
            envs.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : envs)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
    }
    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Running() const { return pid_ > 0; }
    // The exit code, or -1 when the process did not end in time (it is then killed).
    int Wait(std::chrono::seconds patience = kPatience) {
        const auto end = Clock::now() + patience;
        while (Clock::now() < end) {
            int st = 0;
            const pid_t r = waitpid(pid_, &st, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            }
            poll(nullptr, 0, 50);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
    }
    void Stop(int sig = SIGTERM) {
        if (pid_ <= 0) return;
        kill(pid_, sig);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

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

    // `count` simulated units, each recording what it was sent; `faults` as unitsim takes them.
    void StartUnits(int count, const std::vector<std::string>& faults = {}) {
        std::vector<std::string> args = {UNITSIM_EXE,
                                         "--units",
                                         std::to_string(count),
                                         "--dir",
                                         (dir / "units").string(),
                                         "--record",
                                         (dir / "rec").string()};
        for (const auto& f : faults) {
            args.push_back("--fault");
            args.push_back(f);
        }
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

    // Starts the program with the arguments, driven by `script` when one is given; its output
    // goes to app.out.
    std::unique_ptr<Process> Launch(const std::vector<std::string>& args,
                                    const std::string& script = {}) {
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
        if (!script.empty()) {
            std::ofstream(dir / "script.txt") << script;
            env.push_back("KALMEN_TEST_DRIVER=" + (dir / "script.txt").string());
        }
        std::vector<std::string> argv = {program.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        auto app = std::make_unique<Process>(argv, env, dir / "app.out");
        EXPECT_TRUE(app->Running());
        return app;
    }

    // Runs the program to its end (see Launch); the exit code, with its output and the log files
    // it left read into `output` and `log`.
    int Run(const std::vector<std::string>& args, const std::string& script = {}) {
        const int code = Launch(args, script)->Wait(std::chrono::seconds(120));
        output = ReadAll(dir / "app.out");
        ReadLog();
        return code;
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

    fs::path dir;
    fs::path program;
    std::unique_ptr<Process> units;
    int unitCount = 0;
    std::string output, log;
};

}  // namespace kalmen::e2e
