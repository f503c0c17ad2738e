// Pty serving of simulated units.
#include "unitsim/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "unitsim/boot/BootUnit.h"

namespace kalmen::unitsim {

namespace fs = std::filesystem;

namespace {

// A signal handler can only reach a global; it turns signals into bytes for the poll loop.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int sig) {
    const char c = static_cast<char>(sig);
    const int saved = errno;
    if (g_signalPipe[1] >= 0) (void)!write(g_signalPipe[1], &c, 1);
    errno = saved;
}

// The pipe that carries SIGTERM, SIGINT and SIGUSR1 into the poll loop.
bool OpenSignalPipe() {
    if (pipe(g_signalPipe) != 0) return false;
    for (int fd : g_signalPipe)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGUSR1})
        sigaction(sig, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return true;
}

void CloseSignalPipe() {
    for (int& fd : g_signalPipe) {
        ::close(fd);
        fd = -1;
    }
}

bool ParseCount(const std::string& t, uint32_t& out) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(t.c_str(), &end, 10);
    if (t.empty() || *end != '\0' || v > 1000000) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

uint64_t MonotonicUs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

namespace {

constexpr char kUsageHead[] =
    "usage: unitsim --units N --dir DIR [options]\n"
    "Serves N simulated programmer units on pseudo-terminals: DIR/unit1 .. DIR/unitN link to\n"
    "them and DIR/ConfigKlg.ini lists them. Runs until SIGTERM or SIGINT; SIGUSR1 starts a\n"
    "stand-alone programming run on every unit that holds a download.\n"
    "\n"
    "options:\n"
    "  --units N          number of units, 1 to 64\n"
    "  --dir DIR          folder of the unit links and the port list (made when missing)\n"
    "  --record DIR2      keeps what each unit holds and was sent in DIR2/unitK/\n"
    "  --pace             bytes take their time on the wire (11 us each) and every block its\n"
    "                     flash-write time\n"
    "  --block-ms MS      that flash-write time per block (default 10)\n"
    "  --name TEXT        the name in the units' identity replies (default Kalmen200Pic)\n"
    "  --version TEXT     the version after it (default V3.0)\n"
    "  --boot K           unit K runs its boot mode, for the firmware upgrade utility; may be\n"
    "                     repeated\n"
    "  --fault unitK:SWITCH[,SWITCH...]\n"
    "                     fault switches of unit K; may be repeated\n"
    "  --help             this text\n"
    "\n"
    "fault switches (numbers decimal, or hexadecimal with 0x; MATCH is CMD or CMD:PARAM, a\n"
    "command code and the packet's bytes 1-2, the identity query counting as 0xA3; in boot\n"
    "mode PARAM is the block's word address, 0xB7:0x2400 the second block; a switch without\n"
    "MATCH applies to every packet; [boot] marks those that act in boot mode too):\n";

// "  SYNTAX  text" with the text in a column of its own, wrapped to the usage's width.
std::string UsageLine(const std::string& syntax, const std::string& text) {
    constexpr size_t kColumn = 25, kWidth = 96;
    std::string line = "  " + syntax;
    line += line.size() + 2 <= kColumn ? std::string(kColumn - line.size(), ' ') : "  ";
    std::string out;
    bool empty = true;  // no word of `text` on this line yet
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        if (!empty && line.size() + 1 + w.size() > kWidth) {
            out += line + "\n";
            line = std::string(kColumn, ' ');
            empty = true;
        }
        line += (empty ? "" : " ") + w;
        empty = false;
    }
    return out + line + "\n";
}

}  // namespace

std::string UsageText() {
    std::string t = kUsageHead;
    for (const FaultSwitch& sw : FaultSwitches())
        t += UsageLine(SwitchSyntax(sw), std::string(sw.help) + (sw.inBoot ? " [boot]" : ""));
    return t;
}

namespace {

// The command line as read so far.
struct ArgReader {
    const std::vector<std::string>& args;
    std::string& error;
    size_t at = 0;

