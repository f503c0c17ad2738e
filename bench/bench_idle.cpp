// What the real program costs in CPU while it waits: idle for 10 s connected to four simulated
// units over ptys, with its window shown and with it closed (hidden, the program running on),
// and during a paced Program run on four units. The program runs offscreen, driven by a script;
// its CPU time (all threads) is read from /proc between the script's marks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// CPU seconds the process has used so far, all its threads: the scheduler's nanoseconds where
// the kernel keeps them, else the clock ticks of /proc/PID/stat.
double CpuSeconds(pid_t pid) {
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

class Child {
  public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env,
          const fs::path& out) {
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        std::vector<std::string> all = args, envs = env;
        for (char** e = environ; *e; ++e)
            envs.emplace_back(*e);
        std::vector<char*> argv, envp;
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
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};

// Polls `file` until it holds `text`; false after `patience`.
bool AwaitText(const fs::path& file, const std::string& text, std::chrono::seconds patience) {
    const auto end = Steady::now() + patience;
    while (Steady::now() < end) {
        if (ReadAll(file).find(text) != std::string::npos) return true;
        poll(nullptr, 0, 5);
    }
    return false;
}

struct Sample {
    double cpu = 0;
    double wall = 0;
    bool ok = false;
};

// Runs the program against four units with `script`, which marks "from" and "to" ("@HEX@" in it
// names a small HEX file); the CPU the program used between the two marks.
Sample Measure(std::string scriptBody, bool paced) {
    Sample r;
    char tmpl[] = "/tmp/kalmen-idle-XXXXXX";
    if (!mkdtemp(tmpl)) return r;
    const fs::path dir = tmpl;
    {
        std::vector<std::string> simArgs = {UNITSIM_EXE, "--units", "4", "--dir",
                                            (dir / "units").string()};
        if (paced) simArgs.emplace_back("--pace");
        Child sim(simArgs, {}, dir / "unitsim.out");
        fs::create_directories(dir / "app");
        if (AwaitText(dir / "unitsim.out", "unit4 ", std::chrono::seconds(30))) {
            fs::copy_file(KALMEN_EXE, dir / "app" / "Kalmen200PIC");
            fs::copy_file(dir / "units" / "ConfigKlg.ini", dir / "app" / "ConfigKlg.ini");
            std::ofstream(dir / "code.hex")
                << ":020000040000FA\n:10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n";
            for (size_t at; (at = scriptBody.find("@HEX@")) != std::string::npos;)
                scriptBody.replace(at, 5, (dir / "code.hex").string());
            std::ofstream(dir / "script.txt") << "wait 4 Found Device\n" << scriptBody << "close\n";
            const fs::path out = dir / "app.out";
            Child app({(dir / "app" / "Kalmen200PIC").string()},
                      {"QT_QPA_PLATFORM=offscreen",
                       "KALMEN_TEST_DRIVER=" + (dir / "script.txt").string()},
                      out);
            if (app.Pid() > 0 && AwaitText(out, "mark: from", std::chrono::seconds(60))) {
                const double c0 = CpuSeconds(app.Pid());
                const auto t0 = Steady::now();
                if (AwaitText(out, "mark: to", std::chrono::seconds(600))) {
                    r.cpu = CpuSeconds(app.Pid()) - c0;
                    r.wall = std::chrono::duration<double>(Steady::now() - t0).count();
                    r.ok = true;
                }
            }
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

void Report(benchmark::State& st, const char* what, const Sample& s) {
    if (!s.ok) {
        st.SkipWithError("the program did not reach its marks");
        return;
    }
    st.SetIterationTime(s.wall);
    st.counters["cpu_s"] = s.cpu;
    st.counters["core_%"] = 100.0 * s.cpu / s.wall;
    std::printf("%-44s CPU %7.3f s in %7.3f s = %6.2f%% of a core\n", what, s.cpu, s.wall,
                100.0 * s.cpu / s.wall);
    std::fflush(stdout);
}

void BM_IdleWindowShown(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "idle, four units, window shown",
               Measure("mark from\npause 10000\nmark to\n", false));
}

void BM_IdleWindowClosed(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "idle, four units, window closed",
               Measure("hide\npause 500\nmark from\npause 10000\nmark to\n", false));
}

// A 2 MB part: 512 blocks a unit at the wire's pace, long enough to read a steady rate.
void BM_PacedProgramFourUnits(benchmark::State& st) {
    for (auto _ : st)
        Report(st, "paced Program run, four units, window shown",
               Measure("trigger DevButton\n"
                       "trigger PIC32MZ2048EFG1001\n"
                       "wait 1 is selectd.\n"
                       "file @HEX@\n"
                       "trigger SpdBtnOpen\n"
                       "wait 1 Load object file of\n"
                       "mark from\n"
                       "trigger SpdBtnProg\n"
                       "wait 4 Main Flash Program Success!\n"
                       "mark to\n",
                       true));
}

}  // namespace

BENCHMARK(BM_IdleWindowShown)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleWindowClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PacedProgramFourUnits)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
