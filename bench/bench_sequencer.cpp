// Whole operations through the real program against `unitsim --pace` over ptys, every byte on the
// wire at its time (11 us) and every flash block its write time (10 ms), each set beside the
// line's limit: the time the bytes of the run take on the wire plus the flash-write time of its
// blocks, on the busiest line. The program's ports are ptys of this benchmark, which passes every
// byte on to the unit's pty and back at once and reads the frames it passes: their bytes, their
// commands, and when the operation's first request and last reply crossed. Program and download
// of a PIC18 part on one and on four units (four take the time of one), and a 2 MB PIC32 part on
// four.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "ProgramRun.h"
#include "unitsim/WireDefs.h"

namespace {

using namespace kalmen;
using namespace kalmen::bench;
namespace wire = kalmen::unitsim;

constexpr double kByteUs = 11;  // 8N2 at 1,000,000 baud
constexpr int kBlockMs = 10;
constexpr uint8_t kSlipEnd = 0xC0, kSlipEsc = 0xDB, kSlipEscEnd = 0xDC, kSlipEscEsc = 0xDD;

// What one line carried from the operation's first request on.
struct LineCount {
    uint64_t toUnit = 0;
    uint64_t fromUnit = 0;
    int blocks = 0;  // requests the unit answers after a flash write
    long long firstUs = 0;
    long long lastUs = 0;

    double LimitSeconds() const {
        return (static_cast<double>(toUnit + fromUnit) * kByteUs + blocks * kBlockMs * 1000.0) /
               1e6;
    }
};

// A request that costs the unit a flash write, as the simulated unit answers it.
bool FlashWrite(uint8_t cmd, uint16_t param) {
    switch (cmd) {
        case wire::cmd::ProgBlock:
        case wire::cmd::BootBlock:
        case wire::cmd::EepOrAux:
        case wire::cmd::DownloadBlock:
            return true;
        case wire::cmd::Chip:
            return param == wire::chipop::Erase || param == wire::chipop::WriteConfig;
        default:
            return false;
    }
}

// One line between the program and a unit: a pty of ours that the program opens, passed on to
// the unit's pty and back.
class Tap {
  public:
    Tap(const fs::path& unitLink, const fs::path& link) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const char* slave = ptsname(master_);
        if (!slave) return;
        // Held open so the line stays up while the program opens and closes its end; raw, so
        // nothing is echoed before the program sets the line up.
        slave_ = open(slave, O_RDWR | O_NOCTTY);
        unit_ = open(unitLink.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        for (int fd : {slave_, unit_}) {
            termios tio{};
            tcgetattr(fd, &tio);
            cfmakeraw(&tio);
            tcsetattr(fd, TCSANOW, &tio);
        }
        std::error_code ec;
        fs::create_symlink(slave, link, ec);
        ok_ = slave_ >= 0 && unit_ >= 0 && !ec;
    }
    ~Tap() {
        for (int fd : {master_, slave_, unit_})
            if (fd >= 0) close(fd);
    }
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

    bool Ok() const { return ok_; }
    int ProgramFd() const { return master_; }
    int UnitFd() const { return unit_; }

    // Bytes from the program, passed on to the unit.
    void FromProgram(const uint8_t* d, size_t n, long long now) {
        for (size_t i = 0; i < n; ++i) {
            Frame(d[i], now);
            if (started_) ++count_.toUnit;
        }
        Pass(toUnit_, d, n);
    }
    void FromUnit(const uint8_t* d, size_t n, long long now) {
        if (started_) {
            count_.fromUnit += n;
            count_.lastUs = now;
        }
        Pass(toProgram_, d, n);
    }
    void Flush() {
        Drain(toUnit_, unit_);
        Drain(toProgram_, master_);
    }
    bool Pending(bool toUnit) const { return !(toUnit ? toUnit_ : toProgram_).empty(); }
    const LineCount& Count() const { return count_; }

