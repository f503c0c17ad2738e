// Fault switches, pacing, the unit's own switch parsing, re-entrant hosts and record files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "HostSide.h"
#include "unitsim/PtyServer.h"

namespace kalmen::unitsim::test {
namespace {

namespace fs = std::filesystem;

UnitConfig Switched(const char* switches) {
    UnitConfig cfg;
    std::string err;
    EXPECT_TRUE(ApplyUnitSwitches(switches, cfg, err)) << err;
    return cfg;
}

TEST(UnitSwitches, Parse) {
    UnitConfig c = Switched(
        "noreply=0x95,status=0x93:5/21,badcrc,badescape=0x9B,short=0x93:0x33,garbage=0x93/12,"
        "delay=250,chunk=3,hangup=4,autorun=2,name=Abc,version=V9");
    const FaultSet& f = c.faults;
    ASSERT_EQ(f.noReply.size(), 1u);
    EXPECT_EQ(f.noReply[0].command, 0x95);
    EXPECT_EQ(f.noReply[0].param, -1);
    ASSERT_EQ(f.status.size(), 1u);
    EXPECT_EQ(f.status[0].match.command, 0x93);
    EXPECT_EQ(f.status[0].match.param, 5);
    EXPECT_EQ(f.status[0].value, 21u);
    ASSERT_EQ(f.badCheck.size(), 1u);
    EXPECT_EQ(f.badCheck[0].command, -1);
    EXPECT_EQ(f.badEscape[0].command, 0x9B);
    EXPECT_EQ(f.shortFrame[0].param, 0x33);
    EXPECT_EQ(f.garbage[0].match.command, 0x93);
    EXPECT_EQ(f.garbage[0].value, 12u);
    EXPECT_EQ(f.delayMs[0].match.command, -1);
    EXPECT_EQ(f.delayMs[0].value, 250u);
    EXPECT_EQ(f.chunk, 3u);
    EXPECT_EQ(f.hangupAfter, 4u);
    EXPECT_EQ(c.autorun, 2u);
    EXPECT_EQ(c.IdentityText(), "Abc V9");

    for (const char* bad : {"frobnicate", "status=0x93:5", "status=0x93/300", "noreply=0x195",
                            "chunk", "delay=x", "noreply=0x95:", "hangup=-1"}) {
        UnitConfig u;
        std::string err;
        EXPECT_FALSE(ApplyUnitSwitches(bad, u, err)) << bad;
        EXPECT_FALSE(err.empty());
    }
}

TEST(UnitSwitches, ServerArguments) {
    ServerOptions o;
    std::string err;
    ASSERT_TRUE(ParseServerArgs(
        {"--units", "3", "--dir", "/tmp/x", "--pace", "--block-ms", "7", "--name", "N", "--version",
         "V", "--fault", "unit2:noreply=0x95", "--fault", "unit3:name=Q"},
        o, err))
        << err;
    ASSERT_EQ(o.perUnit.size(), 3u);
    EXPECT_TRUE(o.perUnit[0].pace.enabled);
    EXPECT_EQ(o.perUnit[0].pace.blockMs, 7u);
    EXPECT_EQ(o.perUnit[0].IdentityText(), "N V");
    EXPECT_TRUE(o.perUnit[0].faults.noReply.empty());
    EXPECT_EQ(o.perUnit[1].faults.noReply.at(0).command, 0x95);
    EXPECT_EQ(o.perUnit[2].IdentityText(), "Q V");

    const std::vector<std::vector<std::string>> bad = {
        {"--units", "2"},
        {"--units", "0", "--dir", "d"},
        {"--dir", "d", "--fault", "unit2:noreply"},
        {"--dir", "d", "--fault", "u1:noreply"},
        {"--dir", "d", "--fault", "unit1:bogus"},
        {"--dir", "d", "--speed"},
        {"--dir"},
    };
    for (const auto& args : bad) {
        ServerOptions x;
        std::string e;
        EXPECT_FALSE(ParseServerArgs(args, x, e)) << args.back();
        EXPECT_FALSE(e.empty());
    }
    EXPECT_EQ(PortListText("/run/u", 2),
              "; ports of the simulated programmer units\n[Connection]\nTOTDEV=2\n"
              "DEV1=/run/u/unit1\nDEV2=/run/u/unit2\n");
}

// A value each switch takes, by what it sets.
std::string Sample(const FaultSwitch& sw) {
    const std::string name = sw.name;
    if (std::holds_alternative<std::vector<PacketMatch> FaultSet::*>(sw.target))
        return name + "=0xB7";
    if (std::holds_alternative<std::vector<MatchValue> FaultSet::*>(sw.target))
        return name + "=0xB7/5";
    if (std::holds_alternative<std::string UnitConfig::*>(sw.target)) return name + "=Other";
    return name + "=3";
}

// Every switch of the table is understood as its syntax says and changes the unit's settings; a
// unit in boot mode takes exactly the switches marked for it and refuses the others by name.
TEST(UnitSwitches, TableDrivesParserAndBootMode) {
    for (const FaultSwitch& sw : FaultSwitches()) {
        SCOPED_TRACE(sw.name);
        UnitConfig cfg;
        std::string err;
        ASSERT_TRUE(ApplyUnitSwitches(Sample(sw), cfg, err)) << err;
        const FaultSet& f = cfg.faults;
        const size_t set = f.noReply.size() + f.status.size() + f.badCheck.size() +
                           f.badEscape.size() + f.shortFrame.size() + f.garbage.size() +
                           f.delayMs.size() + f.chunk + f.hangupAfter + cfg.autorun;
        EXPECT_TRUE(set != 0 || cfg.IdentityText() != UnitConfig{}.IdentityText());

        ServerOptions o;
        const bool taken = ParseServerArgs(
            {"--dir", "/tmp/x", "--boot", "1", "--fault", "unit1:" + Sample(sw)}, o, err);
        EXPECT_EQ(taken, sw.inBoot) << err;
        if (!sw.inBoot) {
            EXPECT_NE(err.find("boot mode"), std::string::npos) << err;
            EXPECT_NE(err.find(sw.name), std::string::npos) << err;
        }
    }
}

// The README's switch table lists the switches of the table in its order, each with its syntax,
// its help text and whether it acts in boot mode.
TEST(UnitSwitches, ReadmeListsEverySwitch) {
    std::ifstream in(fs::path(KALMEN_FIXTURES).parent_path().parent_path() / "README.md");
    ASSERT_TRUE(in) << "README.md";
    std::vector<std::string> rows;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "| switch | what it does | in boot mode |") {
            inTable = true;
            std::getline(in, line);  // the separator
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("| ", 0) != 0) break;
        rows.push_back(line);
    }
    std::vector<std::string> want;
    for (const FaultSwitch& sw : FaultSwitches())
        want.push_back("| `" + SwitchSyntax(sw) + "` | " + sw.help + " | " +
                       (sw.inBoot ? "yes" : "no") + " |");
    EXPECT_EQ(rows, want);
}