    bool Done() const { return at >= args.size(); }
    const std::string& Next() { return args[at++]; }
    // The value after option `opt`.
    bool Value(const std::string& opt, std::string& v) {
        if (Done()) {
            error = opt + " needs a value";
            return false;
        }
        v = Next();
        return true;
    }
    // A count from `lo` to `hi` after option `opt`; `what` says what it should be.
    bool Count(const std::string& opt, uint32_t lo, uint32_t hi, const char* what, uint32_t& n) {
        std::string v;
        if (!Value(opt, v)) return false;
        if (ParseCount(v, n) && n >= lo && n <= hi) return true;
        error = opt + " takes " + what;
        return false;
    }
};

// Reads option `opt` and its value into `out`; fault lists are kept in `faults` for later.
bool ReadOption(ArgReader& in, const std::string& opt, ServerOptions& out,
                std::vector<std::string>& faults) {
    uint32_t n = 0;
    std::string v;
    if (opt == "--units") {
        if (!in.Count(opt, 1, 64, "1 to 64", n)) return false;
        out.units = static_cast<int>(n);
    } else if (opt == "--block-ms") {
        if (!in.Count(opt, 0, 1000000, "a number of milliseconds", n)) return false;
        out.pace.blockMs = n;
    } else if (opt == "--boot") {
        if (!in.Count(opt, 1, 1000000, "a unit number", n)) return false;
        out.bootUnits.push_back(static_cast<int>(n));
    } else if (opt == "--pace") {
        out.pace.enabled = true;
    } else if (opt == "--fault") {
        if (!in.Value(opt, v)) return false;
        faults.push_back(v);
    } else {
        std::string* text = opt == "--dir"       ? &out.dir
                            : opt == "--record"  ? &out.recordDir
                            : opt == "--name"    ? &out.name
                            : opt == "--version" ? &out.version
                                                 : nullptr;
        if (!text) {
            in.error = "unknown option " + opt;
            return false;
        }
        return in.Value(opt, *text);
    }
    return true;
}

// Applies each "unitK:switches" argument to its unit; the switches applied to unit K go to
// `applied[K - 1]`.
bool ApplyFaults(const std::vector<std::string>& faults, ServerOptions& out,
                 std::vector<std::vector<const FaultSwitch*>>& applied, std::string& error) {
    for (const std::string& f : faults) {
        int unit = 0;
        std::string_view switches;
        if (!SplitUnitArg(f, unit, switches, error)) return false;
        if (unit > out.units) {
            error = "no unit " + std::to_string(unit) + " in " + f;
            return false;
        }
        const auto k = static_cast<size_t>(unit - 1);
        if (!ApplyUnitSwitches(switches, out.perUnit[k], error, &applied[k])) return false;
    }
    return true;
}

// A switch the boot mode cannot obey is refused rather than silently ignored.
bool RefuseInBootMode(const ServerOptions& out,
                      const std::vector<std::vector<const FaultSwitch*>>& applied,
                      std::string& error) {
    std::vector<std::string> notInBoot;
    for (const FaultSwitch& sw : FaultSwitches())
        if (!sw.inBoot) notInBoot.emplace_back(sw.name);
    for (int k : out.bootUnits) {
        const auto& given = applied[static_cast<size_t>(k - 1)];
        if (std::all_of(given.begin(), given.end(),
                        [](const FaultSwitch* sw) { return sw->inBoot; }))
            continue;
        error = "unit " + std::to_string(k) + " runs its boot mode: ";
        for (size_t i = 0; i < notInBoot.size(); ++i)
            error += (i == 0 ? "" : i + 1 == notInBoot.size() ? " and " : ", ") + notInBoot[i];
        error += " do not apply";
        return false;
    }
    return true;
}

}  // namespace

bool ParseServerArgs(const std::vector<std::string>& args, ServerOptions& out, std::string& error) {
    ArgReader in{args, error};
    std::vector<std::string> faults;
    while (!in.Done()) {
        const std::string& opt = in.Next();
        if (opt == "--help") {
            out.help = true;
            return true;
        }
        if (!ReadOption(in, opt, out, faults)) return false;
    }
    if (out.dir.empty()) {
        error = "--dir is required";
        return false;
    }
    for (int k : out.bootUnits) {
        if (k > out.units) {
            error = "no unit " + std::to_string(k) + " to run in boot mode";
            return false;
        }
    }
    out.perUnit.assign(static_cast<size_t>(out.units), UnitConfig{});
    for (UnitConfig& u : out.perUnit) {
        u.name = out.name;
        u.version = out.version;
        u.pace = out.pace;
    }
    std::vector<std::vector<const FaultSwitch*>> applied(out.perUnit.size());
    return ApplyFaults(faults, out, applied, error) && RefuseInBootMode(out, applied, error);
}