  private:
    // Reads the program's frames: the first request that is not the identity query starts the
    // operation (its bytes count from the frame's start).
    void Frame(uint8_t b, long long now) {
        if (b == kSlipEnd) {
            if (inFrame_ && frameBytes_ > 0) {
                if (FlashWrite(head_[0], static_cast<uint16_t>(head_[1] | head_[2] << 8)) &&
                    started_)
                    ++count_.blocks;
                inFrame_ = false;
            } else {
                inFrame_ = true;
                frameBytes_ = 0;
                escape_ = false;
                frameStartUs_ = now;
            }
            return;
        }
        if (!inFrame_) return;
        if (b == kSlipEsc) {
            escape_ = true;
            return;
        }
        if (escape_) b = b == kSlipEscEnd ? kSlipEnd : b == kSlipEscEsc ? kSlipEsc : b;
        escape_ = false;
        if (frameBytes_ < head_.size()) head_[frameBytes_] = b;
        if (++frameBytes_ == 1 && b != wire::cmd::Identity && !started_) {
            started_ = true;
            count_.firstUs = frameStartUs_;
            count_.toUnit = 1;  // the frame's opening end byte
        }
    }
    static void Pass(std::deque<uint8_t>& q, const uint8_t* d, size_t n) {
        q.insert(q.end(), d, d + n);
    }
    static void Drain(std::deque<uint8_t>& q, int fd) {
        while (!q.empty()) {
            uint8_t buf[4096];
            const size_t n = std::min(q.size(), sizeof buf);
            std::copy_n(q.begin(), n, buf);
            const ssize_t w = write(fd, buf, n);
            if (w <= 0) return;
            q.erase(q.begin(), q.begin() + w);
        }
    }

    int master_ = -1, slave_ = -1, unit_ = -1;
    bool ok_ = false;
    std::deque<uint8_t> toUnit_, toProgram_;
    bool inFrame_ = false, escape_ = false, started_ = false;
    size_t frameBytes_ = 0;
    std::array<uint8_t, 3> head_{};
    long long frameStartUs_ = 0;
    LineCount count_;
};

// Every line's tap, served by one thread from the program's launch to its end.
class Taps {
  public:
    Taps(const ProgramRun& run, int units) {
        fs::create_directories(run.Dir() / "taps");
        std::vector<std::string> ports;
        for (int k = 1; k <= units; ++k) {
            const fs::path link = run.Dir() / "taps" / ("unit" + std::to_string(k));
            taps_.push_back(std::make_unique<Tap>(run.UnitLink(k), link));
            ok_ = ok_ && taps_.back()->Ok();
            ports.push_back(link.string());
        }
        run.ListPorts(ports);
        if (ok_) thread_ = std::thread([this] { Serve(); });
    }
    ~Taps() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    Taps(const Taps&) = delete;
    Taps& operator=(const Taps&) = delete;

    bool Ok() const { return ok_; }
    // Once the program has ended.
    std::vector<LineCount> Counts() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        std::vector<LineCount> out;
        for (const auto& t : taps_)
            out.push_back(t->Count());
        return out;
    }

  private:
    void Serve() {
        std::vector<pollfd> fds;
        uint8_t buf[4096];
        while (!stop_) {
            fds.clear();
            for (const auto& t : taps_) {
                fds.push_back({t->ProgramFd(),
                               static_cast<short>(POLLIN | (t->Pending(false) ? POLLOUT : 0)), 0});
                fds.push_back({t->UnitFd(),
                               static_cast<short>(POLLIN | (t->Pending(true) ? POLLOUT : 0)), 0});
            }
            if (poll(fds.data(), fds.size(), 20) <= 0) continue;
            for (size_t k = 0; k < taps_.size(); ++k) {
                Tap& t = *taps_[k];
                if (fds[2 * k].revents & POLLIN) {
                    const ssize_t n = read(t.ProgramFd(), buf, sizeof buf);
                    if (n > 0) t.FromProgram(buf, static_cast<size_t>(n), SteadyUs());
                }
                if (fds[2 * k + 1].revents & POLLIN) {
                    const ssize_t n = read(t.UnitFd(), buf, sizeof buf);
                    if (n > 0) t.FromUnit(buf, static_cast<size_t>(n), SteadyUs());
                }
                t.Flush();
            }
        }
    }