TEST(UnitFaults, SwitchesDoWhatTheySay) {
    TestChip c;
    const Bytes erase = ChipCmd(0x93, 3, c);
    const Bytes blank = ChipCmd(0x93, 5, c);
    const Bytes prog = ChipCmd(0x95, 0, c, Bytes(4096, 0x00));

    {  // no reply, nothing done
        Line line(Switched("noreply=0x95"));
        line.Send(prog);
        EXPECT_TRUE(line.rx.empty());
        EXPECT_EQ(line.Exchange(blank)[10], 6);
        line.Send(Bytes{});
        Line all(Switched("noreply"));
        all.SendIdentityQuery();
        all.Send(erase);
        EXPECT_TRUE(all.rx.empty());
    }
    {  // a status instead of the work
        Line line(Switched("status=0x93:3/44"));
        line.Exchange(prog);
        EXPECT_EQ(StatusOf(line.Exchange(erase)), 44);
        EXPECT_EQ(line.Exchange(blank)[10], 21);
    }
    {  // damaged replies
        Line crc(Switched("badcrc=0x93"));
        const Bytes r = crc.Exchange(erase);
        ASSERT_EQ(r.size(), 11u);
        EXPECT_FALSE(CheckWordOk(r));
        EXPECT_EQ(r[8], 6);
        EXPECT_TRUE(CheckWordOk(crc.Exchange(prog)));

        Line esc(Switched("badescape"));
        esc.Send(erase);
        auto d = esc.Take();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].result, kDecodeBad);

        Line shortF(Switched("short=0x93"));
        shortF.Send(erase);
        d = shortF.Take();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].result, kDecodeBad);
    }
    {  // noise ahead of the frame, which still decodes
        Line line(Switched("garbage=0x93/40"));
        line.Send(erase);
        ASSERT_GT(line.rx.size(), 40u);
        for (size_t i = 0; i < 40; ++i) {
            EXPECT_NE(line.rx[i], 0xC0);
            EXPECT_NE(line.rx[i], 0xDB);
        }
        EXPECT_EQ(line.rx[40], 0xC0);
        EXPECT_EQ(StatusOf(line.One()), 6);
    }
    {  // small pieces, one millisecond apart
        Line line(Switched("chunk=3"));
        line.SendIdentityQuery();
        EXPECT_EQ(line.reads, 1u);
        EXPECT_EQ(line.rx.size(), 3u);
        line.unit.Advance(100);
        EXPECT_GT(line.reads, 10u);
        const Bytes r = line.One();
        EXPECT_EQ(std::string(r.begin() + 26, r.begin() + 38), "Kalmen200Pic");
    }
    {  // held back
        Line line(Switched("delay=0x93/50"));
        line.Send(erase);
        line.unit.Advance(49);
        EXPECT_TRUE(line.rx.empty());
        line.unit.Advance(1);
        EXPECT_EQ(StatusOf(line.One()), 6);
    }
    {  // gone after two packets
        Line line(Switched("hangup=2"));
        int calls = 0;
        line.unit.OnHangup([&] { ++calls; });
        line.SendIdentityQuery();
        EXPECT_EQ(line.Take().size(), 1u);
        EXPECT_FALSE(line.unit.HungUp());
        EXPECT_EQ(StatusOf(line.Exchange(erase)), 6);
        EXPECT_TRUE(line.unit.HungUp());
        EXPECT_EQ(calls, 1);
        line.Take();
        line.Send(erase);
        line.unit.Advance(100);
        EXPECT_TRUE(line.rx.empty());
    }
}

