// The real program run against simulated units on ptys, driven by a script, as the benchmarks
// watch it: a fresh folder with `unitsim` and the program beside its port list, the script's marks
// read from the program's output, and the CPU time and resident memory of the process.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace kalmen::bench {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// CPU seconds the process has used so far, all its threads: the scheduler's nanoseconds where
// the kernel keeps them, else the clock ticks of /proc/PID/stat.
inline double CpuSeconds(pid_t pid) {
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    bool all = true;
    std::error_code ec;
    for (const auto& t : fs::directory_iterator(tasks, ec)) {
        std::ifstream in(t.path() / "schedstat");
        double onCpu = 0;
        if (!(in >> onCpu)) all = false;
        ns += onCpu;
    }
    if (all && !ec && ns > 0) return ns / 1e9;
    const std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string f;
    unsigned long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i)
        if (i == 14 || i == 15) ticks += std::stoull(f);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory of the process in KB (VmRSS), 0 when it cannot be read.
inline long ResidentKB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            in >> kb;
            return kb;
        }
        std::string rest;
        std::getline(in, rest);
    }
    return 0;
}

// A child process with its output (standard output and error) in a file; stopped at the end.
class Child {
  public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env,
          const fs::path& out) {
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        std::vector<std::string> all = args;
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e)
            envs.emplace_back(*e);
        std::vector<char*> argv;
        std::vector<char*> envp;
        argv.reserve(all.size() + 1);
        envp.reserve(envs.size() + 1);
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envs)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid_; }
    // Waits for the end; true when it exited with 0 within `patience` (else it is killed).
    bool Wait(std::chrono::seconds patience) {
        const auto end = Steady::now() + patience;
        while (Steady::now() < end) {
            int st = 0;
            if (waitpid(pid_, &st, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(st) && WEXITSTATUS(st) == 0;
            }
            poll(nullptr, 0, 2);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return false;
    }

  private:
    pid_t pid_ = -1;
};

// "QT_QPA_PLATFORM=..." for a child: the one this process was given, else offscreen.
inline std::string PlatformEnv() {
    const char* p = std::getenv("QT_QPA_PLATFORM");
    return std::string("QT_QPA_PLATFORM=") + (p && *p ? p : "offscreen");
}

// A fresh folder with `units` simulated units served by `unitsim` (paced when asked) and the
// program copied beside their port list; removed at the end.
class ProgramRun {
  public:
    ProgramRun(int units, bool paced) {
        char tmpl[] = "/tmp/kalmen-bench-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir_ = tmpl;
        std::vector<std::string> simArgs = {UNITSIM_EXE, "--units", std::to_string(units), "--dir",
                                            (dir_ / "units").string()};
        if (paced) simArgs.emplace_back("--pace");
        sim_ = std::make_unique<Child>(simArgs, std::vector<std::string>{}, dir_ / "unitsim.out");
        fs::create_directories(dir_ / "app");
        if (!AwaitText(dir_ / "unitsim.out", "unit" + std::to_string(units) + " ",
                       std::chrono::seconds(30)))
            return;
        fs::copy_file(KALMEN_EXE, dir_ / "app" / "Kalmen200PIC");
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

    // Starts the program with the script, on the display platform that PlatformEnv names; its
    // output goes to app.out.
    bool Launch(const std::string& script) {
        if (!ready_) return false;
        std::ofstream(dir_ / "script.txt") << script;
        app_ = std::make_unique<Child>(
            std::vector<std::string>{(dir_ / "app" / "Kalmen200PIC").string()},
            std::vector<std::string>{PlatformEnv(),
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
    // Waits until the script wrote "mark: TEXT".
    bool AwaitMark(const std::string& text, std::chrono::seconds patience) const {
        return AwaitText(dir_ / "app.out", "mark: " + text + "\n", patience);
    }
    std::string Output() const { return ReadAll(dir_ / "app.out"); }

    // Polls `file` until it holds `text`; false after `patience`.
    static bool AwaitText(const fs::path& file, const std::string& text,
                          std::chrono::seconds patience) {
        const auto end = Steady::now() + patience;
        while (Steady::now() < end) {
            if (ReadAll(file).find(text) != std::string::npos) return true;
            poll(nullptr, 0, 5);
        }
        return false;
    }

  private:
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