    std::vector<std::unique_ptr<Tap>> taps_;
    bool ok_ = true;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

enum class Op { Program, Download };

struct RunFigures {
    double elapsed = 0;        // the operation's first request to its last reply, on every line
    double pressToResult = 0;  // from the press to the result in the memo (the script's marks)
    double limit = 0;          // the busiest line's limit
    LineCount busiest;
    bool ok = false;
};

RunFigures RunOnce(const char* item, Op op, int units) {
    RunFigures r;
    ProgramRun run(units, true, {"--block-ms", std::to_string(kBlockMs)});
    if (!run.Ready()) return r;
    Taps taps(run, units);
    if (!taps.Ok()) return r;
    const bool program = op == Op::Program;
    const std::string n = std::to_string(units);
    const std::string script =
        "wait " + n + " Found Device\ntrigger DevButton\ntrigger " + item +
        "\nwait 1 is selectd.\nfile " + WriteSmallHex(run.Dir()) +
        "\ntrigger SpdBtnOpen\nwait 1 Load object file of\nmark from\n" +
        (program ? "trigger SpdBtnProg\n" : "trigger SpdBtnDownLoad\n") + "wait " + n +
        (program ? " Main Flash Program Success!\n" : " Data Download Success!\n") +
        "mark to\nclose\n";
    if (!run.Launch(script, "offscreen")) return r;
    if (!run.AwaitMark("from", std::chrono::seconds(120))) return r;
    const long long from = SteadyUs();
    if (!run.AwaitMark("to", std::chrono::seconds(900))) {
        std::fputs(run.Output().c_str(), stderr);
        return r;
    }
    r.pressToResult = static_cast<double>(SteadyUs() - from) / 1e6;
    if (!run.AwaitExit(std::chrono::seconds(60))) return r;
    long long first = 0, last = 0;
    for (const LineCount& c : taps.Counts()) {
        if (c.firstUs == 0) return r;
        first = first == 0 ? c.firstUs : std::min(first, c.firstUs);
        last = std::max(last, c.lastUs);
        if (c.LimitSeconds() > r.limit) {
            r.limit = c.LimitSeconds();
            r.busiest = c;
        }
    }
    r.elapsed = static_cast<double>(last - first) / 1e6;
    r.ok = true;
    return r;
}

// The median run of `rounds`.
void BM_Operation(benchmark::State& st, const char* part, const char* item, Op op, int rounds) {
    const int units = static_cast<int>(st.range(0));
    for (auto _ : st) {
        std::vector<RunFigures> all;
        for (int k = 0; k < rounds; ++k) {
            RunFigures f = RunOnce(item, op, units);
            if (!f.ok) {
                st.SkipWithError("the operation did not finish");
                return;
            }
            all.push_back(f);
        }
        std::sort(all.begin(), all.end(),
                  [](const RunFigures& a, const RunFigures& b) { return a.elapsed < b.elapsed; });
        const RunFigures& m = all[all.size() / 2];
        st.SetIterationTime(m.elapsed);
        st.counters["limit_s"] = m.limit;
        st.counters["vs_limit"] = m.elapsed / m.limit;
        const unsigned long long bytes = m.busiest.toUnit + m.busiest.fromUnit;
        std::printf(
            "%-18s %-8s %d unit%s: %8.3f s on the wire, the line's limit %8.3f s (%llu bytes, "
            "%d flash blocks of %d ms) = %.3fx; press to result %8.3f s [median of %d]\n",
            part, op == Op::Program ? "program" : "download", units, units == 1 ? " " : "s",
            m.elapsed, m.limit, bytes, m.busiest.blocks, kBlockMs, m.elapsed / m.limit,
            m.pressToResult, rounds);
        std::fflush(stdout);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Operation, Pic18Program, "PIC18F67K22", "PIC18F67K221", Op::Program, 3)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Operation, Pic18Download, "PIC18F67K22", "PIC18F67K221", Op::Download, 3)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Operation, Pic32Program, "PIC32MZ2048EFG100", "PIC32MZ2048EFG1001",
                  Op::Program, 1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