// Paced, a block takes its wire time in, the flash time, and the reply's wire time out.
TEST(UnitPace, RepliesTakeWireAndFlashTime) {
    UnitConfig cfg;
    cfg.pace.enabled = true;
    cfg.pace.blockMs = 10;
    Line line(cfg);
    TestChip c;
    const Bytes pkt = ChipCmd(0x95, 0, c, Bytes(4096, 0x11));
    const size_t inBytes = Frame(pkt).size();
    const size_t outBytes = 2 + 11;  // a status reply needs no escapes here
    const uint64_t totalUs = inBytes * 11 + 10000 + outBytes * 11;
    line.Send(pkt);
    line.unit.Advance(static_cast<uint32_t>(totalUs / 1000));
    EXPECT_TRUE(line.rx.empty());
    line.unit.Advance(1);
    EXPECT_EQ(StatusOf(line.One()), 6);
    EXPECT_EQ(line.unit.Chip().Main()[0], 0x11);
}

// A host that writes its next packet from inside the unit's output gets served in order,
// without the two sides calling into each other ever deeper.
TEST(UnitPace, HostWritingFromTheSink) {
    SimUnit unit;
    TestChip c;
    c.flashSizeK = 512;
    int replies = 0, good = 0;
    uint16_t next = 0;
    Bytes rx;
    unit.Attach([&](std::span<const uint8_t> b) {
        rx.insert(rx.end(), b.begin(), b.end());
        if (rx.back() != 0xC0 || rx.size() < 3) return;
        ++replies;
        size_t len = rx.size(), decoded = 0;
        Bytes pkt(64);
        if (DecodeSlipFrame(rx, len, pkt, decoded) == kDecodeOk && decoded == 11 && pkt[8] == 6)
            ++good;
        rx.clear();
        if (next < 1024) {
            const Bytes f = Frame(ChipCmd(0x95, next, c, Bytes(4096, static_cast<uint8_t>(next))));
            next = static_cast<uint16_t>(next + 4);
            unit.Receive(f);
        }
    });
    unit.Receive(Frame(ChipCmd(0x93, 3, c)));
    EXPECT_EQ(replies, 257);
    EXPECT_EQ(good, 257);
    EXPECT_EQ(unit.Chip().Main()[1020 * 1024], static_cast<uint8_t>(1020));
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
Bytes ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(UnitRecord, FilesFollowWhatTheUnitHolds) {
    const fs::path dir =
        fs::temp_directory_path() / ("unitsim_record_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Line line;
    line.unit.SetRecorder(std::make_unique<Recorder>(dir.string()));
    TestChip c;
    c.flashSizeK = 4;
    c.eepDataCount = 8;
    const Bytes block(4096, 0x42);
    line.Exchange(ChipCmd(0x95, 4, c, block));
    Bytes prog = ReadBytes(dir / "chip/program.bin");
    ASSERT_EQ(prog.size(), 8192u);
    EXPECT_EQ(prog[4095], 0xFF);
    EXPECT_EQ(prog[4096], 0x42);
    line.Exchange(ChipCmd(0x99, 0x8000, c, Bytes(4096, 0x17)));
    EXPECT_EQ(ReadBytes(dir / "chip/eep.bin"), Bytes(8, 0x17));
    c.cfgWords[0] = 0x2F84;
    line.Exchange(ChipCmd(0x93, 0x35, c, Bytes(192)));
    EXPECT_NE(ReadText(dir / "chip/config.txt").find("words = 2F84 3FFF"), std::string::npos);
    line.Exchange(ChipCmd(0x93, 3, c));
    EXPECT_EQ(ReadBytes(dir / "chip/program.bin"), Bytes(8192, 0xFF));

    TestSettings s;
    s.chip = c;
    line.Exchange(s.Packet(5, Bytes(1024, 0x33)));
    EXPECT_NE(ReadText(dir / "download/settings.txt").find("ChipName = PIC16F1516"),
              std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "download/settings.bin"), s.Block());
    EXPECT_EQ(ReadBytes(dir / "download/eep.bin"), Bytes(1024, 0x33));
    line.Exchange(Packet(0x55, 4, c.family, 0, block));
    prog = ReadBytes(dir / "download/main.bin");
    ASSERT_EQ(prog.size(), 8192u);
    EXPECT_EQ(prog[4096], 0x42);
    EXPECT_EQ(prog[0], 0xFF);
    line.unit.StartStandAlone();
    line.unit.Advance(100);
    EXPECT_EQ(ReadBytes(dir / "chip/program.bin"), prog);
    EXPECT_NE(ReadText(dir / "download/runs.txt").find("OK = 1"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kalmen::unitsim::test
