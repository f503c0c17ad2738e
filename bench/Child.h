// A benchmark's child processes and what it reads of them in /proc: output, CPU time per
// thread, resident memory.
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
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace kalmen::bench {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// A fresh folder under /tmp, removed with what it holds at the end.
struct Folder {
    Folder() {
        char tmpl[] = "/tmp/kalmen_bench_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path path;
};

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// User and system CPU seconds of a /proc stat file (a process's, its reaped threads included,
// or one thread's), in clock ticks.
inline double StatCpuSeconds(const fs::path& statFile) {
    const std::string stat = ReadAll(statFile);
    const size_t paren = stat.rfind(')');
    if (paren == std::string::npos) return 0;
    std::istringstream fields(stat.substr(paren + 2));
    std::string f;
    unsigned long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i)
        if (i == 14 || i == 15) ticks += std::stoull(f);
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The CPU time of every thread of a process over a window of its run, sampled through the
// window: a thread born in it counts from its birth, one that ended in it up to the last sample
// that saw it (the sampling period is all that can be missed of it). Each thread's time is the
// scheduler's nanoseconds where the kernel keeps them, else its clock ticks.
class ThreadCpu {
  public:
    struct Thread {
        std::string name;
        double first = 0;  // at the window's start; 0 for a thread born in it
        double last = 0;
        bool ended = false;
    };

    explicit ThreadCpu(pid_t pid) : tasks_("/proc/" + std::to_string(pid) + "/task") {}

    // The start of the window: every thread's time now.
    void Start() {
        threads_.clear();
        Sample();
        for (auto& [tid, t] : threads_)
            t.first = t.last;
    }
    void Sample() {
        std::error_code ec;
        for (auto& [tid, t] : threads_)
            t.ended = true;
        for (const auto& task : fs::directory_iterator(tasks_, ec)) {
            const double s = Seconds(task.path());
            if (s < 0) continue;
            Thread& t = threads_[task.path().filename().string()];
            if (t.name.empty()) {
                t.name = ReadAll(task.path() / "comm");
                if (!t.name.empty() && t.name.back() == '\n') t.name.pop_back();
            }
            t.last = s;
            t.ended = false;
        }
    }
    // Seconds over the window, all threads that lived in it.
    double Total() const {
        double sum = 0;
        for (const auto& [tid, t] : threads_)
            sum += t.last - t.first;
        return sum;
    }
    const std::map<std::string, Thread>& Threads() const { return threads_; }

  private:
    static double Seconds(const fs::path& task) {
        std::ifstream in(task / "schedstat");
        double ns = 0;
        if (in >> ns) return ns / 1e9;
        return fs::exists(task / "stat") ? StatCpuSeconds(task / "stat") : -1;
    }

    fs::path tasks_;
    std::map<std::string, Thread> threads_;  // by thread id
};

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

// "QT_QPA_PLATFORM=..." for a child: the platform asked for, else the one this process was
// given, else offscreen.
inline std::string PlatformEnv(const std::string& qpa = {}) {
    const char* p = std::getenv("QT_QPA_PLATFORM");
    return std::string("QT_QPA_PLATFORM=") + (!qpa.empty() ? qpa : p && *p ? p : "offscreen");
}

}  // namespace kalmen::bench
