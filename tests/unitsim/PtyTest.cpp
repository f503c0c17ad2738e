// The unitsim program as a second process, spoken to over its ptys.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostSide.h"
#include "kit/Process.h"
#include "unitsim/PtyServer.h"

namespace kalmen::unitsim::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using kit::Unitsim;

// Generous bounds for a loaded machine; they only stop a hung test, they measure nothing.
constexpr auto kPatience = std::chrono::seconds(20);

int OpenPort(const fs::path& link) {
    const int fd = open(link.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) return fd;
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    return fd;
}

// The host's reading end of one port: frames cut from what arrived, in order.
struct PortReader {
    int fd;
    Bytes rx;

    // The next complete frame, decoded; false on time-out, end of the line or a bad frame.
    bool Next(Bytes& packet) {
        const auto end = Clock::now() + kPatience;
        while (Clock::now() < end) {
            size_t start = 0;
            while (start < rx.size() && rx[start] != 0xC0)
                ++start;
            size_t stop = start + 1;
            while (stop < rx.size() && (rx[stop] != 0xC0 || stop == start + 1))
                ++stop;
            if (stop < rx.size()) {
                Bytes frame(rx.begin() + static_cast<long>(start),
                            rx.begin() + static_cast<long>(stop) + 1);
                rx.erase(rx.begin(), rx.begin() + static_cast<long>(stop) + 1);
                size_t len = frame.size(), decoded = 0;
                packet.assign(8192, 0);
                if (DecodeSlipFrame(frame, len, packet, decoded) != kDecodeOk) return false;
                packet.resize(decoded);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) > 0) {
                uint8_t b[4096];
                const ssize_t n = read(fd, b, sizeof b);
                if (n <= 0) return false;
                rx.insert(rx.end(), b, b + n);
            }
        }
        return false;
    }
};

bool ReadReply(int fd, Bytes& packet) {
    PortReader r{fd, {}};
    return r.Next(packet);
}

