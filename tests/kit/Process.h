// The real executables as child processes with their output in a file, and the simulated units
// served on ptys by the `unitsim` program.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace kalmen::kit {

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
        argv.reserve(all.size() + 1);
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e)
            envs.emplace_back(*e);
        std::vector<char*> envp;
        envp.reserve(envs.size() + 1);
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

inline bool WaitForFile(const fs::path& p) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        if (fs::exists(p)) return true;
        poll(nullptr, 0, 20);
    }
    return false;
}

// `unitsim` serving `units` units on ptys linked in `dir` (which gets their ConfigKlg.ini), each
// unit's record under `record` when it is given. Running() is false when it did not start.
class Unitsim {
  public:
    Unitsim(const std::string& exe, int units, const fs::path& dir, const fs::path& record = {},
            std::vector<std::string> extra = {})
        : proc_(Args(exe, units, dir, record, std::move(extra)), {}, dir.string() + ".out") {
        ok_ = proc_.Running() && WaitForFile(dir / "ConfigKlg.ini");
    }
    bool Running() const { return ok_; }
    void Stop() { proc_.Stop(); }

  private:
    static std::vector<std::string> Args(const std::string& exe, int units, const fs::path& dir,
                                         const fs::path& record, std::vector<std::string> extra) {
        std::vector<std::string> a{exe, "--units", std::to_string(units), "--dir", dir.string()};
        if (!record.empty()) {
            a.emplace_back("--record");
            a.push_back(record.string());
        }
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    Process proc_;
    bool ok_ = false;
};

}  // namespace kalmen::kit
