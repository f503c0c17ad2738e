// The configuration dialogs against the facts fixtures of tests/configdlg/facts (device data
// written down per dialog line): each listed part is chosen as the chip button chooses it, its
// dialog opened through the dispatcher, and every item of every shown choice stored with OK; the
// bits each item stores must be a value of a setting the part has, and its text must not
// contradict that value's meaning. The registers are found in the state by loading marked
// object files through the product's reader, never through the dialogs' own tables.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FactsKnown.h"
#include "app/AppView.h"
#include "app/HdlCurCfgDP.h"
#include "app/KlxParsFilePIC.h"
#include "cfgsweep/DialogProbe.h"
#include "cfgsweep/Gputils.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "kit/NoControl.h"
#include "kit/TestKit.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Random.h"

namespace kalmen::facts {
namespace {

namespace fs = std::filesystem;
using sweep::Cell;
using sweep::CfgRegister;
using sweep::CfgSetting;
using sweep::Finding;
using sweep::Probe;
using sweep::RegValues;

// ---- The facts files ----

struct Value {
    uint32_t bits = 0;
    std::string name, meaning;
};

struct Setting {
    std::string name, reg;
    uint32_t mask = 0;
    std::vector<Value> values;
    bool numeric = false;  // a number line: every value of the mask is one
};

struct Register {
    std::string name;
    uint32_t address = 0;
};

struct Section {
    int line = 0;
    std::vector<std::string> parts;
    std::vector<Register> registers;
    std::vector<Setting> settings;
};

struct FactsFile {
    std::string name;  // the file's stem
    std::string source;
    std::vector<Section> sections;
    std::vector<std::string> errors;  // "file:line: what"
};

// PIC32 addresses are physical; a kernel-segment address names the same word.
uint32_t Physical(uint32_t address) {
    const uint32_t seg = address & 0xE0000000u;
    return seg == 0x80000000u || seg == 0xA0000000u ? address & 0x1FFFFFFFu : address;
}

bool ReadHex(const std::string& text, uint32_t& out) {
    if (text.empty()) return false;
    size_t at = 0;
    try {
        const unsigned long v = std::stoul(text, &at, 16);
        if (at != text.size() || v > 0xFFFFFFFFul) return false;
        out = static_cast<uint32_t>(v);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Reads a facts file line by line; each kind of line has its method.
class FactsParser {
  public:
    explicit FactsParser(const std::string& name) { f_.name = name; }

    FactsFile Parse(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            ++lineNo_;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Line(line);
        }
        CloseSection();
        if (f_.source.empty()) f_.errors.push_back(f_.name + ".facts: no source line");
        if (f_.sections.empty()) f_.errors.push_back(f_.name + ".facts: no parts line");
        return f_;
    }

  private:
    void Line(const std::string& line) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key.empty() || key.starts_with("#")) return;
        if (key == "source") {
            std::string rest;
            std::getline(words, rest);
            f_.source += rest;
        } else if (key == "parts") {
            Parts(words);
        } else if (key == "register") {
            RegisterLine(words);
        } else if (key == "setting") {
            SettingLine(words, false);
        } else if (key == "number") {
            SettingLine(words, true);
        } else if (key == "value") {
            ValueLine(words, line);
        } else if (key == "drop") {
            Drop(words);
        } else {
            Error("unknown line: " + key);
        }
    }

    void Parts(std::istringstream& words) {
        CloseSection();
        current_.parts.clear();
        current_.line = lineNo_;
        inSection_ = true;
        last_ = -1;
        for (std::string p; words >> p;)
            current_.parts.push_back(p);
        if (current_.parts.empty()) Error("parts names no part");
    }

    void RegisterLine(std::istringstream& words) {
        std::string reg, addr, extra;
        uint32_t a = 0;
        if (!(words >> reg >> addr) || (words >> extra) || !ReadHex(addr, a)) {
            Error("expected: register <NAME> <address, hex>");
            return;
        }
        const auto it = std::find_if(current_.registers.begin(), current_.registers.end(),
                                     [&](const Register& r) { return r.name == reg; });
        if (it != current_.registers.end())
            it->address = Physical(a);
        else
            current_.registers.push_back({reg, Physical(a)});
    }