bool Write(int fd, const Bytes& bytes) {
    return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

bool WaitGone(const fs::path& p) {
    const auto end = Clock::now() + kPatience;
    std::error_code ec;
    while (Clock::now() < end) {
        if (!fs::is_symlink(p, ec)) return true;
        usleep(20000);
    }
    return false;
}

TEST(UnitsimProgram, ServesUnitsOverPtys) {
    const fs::path dir = fs::temp_directory_path() / ("unitsim_pty_" + std::to_string(getpid()));
    fs::remove_all(dir);
    Unitsim proc(UNITSIM_EXE, 2, dir, dir / "rec", {"--fault", "unit2:hangup=1,version=V7.1"});
    ASSERT_TRUE(proc.Running());
    ASSERT_EQ(proc.PortLines().size(), 2u);
    const std::string l1 = proc.PortLines()[0], l2 = proc.PortLines()[1];
    ASSERT_EQ(l1.rfind("unit1 /dev/pts/", 0), 0u) << l1;
    ASSERT_EQ(l2.rfind("unit2 /dev/pts/", 0), 0u) << l2;
    EXPECT_EQ(l1.substr(l1.rfind(' ') + 1), (dir / "unit1").string());

    std::ifstream ini(dir / "ConfigKlg.ini");
    std::stringstream text;
    text << ini.rdbuf();
    EXPECT_EQ(text.str(), PortListText(dir.string(), 2));

    const int u1 = OpenPort(dir / "unit1");
    ASSERT_GE(u1, 0);
    ASSERT_TRUE(Write(u1, Bytes{0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF}));
    Bytes r;
    ASSERT_TRUE(ReadReply(u1, r));
    ASSERT_GE(r.size(), 30u);
    EXPECT_EQ(std::string(r.begin() + 26, r.begin() + 26 + r[3] + 1), "Kalmen200Pic V3.0");

    TestChip c;
    c.flashSizeK = 2;
    const Bytes block(4096, 0x5C);
    ASSERT_TRUE(Write(u1, Frame(ChipCmd(0x95, 0, c, block))));
    ASSERT_TRUE(ReadReply(u1, r));
    EXPECT_EQ(StatusOf(r), 6);
    ASSERT_TRUE(Write(u1, Frame(ChipCmd(0x9B, 0, c, Bytes(32)))));
    ASSERT_TRUE(ReadReply(u1, r));
    ASSERT_EQ(r.size(), 4106u);
    EXPECT_EQ(Bytes(r.begin() + 8, r.end() - 2), block);
    std::ifstream rec(dir / "rec/unit1/chip/program.bin", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(rec), {}), block);

    // Unit 2 answers one packet, then its line goes away with its link.
    const int u2 = OpenPort(dir / "unit2");
    ASSERT_GE(u2, 0);
    ASSERT_TRUE(Write(u2, Bytes{0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(ReadReply(u2, r));
    EXPECT_EQ(std::string(r.begin() + 26, r.begin() + 26 + r[3] + 1), "Kalmen200Pic V7.1");
    EXPECT_TRUE(WaitGone(dir / "unit2"));
    EXPECT_FALSE(ReadReply(u2, r));
    close(u2);

    EXPECT_EQ(proc.Stop(SIGTERM), 0);
    EXPECT_FALSE(fs::is_symlink(dir / "unit1"));
    close(u1);
    fs::remove_all(dir);
}

// A download over the pty, then SIGUSR1: the unit runs stand-alone and reports its phases.
TEST(UnitsimProgram, SignalStartsAStandAloneRun) {
    const fs::path dir = fs::temp_directory_path() / ("unitsim_run_" + std::to_string(getpid()));
    fs::remove_all(dir);
    Unitsim proc(UNITSIM_EXE, 1, dir);
    ASSERT_TRUE(proc.Running());
    const int fd = OpenPort(dir / "unit1");
    ASSERT_GE(fd, 0);
    PortReader port{fd, {}};
    TestSettings s;
    s.chip.flashSizeK = 2;
    Bytes r;
    ASSERT_TRUE(Write(fd, Frame(s.Packet(0x1357, {}))));
    ASSERT_TRUE(port.Next(r));
    EXPECT_EQ(StatusOf(r), 6);
    ASSERT_TRUE(Write(fd, Frame(Packet(0x55, 0, s.chip.family, 0, Bytes(4096, 0x66)))));
    ASSERT_TRUE(port.Next(r));
    EXPECT_EQ(StatusOf(r), 6);
    proc.Proc().Signal(SIGUSR1);
    std::vector<uint8_t> phases;
    while (phases.empty() || phases.back() < 0xF0) {
        ASSERT_TRUE(port.Next(r));
        ASSERT_EQ(r.size(), 8u);
        ASSERT_EQ(r[0], 0xFD);
        phases.push_back(r[1]);
    }
    EXPECT_EQ(phases, (std::vector<uint8_t>{0x10, 0x30, 0x40, 0x40, 0x70, 0xA0, 0xF0}));
    EXPECT_EQ(r[2], 6);
    EXPECT_EQ(proc.Stop(SIGINT), 0);
    close(fd);
    fs::remove_all(dir);
}

TEST(UnitsimProgram, RefusesBadArguments) {
    Unitsim proc(UNITSIM_EXE, {"--units", "2"}, 2);
    ASSERT_TRUE(proc.Proc().Running());
    EXPECT_FALSE(proc.Running());
    EXPECT_TRUE(proc.PortLines().empty());
    EXPECT_EQ(proc.Proc().Wait(), 2);
}

// --help prints every option and fault switch to standard output and serves nothing; a switch
// that the boot mode cannot obey is refused for a unit in boot mode.
TEST(UnitsimProgram, HelpListsEveryOptionAndSwitch) {
    FILE* out = popen(UNITSIM_EXE " --help", "r");
    ASSERT_NE(out, nullptr);
    std::string help;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;)
        help.append(buf, n);
    const int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const char* word :
         {"--units N",   "--dir DIR",      "--record DIR2", "--pace",         "--block-ms MS",
          "--name TEXT", "--version TEXT", "--boot K",      "--fault unitK:", "--help",
          "noreply",     "status=",        "badcrc",        "badescape",      "short",
          "garbage=",    "delay=",         "chunk=",        "hangup=",        "autorun=",
          "name=TEXT",   "version=TEXT",   "[boot]",        "SIGUSR1"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    for (const FaultSwitch& sw : FaultSwitches())
        EXPECT_NE(help.find("\n  " + SwitchSyntax(sw) + "  "), std::string::npos) << sw.name;

    for (const char* sw : {"delay=0xB7/100", "autorun=1", "name=Other"}) {
        ServerOptions o;
        std::string err;
        EXPECT_FALSE(ParseServerArgs(
            {"--dir", "/tmp/x", "--boot", "1", "--fault", std::string("unit1:") + sw}, o, err))
            << sw;
        EXPECT_NE(err.find("boot mode"), std::string::npos) << err;
    }
    ServerOptions o;
    std::string err;
    ASSERT_TRUE(ParseServerArgs({"--dir", "/tmp/x", "--boot", "1", "--fault",
                                 "unit1:noreply=0xB7:0x2400,status=0xBA/96,badcrc,hangup=3"},
                                o, err))
        << err;
    EXPECT_EQ(o.perUnit[0].faults.hangupAfter, 3u);
}

}  // namespace
}  // namespace kalmen::unitsim::test
