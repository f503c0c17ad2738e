// Whole operations through the sequencer against `unitsim --pace` over ptys: a full image
// programmed and downloaded on one and on four channels, timed beside the wire's own minimum
// (bytes on the wire at 90,909 bytes/s) and beside a bare replay of the same frames, whose
// difference is what the application adds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/CommDivo.h"
#include "channels/KalmenCmdChk.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"
#include "core/HdlPIC32xxChipS.h"

extern char** environ;

namespace {

using namespace kalmen;
using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kWireBytesPerSecond = 1'000'000.0 / 11.0;  // 8N2 at 1,000,000 baud
constexpr int kMaxChunk = 2048;

// ---- the serial ports: ptys opened raw, read and written from one poll loop ----

class PtyComm final : public TComm {
  public:
    ~PtyComm() override { ClosePort(); }
    void OpenPort() override {
        fd_ = ::open(CommName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) throw ECommsError("Cannot open " + CommName);
        termios tio{};
        tcgetattr(fd_, &tio);
        cfmakeraw(&tio);
        tcsetattr(fd_, TCSANOW, &tio);
    }
    void ClosePort() override {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    bool WritePortData(const uint8_t* data, size_t len) override {
        if (fd_ < 0) return false;
        if (onWrite) onWrite(data, len);
        out_.insert(out_.end(), data, data + len);
        Flush();
        return true;
    }
    intptr_t PortHandle() const override { return fd_ < 0 ? 0 : fd_; }

    int Fd() const { return fd_; }
    bool Pending() const { return !out_.empty(); }
    void Flush() {
        while (!out_.empty()) {
            const ssize_t n = ::write(fd_, out_.data(), out_.size());
            if (n <= 0) return;
            out_.erase(out_.begin(), out_.begin() + n);
            sent += static_cast<uint64_t>(n);
        }
    }
    void ReadSome() {
        uint8_t buf[kMaxChunk];
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) return;
        received += static_cast<uint64_t>(n);
        const auto t0 = Steady::now();
        if (OnReceiveData) OnReceiveData(buf, static_cast<size_t>(n));
        handlerSeconds += std::chrono::duration<double>(Steady::now() - t0).count();
    }

    std::function<void(const uint8_t*, size_t)> onWrite;
    uint64_t sent = 0;
    uint64_t received = 0;
    double handlerSeconds = 0;  // spent in the receive handler

  private:
    int fd_ = -1;
    std::vector<uint8_t> out_;
};

// One poll loop over the ports, with the window's 10 ms timer.
void Serve(std::vector<PtyComm*> ports, const std::function<bool()>& done,
           const std::function<void()>& tick) {
    auto nextTick = Steady::now() + std::chrono::milliseconds(10);
    const auto giveUp = Steady::now() + std::chrono::minutes(5);
    while (!done() && Steady::now() < giveUp) {
        std::vector<pollfd> fds;
        fds.reserve(ports.size());
        for (PtyComm* p : ports)
            fds.push_back({p->Fd(), static_cast<short>(POLLIN | (p->Pending() ? POLLOUT : 0)), 0});
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Steady::now());
        poll(fds.data(), fds.size(), static_cast<int>(std::max<int64_t>(wait.count(), 0)));
        for (size_t i = 0; i < ports.size(); ++i) {
            if (fds[i].revents & POLLOUT) ports[i]->Flush();
            if (fds[i].revents & POLLIN) ports[i]->ReadSome();
        }
        if (Steady::now() >= nextTick) {
            nextTick += std::chrono::milliseconds(10);
            if (tick) tick();
        }
    }
}

// ---- the simulated units as a second process ----

class Unitsim {
  public:
    explicit Unitsim(int units) {
        char tmpl[] = "/tmp/kalmen-bench-XXXXXX";
        dir_ = mkdtemp(tmpl) ? tmpl : "";
        int out[2];
        if (dir_.empty() || pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::vector<std::string> args = {UNITSIM_EXE, "--units", std::to_string(units), "--dir",
                                         dir_,        "--pace",  "--block-ms",          "0"};
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, UNITSIM_EXE, &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(out[1]);
        // One "unitK PTY LINK" line per unit once the ptys are up.
        FILE* f = fdopen(out[0], "r");
        char line[512];
        for (int k = 0; k < units && f && std::fgets(line, sizeof line, f); ++k) {
        }
        if (f) std::fclose(f);
    }
    ~Unitsim() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool Running() const { return pid_ > 0; }
    std::string Link(int n) const { return dir_ + "/unit" + std::to_string(n); }

  private:
    pid_t pid_ = -1;
    std::string dir_;
};

// ---- the application side ----

// Silent window: nothing to show, the boxes answer Yes.
class QuietHost final : public ChannelHost {
  public:
    void AddInfoLine(const std::string&) override {}
    void AddMemoLine(const std::string&) override {}
    void SaveMemo(const std::string&) override {}
    void ShowGauge(int, const GaugeState&) override {}
    void SetInfoPanelCaption(const std::string&) override {}
    void UpdateHexView(uint32_t, uint32_t) override {}
    void ShowImageChecksums(uint32_t, uint32_t) override {}
    void ShowEEPChecksums() override {}
    void ShowEEPView() override {}
    void ShowBootFlashChecksums() override {}
    void ShowBootFlashView() override {}
    void ShowCfgAfterRead() override {}
    bool SerialNumbersOn() const override { return false; }
    void IncrementSN(int) override {}
    void ReportBatchError(const std::string&) override {}
    IMessageBox& MessageBox() override { return box_; }