    // A setting whose value lines follow, or a number, which takes every value of its mask.
    void SettingLine(std::istringstream& words, bool numeric) {
        std::string st, reg, mask, extra;
        uint32_t m = 0;
        last_ = -1;
        if (!(words >> st >> reg >> mask) || (words >> extra) || !ReadHex(mask, m) || m == 0) {
            Error(Format("expected: %s <NAME> <REGISTER> <mask, hex>",
                         numeric ? "number" : "setting"));
            return;
        }
        if (std::none_of(current_.registers.begin(), current_.registers.end(),
                         [&](const Register& r) { return r.name == reg; })) {
            Error("no register " + reg);
            return;
        }
        auto it = FindSetting(st);
        if (it == current_.settings.end()) {
            current_.settings.push_back({st, reg, m, {}, numeric});
            it = current_.settings.end() - 1;
        } else {
            *it = {st, reg, m, {}, numeric};
        }
        if (!numeric) last_ = static_cast<int>(it - current_.settings.begin());
    }

    void ValueLine(std::istringstream& words, const std::string& line) {
        std::string bits, vname;
        uint32_t b = 0;
        const size_t open = line.find('"'), close = line.rfind('"');
        if (!(words >> bits >> vname) || !ReadHex(bits, b) || vname.starts_with("\"") ||
            open == std::string::npos || close <= open ||
            line.find_first_not_of(" \t", close + 1) != std::string::npos) {
            Error("expected: value <bits, hex> <name> \"<meaning>\"");
            return;
        }
        if (last_ < 0) {
            Error("value without a setting before it");
            return;
        }
        Setting& st = current_.settings[static_cast<size_t>(last_)];
        if (b & ~st.mask) {
            Error(Format("value 0x%x lies outside the mask 0x%x of %s", b, st.mask, st.name));
            return;
        }
        if (std::any_of(st.values.begin(), st.values.end(),
                        [&](const Value& v) { return v.bits == b; })) {
            Error(Format("value 0x%x of %s listed twice", b, st.name));
            return;
        }
        st.values.push_back({b, vname, line.substr(open + 1, close - open - 1)});
    }

    void Drop(std::istringstream& words) {
        std::string st;
        words >> st;
        const auto it = FindSetting(st);
        if (it == current_.settings.end()) {
            Error("no setting " + st + " to drop");
            return;
        }
        current_.settings.erase(it);
        last_ = -1;
    }

    std::vector<Setting>::iterator FindSetting(const std::string& n) {
        return std::find_if(current_.settings.begin(), current_.settings.end(),
                            [&](const Setting& s) { return s.name == n; });
    }

    void CloseSection() {
        for (const Setting& s : current_.settings)
            if (s.values.empty() && !s.numeric)
                f_.errors.push_back(Format("%s.facts:%d: setting %s lists no value", f_.name,
                                           current_.line, s.name));
        if (inSection_) f_.sections.push_back(current_);
    }

    void Error(const std::string& what) {
        f_.errors.push_back(Format("%s.facts:%d: %s", f_.name, lineNo_, what));
    }

    FactsFile f_;
    Section current_;
    bool inSection_ = false;
    int last_ = -1;  // the setting the value lines belong to
    int lineNo_ = 0;
};

FactsFile ParseFacts(const std::string& name, const std::string& text) {
    return FactsParser(name).Parse(text);
}

std::vector<std::string> FactsNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(KALMEN_FACTS_DIR))
        if (e.path().extension() == ".facts") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