std::string PortListText(const std::string& dir, int units) {
    std::string t = "; ports of the simulated programmer units\n[Connection]\n";
    t += "TOTDEV=" + std::to_string(units) + "\n";
    for (int k = 1; k <= units; ++k)
        t += "DEV" + std::to_string(k) + "=" +
             (fs::path(dir) / ("unit" + std::to_string(k))).string() + "\n";
    return t;
}

struct PtyServer::Port {
    int index = 0;
    int master = -1;
    int slave = -1;  // kept open so the line stays up while no host has it open
    std::string ptyPath;
    std::string link;
    std::unique_ptr<SimUnit> unit;       // the unit in normal mode,
    std::unique_ptr<BootUnit> bootUnit;  // or in boot mode
    IWireDevice* device = nullptr;       // whichever of the two it is
    std::deque<std::vector<uint8_t>> out;
    bool closed = false;
    uint64_t hungUpAtMs = 0;

    bool HungUp() const { return unit ? unit->HungUp() : bootUnit && bootUnit->HungUp(); }

    // A unit that hung up still gets its last reply to the host, then its line goes away
    // (closing the pty drops what the host has not read yet). The pty hands bytes on a moment
    // after they were written: give them that moment before trusting an empty queue.
    bool LastReplyTaken(uint64_t nowMs) {
        if (hungUpAtMs == 0) hungUpAtMs = nowMs + 1;
        int unread = 0;
        if (ioctl(slave, FIONREAD, &unread) != 0) unread = 0;
        const uint64_t waited = nowMs + 1 - hungUpAtMs;
        return (unread == 0 && waited >= 50) || waited > 2000;
    }

    // Milliseconds until the unit next does something on its own (at most `limit`).
    int MsToNextEvent(uint64_t nowMs, int limit) const {
        const auto next = unit ? unit->NextEventUs() : std::nullopt;
        if (!next) return limit;
        const uint64_t dueMs = (*next + 999) / 1000;
        return dueMs > nowMs ? static_cast<int>(std::min<uint64_t>(dueMs - nowMs, limit)) : 0;
    }

    void Service(const pollfd& pf, std::span<uint8_t> buf) {
        if (pf.revents & POLLIN) {
            const ssize_t n = read(master, buf.data(), buf.size());
            if (n > 0) device->Receive(buf.first(static_cast<size_t>(n)));
        }
        if (out.empty()) return;
        std::vector<uint8_t>& front = out.front();
        const ssize_t n = write(master, front.data(), front.size());
        if (n < 0) return;
        front.erase(front.begin(), front.begin() + n);
        // One output per round, so that separate outputs reach the host as separate reads.
        if (front.empty()) out.pop_front();
    }

    void Close() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
        master = slave = -1;
        out.clear();
        closed = true;
        std::error_code ec;
        if (!link.empty() && fs::is_symlink(link, ec) && fs::read_symlink(link, ec) == ptyPath)
            fs::remove(link, ec);
    }
};

PtyServer::PtyServer(ServerOptions options) : opt_(std::move(options)) {}

PtyServer::~PtyServer() {
    Stop();
}