  private:
    ScriptedMessageBox box_;
};

// The chip as the window's chip button and option collection leave it.
void ChooseChip(State& s, const char* name) {
    const auto index = catalog::FindEntry(name);
    if (!index) return;
    s.ChipOptions &= chipopt::OperatorBits;
    ClearForCatalog(s);
    SelectCatalogEntry(s, *index);
    s.ChipOptions2 = s.ChipOptions4 = s.ChipOptions6 = 0;
    if (s.ChipFamily < 0xF0) s.ChipOptions3 = 0;
    ChipPanelView v;
    ApplyChipSelection(s, v);
    SelectConfigDefaults(s);
    v.MCUNameEdit = s.ChipName;
    s.MainFlashKB = static_cast<uint16_t>(s.ChipFamily < 0xF0 ? 2 * s.FlashSizeK : s.FlashSizeK);
    ShowMemoryInfo(s, v);
    const uint8_t f = s.ChipFamily;
    s.FamilyClass = f >= 0xF0 ? 0x80 : f >= 0xE0 ? 0x40 : f >= 0xA0 ? 0x10 : f >= 0x80 ? 0x20 : 0;
    s.PartitionOpt = f < 0xF0 ? 0x0F : 0;
    s.BootPresent = 0;
    if (f >= 0xF0) Pic32CfgToWords(s);
    s.EepDataCount = 0;
    uint32_t x = 12345;
    const uint64_t bytes =
        f >= 0xF0 ? uint64_t{s.FlashSizeK} * 1024 : uint64_t{s.FlashSizeK} * 2048;
    for (uint64_t k = 0; k < bytes; ++k) {
        x = x * 1103515245u + 12345u;
        s.MainImage.set(k, static_cast<uint8_t>(x >> 16));
    }
    s.DataLoaded = 1;
}

enum class Op { Program, Download };

struct RunResult {
    double seconds = 0;
    double busySeconds = 0;  // the application's own handlers, all channels
    uint64_t maxChannelBytes = 0;
    std::vector<std::vector<std::vector<uint8_t>>> frames;  // per channel, every frame sent
    bool ok = false;
};

RunResult RunApplication(const char* chip, Op op, int channels) {
    RunResult r;
    Unitsim sim(channels);
    if (!sim.Running()) return r;
    State s;
    SeededRandom rnd(1);
    SystemClock clock;
    QuietHost host;
    InitChipDefaults(s, rnd);
    ChooseChip(s, chip);
    KalmenChannels chans(ChanEnv{s, host, rnd, clock});
    std::vector<std::unique_ptr<PtyComm>> ports;
    std::vector<PtyComm*> raw;
    r.frames.resize(static_cast<size_t>(channels));
    for (int n = 1; n <= channels; ++n) {
        auto p = std::make_unique<PtyComm>();
        p->CommName = sim.Link(n);
        p->OpenPort();
        chans.Chan(n).AttachPort(p.get());
        raw.push_back(p.get());
        ports.push_back(std::move(p));
        SendIdentQuery(s, n);
    }
    Serve(
        raw, [&] { return s.FoundDevCount == channels; }, [&] { chans.Timer1Timer(); });
    if (s.FoundDevCount != channels) return r;
    for (int n = 1; n <= channels; ++n) {
        PtyComm* p = raw[static_cast<size_t>(n - 1)];
        p->sent = p->received = 0;
        auto* frames = &r.frames[static_cast<size_t>(n - 1)];
        p->onWrite = [frames](const uint8_t* d, size_t len) { frames->emplace_back(d, d + len); };
    }

    double tickSeconds = 0;
    auto timer = [&] {
        const auto t0 = Steady::now();
        chans.Timer1Timer();
        tickSeconds += std::chrono::duration<double>(Steady::now() - t0).count();
    };
    for (PtyComm* p : raw)
        p->handlerSeconds = 0;
    const auto start = Steady::now();
    for (int n = 1; n <= channels; ++n) {
        if (op == Op::Program)
            chans.Chan(n).StartProgram();
        else
            chans.Chan(n).StartDownload();
    }
    auto busy = [&] {
        for (int i = 0; i < channels; ++i)
            if (s.Dev[static_cast<size_t>(i)].ChanBusy) return true;
        return false;
    };
    Serve(
        raw, [&] { return !busy(); }, timer);
    r.seconds = std::chrono::duration<double>(Steady::now() - start).count();
    r.busySeconds = tickSeconds;
    for (PtyComm* p : raw)
        r.busySeconds += p->handlerSeconds;
    r.ok = true;
    for (int n = 1; n <= channels; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        r.ok = r.ok && s.Dev[i].ChanState == (op == Op::Program ? op::Idle : op::Control) &&
               chans.Chan(n).Gauge().ForeColor == GaugeColor::Blue;
        r.maxChannelBytes = std::max(r.maxChannelBytes, raw[i]->sent + raw[i]->received);
    }
    return r;
}

// The same frames, each sent as soon as the reply to the one before it is complete; the
// control packet that closes a download is sent without waiting for its reply.
double RunReplay(const RunResult& app, Op op) {
    const int channels = static_cast<int>(app.frames.size());
    Unitsim sim(channels);
    if (!sim.Running()) return 0;
    struct Line {
        std::unique_ptr<PtyComm> port;
        size_t next = 0;
        bool inFrame = false;
        size_t frameBytes = 0;
        bool waiting = false;
    };
    std::vector<Line> lines(static_cast<size_t>(channels));
    std::vector<PtyComm*> raw;
    for (int n = 1; n <= channels; ++n) {
        Line& l = lines[static_cast<size_t>(n - 1)];
        l.port = std::make_unique<PtyComm>();
        l.port->CommName = sim.Link(n);
        l.port->OpenPort();
        raw.push_back(l.port.get());
    }
    auto sendNext = [&](Line& l, const std::vector<std::vector<uint8_t>>& frames) {
        const auto& f = frames[l.next++];
        const bool last = l.next == frames.size();
        l.waiting = !(last && op == Op::Download);
        l.port->WritePortData(f.data(), f.size());
    };
    for (int n = 0; n < channels; ++n) {
        Line& l = lines[static_cast<size_t>(n)];
        const auto& frames = app.frames[static_cast<size_t>(n)];
        l.port->OnReceiveData = [&l, &frames, &sendNext](const uint8_t* d, size_t len) {
            for (size_t k = 0; k < len; ++k) {
                if (d[k] != 0xC0) {
                    if (l.inFrame) ++l.frameBytes;
                    continue;
                }
                if (l.inFrame && l.frameBytes > 0) {
                    l.inFrame = false;
                    l.waiting = false;
                    if (l.next < frames.size()) sendNext(l, frames);
                } else {
                    l.inFrame = true;
                    l.frameBytes = 0;
                }
            }
        };
    }
    const auto start = Steady::now();
    for (int n = 0; n < channels; ++n)
        sendNext(lines[static_cast<size_t>(n)], app.frames[static_cast<size_t>(n)]);
    Serve(raw,
          [&] {
              for (int n = 0; n < channels; ++n) {
                  const Line& l = lines[static_cast<size_t>(n)];
                  if (l.waiting || l.next < app.frames[static_cast<size_t>(n)].size()) return false;
              }
              return true;
          },
          {});
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// The best of `rounds` runs of the application and of the replay (the machine's other work only
// ever adds time).
void BM_Operation(benchmark::State& st, const char* chip, Op op, int rounds) {
    const int channels = static_cast<int>(st.range(0));
    for (auto _ : st) {
        RunResult best;
        double replay = 0;
        for (int k = 0; k < rounds; ++k) {
            RunResult app = RunApplication(chip, op, channels);
            if (!app.ok) {
                st.SkipWithError("the operation did not finish");
                return;
            }
            const double r = RunReplay(app, op);
            if (k == 0 || app.seconds < best.seconds) best = std::move(app);
            if (k == 0 || r < replay) replay = r;
        }
        const double wire = static_cast<double>(best.maxChannelBytes) / kWireBytesPerSecond;
        st.SetIterationTime(best.seconds);
        st.counters["wire_s"] = wire;
        st.counters["vs_wire"] = best.seconds / wire;
        st.counters["replay_s"] = replay;
        st.counters["vs_replay"] = replay > 0 ? best.seconds / replay : 0;
        st.counters["app_busy_%"] = 100.0 * best.busySeconds / best.seconds;
        std::printf(
            "%-14s %-9s %d ch: elapsed %8.3f s  wire minimum %8.3f s  ratio %.4f  "
            "replay %8.3f s  ratio %.4f  application busy %.3f%%\n",
            chip, op == Op::Program ? "program" : "download", channels, best.seconds, wire,
            best.seconds / wire, replay, best.seconds / replay,
            100.0 * best.busySeconds / best.seconds);
        std::fflush(stdout);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Operation, Pic18Program, "PIC18F67K22", Op::Program, 3)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Operation, Pic18Download, "PIC18F67K22", Op::Download, 3)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Operation, Pic32Program, "PIC32MZ2048EFG100", Op::Program, 1)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Operation, Pic32Download, "PIC32MZ2048EFG100", Op::Download, 1)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
