// The real executables as child processes with their output in a file or a pipe, and the
// simulated units served on ptys by the `unitsim` program.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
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
    // Standard output and error go to the file `out`; `env` is added to the environment.
    Process(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const fs::path& out) {
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        Spawn(args, env, fa);
        posix_spawn_file_actions_destroy(&fa);
    }
    // Standard output goes to a pipe that Line() reads; standard error stays the test's.
    explicit Process(const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {}) {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 1);
        Spawn(args, env, fa);
        posix_spawn_file_actions_destroy(&fa);
        close(pipeFds[1]);
        stdout_ = pipeFds[0];
    }
    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (stdout_ >= 0) close(stdout_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // What Wait() returns when the process did not end in time, and when `giveUp` held first.
    static constexpr int kTimedOut = -1;
    static constexpr int kGaveUp = -2;

    bool Running() const { return pid_ > 0; }
    // Whether the process has ended; once it has, Wait() and Stop() give its exit code.
    bool Ended() {
        if (pid_ <= 0) return ended_;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) != pid_) return false;
        pid_ = -1;
        ended_ = true;
        code_ = ExitCode(st);
        return true;
    }
    // The exit code (128 + the signal when a signal ended it); kTimedOut when the process did
    // not end in time, kGaveUp when `giveUp` held before it ended (it is then killed).
    int Wait(std::chrono::seconds patience = kPatience, const std::function<bool()>& giveUp = {}) {
        if (pid_ <= 0 && !ended_) return kTimedOut;
        const auto end = Clock::now() + patience;
        while (!Ended()) {
            const bool gaveUp = giveUp && giveUp();
            if (gaveUp || Clock::now() >= end) {
                Kill();
                return gaveUp ? kGaveUp : kTimedOut;
            }
            poll(nullptr, 0, 50);
        }
        return code_;
    }
    void Signal(int sig) {
        if (pid_ > 0) kill(pid_, sig);
    }
    // Sends `sig` and waits for the end; the exit code as Wait() gives it.
    int Stop(int sig = SIGTERM) {
        if (pid_ <= 0) return ended_ ? code_ : kTimedOut;
        kill(pid_, sig);
        int st = 0;
        const pid_t r = waitpid(pid_, &st, 0);
        pid_ = -1;
        return r > 0 ? ExitCode(st) : kTimedOut;
    }

    // The next line of piped output, or "" when none came in time or the output ended.
    std::string Line(std::chrono::seconds patience = std::chrono::seconds(30)) {
        const auto end = Clock::now() + patience;
        while (stdout_ >= 0 && Clock::now() < end) {
            const size_t nl = lines_.find('\n');
            if (nl != std::string::npos) {
                std::string line = lines_.substr(0, nl);
                lines_.erase(0, nl + 1);
                return line;
            }
            pollfd p{stdout_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c[256];
            const ssize_t n = read(stdout_, c, sizeof c);
            if (n <= 0) break;
            lines_.append(c, static_cast<size_t>(n));
        }
        return {};
    }

  private:
    void Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const posix_spawn_file_actions_t& fa) {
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
    }
    static int ExitCode(int st) { return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st); }
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    bool ended_ = false;
    int code_ = 0;
    int stdout_ = -1;
    std::string lines_;
};

inline bool WaitForFile(const fs::path& p) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        if (fs::exists(p)) return true;
        poll(nullptr, 0, 20);
    }
    return false;
}

// `unitsim` started with `args`, serving `units` units on ptys. Running() is true once it has
// printed the port line ("unitK PTY LINK") of every unit, so its links and port list are in
// place; false when it did not start or ended first.
class Unitsim {
  public:
    Unitsim(const std::string& exe, std::vector<std::string> args, int units)
        : proc_(WithExe(exe, std::move(args))) {
        for (int k = 0; k < units && proc_.Running(); ++k) {
            std::string line = proc_.Line();
            if (line.empty()) return;
            ports_.push_back(std::move(line));
        }
        ok_ = proc_.Running();
    }
    // `units` units linked in `dir` (which gets their ConfigKlg.ini), each unit's record under
    // `record` when it is given, then the options in `extra`.
    Unitsim(const std::string& exe, int units, const fs::path& dir, const fs::path& record = {},
            std::vector<std::string> extra = {})
        : Unitsim(exe, Args(units, dir, record, std::move(extra)), units) {}

    bool Running() const { return ok_; }
    const std::vector<std::string>& PortLines() const { return ports_; }
    Process& Proc() { return proc_; }
    int Stop(int sig = SIGTERM) { return proc_.Stop(sig); }

  private:
    static std::vector<std::string> WithExe(const std::string& exe, std::vector<std::string> a) {
        a.insert(a.begin(), exe);
        return a;
    }
    static std::vector<std::string> Args(int units, const fs::path& dir, const fs::path& record,
                                         std::vector<std::string> extra) {
        std::vector<std::string> a{"--units", std::to_string(units), "--dir", dir.string()};
        if (!record.empty()) {
            a.emplace_back("--record");
            a.push_back(record.string());
        }
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    Process proc_;
    std::vector<std::string> ports_;
    bool ok_ = false;
};

}  // namespace kalmen::kit