FactsFile LoadFacts(const std::string& name) {
    std::ifstream in(fs::path(KALMEN_FACTS_DIR) / (name + ".facts"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseFacts(name, ss.str());
}

// The section's settings by register, as the dialog checks read them.
std::vector<CfgRegister> Registers(const Section& sec) {
    std::vector<CfgRegister> out;
    for (const Register& r : sec.registers) {
        CfgRegister reg{r.address, {}, 0};
        for (const Setting& st : sec.settings) {
            if (st.reg != r.name) continue;
            CfgSetting c{st.name, {}, st.mask, {}, {}, st.numeric};
            for (const Value& v : st.values) {
                c.values.emplace_back(v.name, v.bits);
                c.descriptions.push_back(v.meaning);
            }
            reg.implemented |= st.mask;
            reg.settings.push_back(std::move(c));
        }
        out.push_back(std::move(reg));
    }
    return out;
}

// ---- Where the state keeps a register ----

// An Intel HEX text of the given bytes.
std::string HexText(const std::map<uint32_t, uint8_t>& bytes) {
    std::string out;
    uint32_t upper = 0xFFFFFFFFu;
    auto record = [&](uint32_t addr, uint8_t type, const std::vector<uint8_t>& data) {
        uint32_t sum =
            static_cast<uint32_t>(data.size()) + ((addr >> 8) & 0xFF) + (addr & 0xFF) + type;
        out += Format(":%0.2X%0.4X%0.2X", static_cast<int>(data.size()), addr & 0xFFFF, type);
        for (uint8_t b : data) {
            out += Format("%0.2X", b);
            sum += b;
        }
        out += Format("%0.2X\n", (0x100 - (sum & 0xFF)) & 0xFF);
    };
    for (auto it = bytes.begin(); it != bytes.end();) {
        const uint32_t addr = it->first;
        if ((addr >> 16) != upper) {
            upper = addr >> 16;
            record(0, 4, {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)});
        }
        std::vector<uint8_t> data;
        uint32_t next = addr;
        while (it != bytes.end() && it->first == next && data.size() < 16 &&
               (next >> 16) == upper) {
            data.push_back(it->second);
            ++next;
            ++it;
        }
        record(addr, 0, data);
    }
    out += ":00000001FF\n";
    return out;
}

// The register's bytes in an object file, as each family's files lay them out: a PIC10/12/16
// word at twice its word address, a PIC18 byte at its address, a PIC24/dsPIC word at twice its
// program address (three bytes and a zero), a PIC32 word at its physical address.
std::map<uint32_t, uint8_t> FileBytes(const State& s, uint32_t address, uint32_t value) {
    std::map<uint32_t, uint8_t> b;
    auto put = [&](uint32_t at, int n, uint32_t v) {
        for (int i = 0; i < n; ++i)
            b[at + static_cast<uint32_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    if (IsPic18(s.ChipFamily)) {
        put(address, 1, value);
    } else if (IsPic32(s.ChipFamily)) {
        put(address, 4, value);
    } else if (IsPic24(s.ChipFamily)) {
        put(2 * address, 3, value);
        b[2 * address + 3] = 0;
    } else {
        put(2 * address, 2, value);
    }
    return b;
}

// The regions of the configuration snapshot a register may lie in: the words, the two extension
// banks and the configuration area.
struct Region {
    size_t from, to;
};
constexpr Region kRegions[] = {{0, 16}, {16, 24}, {24, 32}, {32, 32 + kCfgAreaSize}};

using sweep::CellValue;
using sweep::CfgSnapshot;

// Loads an object file of the bytes through the product's reader, as the Load command does.
// Empty when the reader took it, else what it said.
std::string LoadBytes(State& s, const std::map<uint32_t, uint8_t>& bytes, const fs::path& dir) {
    const fs::path path = dir / "marked.hex";
    std::ofstream(path, std::ios::binary) << HexText(bytes);
    kit::NullAppView view;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{3};
    AppCtx c{s, view, box, files, rng};
    LoadObjectPath(c, path.string());
    if (!box.shown.empty()) return "the reader said \"" + box.shown.front().text + "\"";
    return {};
}

class TempFolder {
  public:
    TempFolder() {
        std::string t = (fs::temp_directory_path() / "kalmen-facts-XXXXXX").string();
        if (mkdtemp(t.data())) path_ = t;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Where the chosen part's state keeps each register: the cell whose bits follow two files that
// give the register's setting bits opposite values. Registers no cell follows are named in
// `missing`.
std::map<uint32_t, Cell> Locate(size_t entry, const std::vector<CfgRegister>& regs,
                                std::string& missing) {
    std::map<uint32_t, Cell> cells;
    TempFolder dir;
    State s;
    MemoryFormControls ui = kit::MainWindowControls();
    kit::ChooseEntry(s, entry, ui);
    const int width = IsPic18(s.ChipFamily) ? 1 : IsPic32(s.ChipFamily) ? 4 : 2;
    for (const CfgRegister& reg : regs) {
        const uint32_t m = reg.implemented;
        const uint32_t p1 = m & 0x5A5A5A5Au, p2 = m & ~0x5A5A5A5Au;
        std::vector<uint8_t> snaps[2];
        std::string complaint;
        for (int k = 0; k < 2 && complaint.empty(); ++k) {
            complaint =
                LoadBytes(s, FileBytes(s, reg.address, k == 0 ? p1 | ~m : p2 | ~m), dir.path());
            snaps[k] = CfgSnapshot(s);
        }
        std::vector<Cell> found;
        for (const Region& r : kRegions)
            for (size_t o = r.from; o + static_cast<size_t>(width) <= r.to; ++o) {
                const Cell c{o, width};
                if ((CellValue(snaps[0], c) & m) == p1 && (CellValue(snaps[1], c) & m) == p2)
                    found.push_back(c);
            }
        if (found.empty())
            missing += Format(" 0x%x (bits 0x%x)%s", reg.address, m,
                              complaint.empty() ? std::string() : ": " + complaint);
        else
            cells[reg.address] = found.front();
    }
    return cells;
}

// ---- The runner ----

class FactsTest : public ::testing::TestWithParam<std::string> {};

TEST(FactsFilesTest, EveryFileReadsWithoutError) {
    std::string errors;
    for (const std::string& name : FactsNames())
        for (const std::string& e : LoadFacts(name).errors)
            errors += "\n" + e;
    EXPECT_TRUE(errors.empty()) << errors;
}

TEST_P(FactsTest, EveryChoiceStoresAListedValueItsTextDoesNotContradict) {
    const FactsFile f = LoadFacts(GetParam());
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();
    std::set<std::string> probed;
    // Parts alike in dialog and registers are probed once; each takes its first one's coverage.
    std::map<std::string, std::vector<kit::SettingCover>> bySignature;
    kit::PartCovers covers;
    std::vector<Finding> findings;
    std::string problems;
    int controls = 0;
    for (size_t si = 0; si < f.sections.size(); ++si) {
        const Section& sec = f.sections[si];
        const std::vector<CfgRegister> regs = Registers(sec);
        for (const std::string& name : sec.parts) {
            const auto entry = catalog::FindEntry(name);
            if (!entry) {
                problems += Format("\n%s: no such catalogue part", name);
                continue;
            }
            std::string missing;
            const std::map<uint32_t, Cell> cells = Locate(*entry, regs, missing);
            if (!missing.empty()) problems += Format("\n%s: not in the state:%s", name, missing);
            std::vector<Cell> held;
            held.reserve(cells.size());
            for (const auto& [addr, cell] : cells)
                held.push_back(cell);
            sweep::DialogProbe d(*entry, [&cells, &held](const State& s) {
                const std::vector<uint8_t> snap = CfgSnapshot(s);
                RegValues v;
                for (const auto& [addr, cell] : cells)
                    v[addr] = CellValue(snap, cell);
                v[sweep::kOutside] = sweep::FoldOutside(snap, held);
                return v;
            });
            std::string sig = d.Signature();
            if (sig.empty()) {
                problems += Format("\n%s: the dispatcher opens no dialog", name);
                continue;
            }
            sig += Format("|section %d|", static_cast<int>(si)) +
                   (name.find("LF") != std::string::npos ? "LF" : "F");
            for (const auto& [addr, cell] : cells)
                sig += Format("|%x@%d", addr, static_cast<int>(cell.offset));
            if (const auto it = bySignature.find(sig); it != bySignature.end()) {
                covers[name] = it->second;
                continue;
            }
            std::string form;
            const std::vector<Probe> probes = d.Run(form);
            probed.insert(name);
            controls += static_cast<int>(probes.size());
            for (Finding& x : sweep::CheckBits(name, form, regs, probes))
                findings.push_back(std::move(x));
            for (Finding& x : sweep::CheckMeanings(name, form, regs, probes))
                findings.push_back(std::move(x));
            covers[name] = bySignature[sig] = sweep::CoversOf(regs, probes);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems;
    const std::string against = sweep::AgainstKnown(findings, KnownRows(), probed);
    EXPECT_TRUE(against.empty()) << against;
    const std::string uncovered = kit::AgainstNoControl(covers);
    EXPECT_TRUE(uncovered.empty()) << uncovered;
    EXPECT_GT(probed.size(), 0u);
    RecordProperty("parts", static_cast<int>(probed.size()));
    RecordProperty("controls", controls);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FactsTest);
INSTANTIATE_TEST_SUITE_P(EveryFixture, FactsTest, ::testing::ValuesIn(FactsNames()),
                         [](const auto& param_info) { return param_info.param; });

// Catalogue parts with a dialog and no device data behind a fixture, one line of parts per row
// under its dialog's form, with what was searched; a part that gains a fixture fails here until
// its row goes. A line of parts spans several literals on purpose.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
constexpr std::string_view kPendingParts[] = {
    // TFormCfg33EPxxGSxx. Searched: compiler device headers and linker scripts of any GS70x/GS80x
    // part (p33EP128GS808.h, p33EP64GS708.gld and their names), assembler include files,
    // generated configuration files (they give one value of each setting, no bits) and device
    // packs; the compiler trees found end with the GS50x and GS20x parts.
    "dsPIC33EP64GS708 dsPIC33EP64GS804 dsPIC33EP64GS805 dsPIC33EP64GS806 dsPIC33EP64GS808 "
    "dsPIC33EP128GS702 dsPIC33EP128GS704 dsPIC33EP128GS705 dsPIC33EP128GS706 dsPIC33EP128GS708 "
    "dsPIC33EP128GS804 dsPIC33EP128GS805 dsPIC33EP128GS806 dsPIC33EP128GS808",
    // TFormCfgP32MXxx. The compiler's part support (headers, linker scripts, configuration data)
    // and device-ID tables list no such part; the line has the 430F064H and 430F064L.
    "PIC32MX430F032L",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

// Every catalogue part with a dialog has device data behind its checks: gputils' processor
// header for an 8-bit part gputils knows (the sweep of tests/cfgsweep), else a facts fixture.
TEST(FactsCoverageTest, EveryPartWithADialogHasDeviceData) {
    ASSERT_FALSE(sweep::AssemblerPath().empty())
        << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = sweep::KnownProcessors();
    std::set<std::string> inFacts;
    for (const std::string& name : FactsNames())
        for (const Section& sec : LoadFacts(name).sections)
            inFacts.insert(sec.parts.begin(), sec.parts.end());
    std::set<std::string> pending;
    for (std::string_view row : kPendingParts) {
        std::istringstream in{std::string(row)};
        for (std::string p; in >> p;)
            pending.insert(p);
    }
    std::string missing, stale;
    std::set<std::string> seen;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        State s;
        MemoryFormControls ui = kit::MainWindowControls();
        kit::ChooseEntry(s, i, ui);
        if (!seen.insert(s.ChipName).second) continue;
        const cfgdlg::DispatchRow* row = cfgdlg::FindDispatchRow(s);
        if (!row || !row->table) continue;
        const bool swept = Is8Bit(s.ChipFamily) && sweep::ProcessorOf(s.ChipName, known);
        const bool covered = swept || inFacts.count(s.ChipName) != 0;
        if (!covered && !pending.count(s.ChipName))
            missing += Format(" %s (%s)", s.ChipName, std::string(row->form));
        if (covered && pending.count(s.ChipName)) stale += " " + s.ChipName;
    }
    EXPECT_TRUE(missing.empty()) << "parts with a dialog and no device data:" << missing;
    EXPECT_TRUE(stale.empty()) << "pending parts that have device data now:" << stale;
}

// The reader itself: what it takes and what it refuses, with the line it names.
TEST(FactsFilesTest, ParseInheritsReplacesDropsAndNamesBadLines) {
    const std::string text =
        "# a comment\n"
        "source gputils 1.4.0 p16f870.inc\n"
        "parts PIC16F870 PIC16F871\n"
        "register CONFIG 0x2007\n"
        "setting FOSC CONFIG 0x3\n"
        "value 0x0 LP \"LP oscillator\"\n"
        "value 0x3 EXTRC \"RC oscillator\"\n"
        "setting CP CONFIG 0x3030\n"
        "value 0x0 ALL \"All memory code protected\"\n"
        "parts PIC16F872\n"
        "setting CP CONFIG 0x3030\n"
        "value 0x3030 OFF \"Code protection off\"\n"
        "drop FOSC\n"
        "number USERID CONFIG 0x0F00\n";
    const FactsFile f = ParseFacts("t", text);
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();
    ASSERT_EQ(f.sections.size(), 2u);
    EXPECT_EQ(f.sections[0].parts, (std::vector<std::string>{"PIC16F870", "PIC16F871"}));
    ASSERT_EQ(f.sections[0].settings.size(), 2u);
    EXPECT_EQ(f.sections[0].settings[0].values[1].meaning, "RC oscillator");
    ASSERT_EQ(f.sections[1].settings.size(), 2u);
    EXPECT_EQ(f.sections[1].settings[0].name, "CP");
    EXPECT_EQ(f.sections[1].settings[0].values.front().name, "OFF");
    EXPECT_TRUE(f.sections[1].settings[1].numeric);
    EXPECT_TRUE(f.sections[1].settings[1].values.empty());
    EXPECT_EQ(f.sections[1].registers.front().address, 0x2007u);

    const std::pair<const char*, const char*> bad[] = {
        {"source s\nparts P\nregister C 0x300000\nsetting A C 0x3\nvalue 0x4 X \"x\"\n",
         "t.facts:5: value 0x4 lies outside"},
        {"source s\nparts P\nsetting A C 0x3\n", "t.facts:3: no register C"},
        {"source s\nparts P\nregister C 0x300000\nsetting A C 0x3\nvalue 0x1 X x\n",
         "t.facts:5: expected: value"},
        {"source s\nparts P\nregister C zz\n", "t.facts:3: expected: register"},
        {"source s\nparts P\nregister C 0x300000\nnumber N C 0x1\nvalue 0x1 X \"a\"\n",
         "t.facts:5: value without a setting"},
        {"source s\nparts P\nregister C 0x300000\nsetting A C 0x1\nvalue 0x1 X \"a\"\n"
         "value 0x1 Y \"b\"\n",
         "t.facts:6: value 0x1 of A listed twice"},
        {"source s\nparts P\ndrop A\n", "t.facts:3: no setting A to drop"},
        {"source s\nparts P\nfrobnicate\n", "t.facts:3: unknown line"},
        {"source s\nparts P\nregister C 0x300000\nsetting A C 0x1\n",
         "t.facts:2: setting A lists no value"},
    };
    for (const auto& [input, want] : bad) {
        const FactsFile b = ParseFacts("t", input);
        ASSERT_FALSE(b.errors.empty()) << input;
        EXPECT_NE(b.errors.front().find(want), std::string::npos) << b.errors.front();
    }
    EXPECT_EQ(ParseFacts("t", "source s\nparts P\nregister D 0xBFC02FF0\n")
                  .sections.front()
                  .registers.front()
                  .address,
              0x1FC02FF0u);
}

TEST(FactsFilesTest, MarkedFilesCarryExtendedAddressesAndChecksums) {
    // A PIC18 configuration byte lies above 64 KB: an extended linear address record first.
    const std::map<uint32_t, uint8_t> bytes = {{0x300000, 0x12}, {0x300001, 0x34}, {0x10, 0xAB}};
    EXPECT_EQ(HexText(bytes),
              ":020000040000FA\n:01001000AB44\n:020000040030CA\n:020000001234B8\n:00000001FF\n");
}

TEST(FactsFilesTest, KnownRowsExpectTheirFindingsAndFailWhenStale) {
    const sweep::KnownFinding rows[] = {
        {"TForm", sweep::Fault::Meaning, "ComA ComB", "P1 P2", "2"},
        {"TForm", sweep::Fault::Label, "ComC", "P3"},
    };
    auto finding = [](std::string part, std::string control, sweep::Fault fault, int32_t item) {
        return Finding{std::move(part), "TForm", std::move(control), 0, 0, fault, "x", item};
    };
    // Listed: control, part, fault and item all match; the row of P3 is not probed, so not stale.
    EXPECT_EQ(sweep::AgainstKnown({finding("P1", "ComB", sweep::Fault::Meaning, 2)}, rows, {"P1"}),
              "");
    // Another item, another fault, or a part the row does not name is a fresh finding.
    for (const Finding& f : {finding("P1", "ComB", sweep::Fault::Meaning, 1),
                             finding("P1", "ComB", sweep::Fault::Label, sweep::kAnyItem),
                             finding("P9", "ComA", sweep::Fault::Meaning, 2)})
        EXPECT_NE(sweep::AgainstKnown({f, finding("P1", "ComA", sweep::Fault::Meaning, 2)}, rows,
                                      {"P1", "P9"})
                      .find("part|form|control"),
                  std::string::npos)
            << f.part << " " << f.control;
    // A row whose part was probed and showed nothing is stale.
    EXPECT_NE(sweep::AgainstKnown({}, rows, {"P3"}).find("no longer found: TForm Label ComC"),
              std::string::npos);
}

}  // namespace
}  // namespace kalmen::facts