bool PtyServer::Start(std::string& error) {
    std::error_code ec;
    const fs::path dir = fs::absolute(opt_.dir, ec);
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    for (int k = 1; k <= opt_.units; ++k) {
        auto p = std::make_unique<Port>();
        p->index = k;
        p->master = posix_openpt(O_RDWR | O_NOCTTY);
        if (p->master < 0 || grantpt(p->master) != 0 || unlockpt(p->master) != 0) {
            error = std::string("cannot make a pty: ") + std::strerror(errno);
            p->Close();
            return false;
        }
        const char* name = ptsname(p->master);
        p->ptyPath = name ? name : "";
        p->slave = ::open(p->ptyPath.c_str(), O_RDWR | O_NOCTTY);
        termios tio{};
        if (p->slave < 0 || tcgetattr(p->slave, &tio) != 0) {
            error = "cannot open " + p->ptyPath;
            p->Close();
            return false;
        }
        cfmakeraw(&tio);
        tcsetattr(p->slave, TCSANOW, &tio);
        fcntl(p->master, F_SETFL, fcntl(p->master, F_GETFL) | O_NONBLOCK);
        p->link = (dir / ("unit" + std::to_string(k))).string();
        fs::remove(p->link, ec);
        fs::create_symlink(p->ptyPath, p->link, ec);
        if (ec) {
            error = "cannot link " + p->link + ": " + ec.message();
            p->Close();
            return false;
        }
        const bool boot =
            std::find(opt_.bootUnits.begin(), opt_.bootUnits.end(), k) != opt_.bootUnits.end();
        if (boot) {
            p->bootUnit = std::make_unique<BootUnit>();
            static_cast<FaultSet&>(p->bootUnit->faults) =
                opt_.perUnit[static_cast<size_t>(k - 1)].faults;
            p->device = p->bootUnit.get();
        } else {
            p->unit = std::make_unique<SimUnit>(opt_.perUnit[static_cast<size_t>(k - 1)]);
            p->device = p->unit.get();
        }
        Port* raw = p.get();
        p->device->Attach([raw](std::span<const uint8_t> bytes) {
            raw->out.emplace_back(bytes.begin(), bytes.end());
        });
        if (p->unit && !opt_.recordDir.empty())
            p->unit->SetRecorder(std::make_unique<Recorder>(
                (fs::absolute(opt_.recordDir, ec) / ("unit" + std::to_string(k))).string()));
        ports_.push_back(std::move(p));
    }
    std::ofstream ini(dir / "ConfigKlg.ini", std::ios::trunc);
    ini << PortListText(dir.string(), opt_.units);
    if (!ini) {
        error = "cannot write " + (dir / "ConfigKlg.ini").string();
        return false;
    }
    return true;
}

std::vector<std::string> PtyServer::PortLines() const {
    std::vector<std::string> lines;
    for (const auto& p : ports_)
        lines.push_back("unit" + std::to_string(p->index) + " " + p->ptyPath + " " + p->link);
    return lines;
}

struct PtyServer::PollSet {
    std::vector<pollfd> fds;  // the signal pipe first, then one per port
    std::vector<Port*> ports;
};

// Fills `set` with the open ports (closing those whose unit is gone) and returns how long poll()
// may wait.
int PtyServer::PreparePoll(uint64_t nowMs, PollSet& set) {
    int timeoutMs = 1000;
    set.fds.assign(1, {g_signalPipe[0], POLLIN, 0});
    set.ports.clear();
    for (auto& p : ports_) {
        if (p->closed) continue;
        if (p->HungUp() && p->out.empty()) {
            if (p->LastReplyTaken(nowMs)) {
                p->Close();
                continue;
            }
            timeoutMs = std::min(timeoutMs, 10);
        }
        timeoutMs = p->MsToNextEvent(nowMs, timeoutMs);
        set.fds.push_back(
            {p->master, static_cast<short>(POLLIN | (p->out.empty() ? 0 : POLLOUT)), 0});
        set.ports.push_back(p.get());
    }
    return timeoutMs;
}

// Handles the signals that arrived; false when one asks to stop.
bool PtyServer::TakeSignals() {
    bool running = true;
    char sig = 0;
    while (read(g_signalPipe[0], &sig, 1) == 1) {
        if (sig != SIGUSR1) {
            running = false;
            continue;
        }
        for (auto& p : ports_)
            if (!p->closed && p->unit) p->unit->StartStandAlone(1);
    }
    return running;
}

void PtyServer::Serve() {
    if (!OpenSignalPipe()) return;
    const uint64_t startUs = MonotonicUs();
    uint64_t advancedMs = 0;
    std::vector<uint8_t> buf(4096);
    PollSet set;
    for (bool running = true; running;) {
        // Virtual time follows the wall clock in whole milliseconds.
        const uint64_t nowMs = (MonotonicUs() - startUs) / 1000;
        if (nowMs > advancedMs) {
            for (auto& p : ports_)
                if (!p->closed) p->device->Advance(static_cast<uint32_t>(nowMs - advancedMs));
            advancedMs = nowMs;
        }
        const int timeoutMs = PreparePoll(advancedMs, set);
        if (poll(set.fds.data(), set.fds.size(), timeoutMs) < 0 && errno != EINTR) break;
        if (set.fds[0].revents & POLLIN) running = TakeSignals();
        for (size_t k = 0; k < set.ports.size(); ++k)
            set.ports[k]->Service(set.fds[k + 1], buf);
    }
    CloseSignalPipe();
}

void PtyServer::Stop() {
    for (auto& p : ports_)
        if (!p->closed) p->Close();
}

}  // namespace kalmen::unitsim
