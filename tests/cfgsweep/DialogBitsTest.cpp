// Each 8-bit configuration dialog as a black box against gputils' part descriptions: every item of
// every choice the operator can make is picked on a fresh chip choice and stored with OK; the bits
// that differ across a control's items must be implemented bits, make up whole settings (or, with
// the other controls that share a setting, exactly that setting), and hold values the setting has.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Gputils.h"
#include "SweepParts.h"
#include "SweepRig.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "platform/Format.h"

namespace kalmen::sweep {
namespace {

using cfgdlg::ConfigModel;
using cfgdlg::DispatchRow;
using cfgdlg::Kind;

// The register's value as the state keeps it after a load or a dialog's OK.
std::optional<uint32_t> StateValue(const State& s, const AsmPart& part, const CfgRegister& reg) {
    const WordSlot slot = SlotOf(part, reg);
    if (slot.index < 0 || static_cast<size_t>(slot.index) >= s.CfgWords.size()) return std::nullopt;
    const uint32_t w = s.CfgWords[static_cast<size_t>(slot.index)];
    return part.byteRegisters ? (w >> slot.shift) & 0xFFu : w;
}

// Registers by address, as the state holds them.
using RegValues = std::map<uint32_t, uint32_t>;

RegValues StateValues(const State& s, const AsmPart& part) {
    RegValues v;
    for (const CfgRegister& reg : part.registers)
        if (const auto x = StateValue(s, part, reg)) v[reg.address] = *x;
    return v;
}

// A file the assembler made, loaded through the product's reader: the state must hold each
// register where StateValue looks for it. Empty when it does, else what differs.
std::string CheckPlacement(const CatalogPart& cp, const AsmPart& part, const TempDir& dir,
                           State& s) {
    std::string faults;
    const std::vector<std::string> sources = SweepSources(part);
    for (size_t k = 0; k < std::min<size_t>(sources.size(), 2); ++k) {
        std::string hex =
            Assemble(part.processor, sources[k], dir.path(), part.processor + std::to_string(k));
        if (hex.starts_with("error: ")) return hex;
        MemoryFormControls ui = kit::MainWindowControls();
        kit::ChooseEntry(s, cp.entry, ui);
        if (std::string complaint = LoadFile(s, hex); !complaint.empty()) return complaint;
        const auto bytes = ReadHexBytes(ReadText(hex));
        for (const CfgRegister& reg : part.registers) {
            const auto fileValue = FileValue(part, reg, bytes);
            if (!fileValue) continue;
            const uint32_t file = *fileValue;
            const auto held = StateValue(s, part, reg);
            if (!held || ((*held ^ file) & reg.implemented))
                faults += Format(" 0x%x: file 0x%0.4x, state 0x%0.4x;", reg.address, file,
                                 held.value_or(0xFFFFFFFFu));
        }
    }
    return faults;
}

// What one control does: the registers each of its items leaves after OK.
struct Probe {
    std::string control;
    std::vector<int32_t> values;  // the items' table values (kNoValue: stores no value)
    std::vector<std::string> texts;
    std::vector<std::string> meanings;  // the texts after their bits
    std::vector<RegValues> stored;
    RegValues span;  // bits that differ across the items, by register
};

// What a finding says of a control.
enum class Fault : uint8_t {
    NotImplemented,  // its bits include bits no setting of the register has
    NoEffect,        // its items all store the same registers
    PartOfSetting,   // it covers part of a setting, and no other control the rest
    NotAValue,       // an item stores a value the setting does not list
};

constexpr std::string_view kFaultNames[] = {"NotImplemented", "NoEffect", "PartOfSetting",
                                            "NotAValue"};

struct Finding {
    std::string part, form, control;
    uint32_t reg = 0;
    uint32_t span = 0;
    Fault fault = Fault::NotImplemented;
    std::string what;
};

// An item's text without the bits it begins with ("1011 = RC" -> "RC").
std::string MeaningOf(const std::string& text) {
    const size_t at = text.find_first_not_of("01x");
    if (at == 0 || at == std::string::npos) return text;
    const size_t from = text.find_first_not_of(" =:", at);
    return from == std::string::npos ? std::string() : text.substr(from);
}

std::string SettingText(const CfgSetting& st) {
    return Format("%s 0x%0.4x", st.name, st.bits);
}

class DialogBits {
  public:
    DialogBits(const CatalogPart& cp, const AsmPart& part) : cp_(cp), part_(part) {}

    // Opens the dialog on a fresh chip choice; nullptr when the dispatcher opens none.
    std::unique_ptr<ConfigModel> Open() {
        kit::ChooseEntry(s_, cp_.entry, ui_);
        const DispatchRow* row = cfgdlg::FindDispatchRow(s_);
        if (!row || !row->table) return nullptr;
        auto m = std::make_unique<ConfigModel>(*row->table, s_);
        m->Load();
        return m;
    }

    // What decides the outcome: the dialog, its controls as shown, the words and masks it opens
    // on, and the part's settings. Parts alike in all of these are probed once.
    std::string Signature() {
        const auto m = Open();
        if (!m) return {};
        std::string sig(m->Table().formClass);
        for (const std::string& name : m->Controls()) {
            const cfgdlg::ControlState& c = m->Control(name);
            sig += Format("|%s %d%d %d", name, c.visible ? 1 : 0, c.enabled ? 1 : 0,
                          static_cast<int>(c.field->items.size()));
        }
        for (size_t i = 0; i < s_.CfgWords.size(); ++i)
            sig += Format("|%0.4x/%0.4x", s_.CfgWords[i], s_.CfgMask[i]);
        for (const CfgRegister& reg : part_.registers) {
            sig += Format("|@%x", reg.address);
            for (const CfgSetting& st : reg.settings) {
                sig += " " + st.name;
                for (const auto& [n, v] : st.values)
                    sig += Format(":%x", v);
            }
        }
        return sig;
    }

    std::vector<Probe> Run(std::string& form) {
        std::vector<Probe> probes;
        const auto first = Open();
        if (!first) return probes;
        form = std::string(first->Table().formClass);
        for (const std::string& name : first->Controls()) {
            const cfgdlg::ControlState& c = first->Control(name);
            if (!c.visible || !c.enabled || (c.kind != Kind::Combo && c.kind != Kind::Radio))
                continue;
            Probe p{name, {}, {}, {}, {}, {}};
            for (size_t k = 0; k < c.field->items.size(); ++k) {
                const auto m = Open();
                EXPECT_TRUE(m->Pick(name, static_cast<int>(k))) << cp_.name << " " << name;
                EXPECT_FALSE(m->Ok()) << cp_.name << " " << name;
                p.values.push_back(c.field->items[k].value);
                p.texts.emplace_back(c.field->items[k].text);
                p.meanings.push_back(MeaningOf(p.texts.back()));
                p.stored.push_back(StateValues(s_, part_));
            }
            for (const RegValues& r : p.stored)
                for (const auto& [addr, v] : r)
                    p.span[addr] |= v ^ p.stored.front().at(addr);
            probes.push_back(std::move(p));
        }
        return probes;
    }

    State& S() { return s_; }

  private:
    const CatalogPart& cp_;
    const AsmPart& part_;
    State s_;
    MemoryFormControls ui_ = kit::MainWindowControls();
};

std::vector<Finding> Check(const CatalogPart& cp, const AsmPart& part, const std::string& form,
                           const std::vector<Probe>& probes) {
    std::vector<Finding> out;
    auto add = [&](const std::string& control, uint32_t reg, uint32_t span, Fault fault,
                   std::string what) {
        out.push_back({cp.name, form, control, reg, span, fault, std::move(what)});
    };
    for (const CfgRegister& reg : part.registers) {
        // Per setting: the controls that cover part of it, with the bits each covers.
        std::map<size_t, std::vector<std::pair<const Probe*, uint32_t>>> partial;
        for (const Probe& p : probes) {
            const auto it = p.span.find(reg.address);
            if (it == p.span.end() || it->second == 0) continue;
            const uint32_t span = it->second;
            if (span & ~reg.implemented)
                add(p.control, reg.address, span, Fault::NotImplemented,
                    Format("bits 0x%0.4x are no setting's", span & ~reg.implemented));
            for (size_t i = 0; i < reg.settings.size(); ++i) {
                const CfgSetting& st = reg.settings[i];
                const uint32_t in = span & st.bits;
                if (in == 0) continue;
                if (in != st.bits) {
                    partial[i].emplace_back(&p, in);
                    continue;
                }
                // A whole setting: each item stores one of its values, or is a second encoding
                // of what another item that stores one says.
                auto listed = [&](size_t k) {
                    const uint32_t v = p.stored[k].at(reg.address) & st.bits;
                    return std::any_of(st.values.begin(), st.values.end(),
                                       [&](const auto& sv) { return (sv.second & st.bits) == v; });
                };
                for (size_t k = 0; k < p.stored.size(); ++k) {
                    // An item that says it is reserved offers the encoding knowingly.
                    if (p.values[k] == cfgdlg::kNoValue || listed(k) ||
                        p.meanings[k].starts_with("Reserved"))
                        continue;
                    bool alias = false;
                    for (size_t j = 0; j < p.stored.size() && !alias; ++j)
                        alias = j != k && p.meanings[j] == p.meanings[k] && listed(j);
                    if (!alias)
                        add(p.control, reg.address, span, Fault::NotAValue,
                            Format("item %d stores 0x%0.4x in %s, no value of it (\"%s\")",
                                   static_cast<int>(k), p.stored[k].at(reg.address) & st.bits,
                                   SettingText(st), p.texts[k]));
                }
            }
        }
        for (const auto& [i, parts] : partial) {
            const CfgSetting& st = reg.settings[i];
            uint32_t together = 0;
            bool within = true;
            for (const auto& [p, in] : parts) {
                together |= in;
                within = within && (p->span.at(reg.address) & ~st.bits) == 0;
            }
            if (together == st.bits && within && parts.size() > 1) continue;  // a split setting
            for (const auto& [p, in] : parts)
                add(p->control, reg.address, p->span.at(reg.address), Fault::PartOfSetting,
                    Format("covers 0x%0.4x of %s", in, SettingText(st)));
        }
    }
    return out;
}

// What the check finds in today's tables, each row one cause (see the notes): a finding of a
// listed control on a listed part is expected; any other finding, or a row none of whose parts
// shows it any more, fails.
struct KnownFinding {
    std::string_view form;
    Fault fault;
    std::string_view controls;  // objectNames, space-separated
    std::string_view parts;     // catalogue names, space-separated
};

constexpr KnownFinding kKnownFindings[] = {
    // VREG, CONFIG2L<5>, which the 13K50/14K50 implement (their configuration mask has it) but
    // gputils lists as no setting.
    {"TCfgFrm18F1xK50", Fault::NotImplemented, "ComBox18FxVREG", "PIC18F13K50"},
    // DEBUG, CONFIG1L<7> of the J13/J53 parts: their data sheets have the bit; gputils leaves it
    // out, as it does every in-circuit debug bit.
    {"TCfgFrm18F2x4xJxx", Fault::NotImplemented, "Cmb18FxDEBUG",
     "PIC18(L)F26J13 PIC18(L)F26J53 PIC18(L)F27J13 PIC18(L)F27J53"},
    // BBSIZ "01 = 512 words" on the 2221, where gputils gives 512 words as 11 (a second
    // encoding, to be read in the data sheet).
    {"TCfgFrm18F2xx4xx", Fault::NotAValue, "ComBoxCfgB4", "PIC18F2221"},
    // ICPRT on the 28-pin USB parts: the port exists only on the 44-pin TQFP package, and the
    // bit is to be left clear elsewhere; the 2455 form is expected to show it, so it stays.
    {"TCfgFrm18F2xx4xx", Fault::NotImplemented, "ComBoxCfgB5", "PIC18F2450 PIC18F2455 PIC18F2550"},
    // WDTPS "10100 = 1:1048576" where gputils lists 1:1048576 as 11111.
    {"TCfgFrm18F6x8xKxx", Fault::NotAValue, "ComBoxWDTPS",
     "PIC18F65K22 PIC18F67K22 PIC18F85K22 PIC18F85K90 PIC18F87K22 PIC18F87K90"},
    // BKBUG, the in-circuit debug bit gputils leaves out; WDTPS as on the K22 form.
    {"TCfgFrm18FxxK80", Fault::NotAValue, "ComBox18FxK80WDPS", "PIC18F25K80 PIC18F65K80"},
    {"TCfgFrm18FxxK80", Fault::NotImplemented, "ComBox18FxK80BKBUG", "PIC18F25K80 PIC18F65K80"},
    // CP1:CP0 partial-protection values of the 2K 87x; gputils lists only all or none for the
    // 870. Left: the 2K list is the 870/871/872's alone, so the mend would drop two item texts.
    {"TCfgFrmP16FxCfg1W", Fault::NotAValue, "ComBox87xCPx2K", "PIC16F870"},
    // DEBUG, the in-circuit debug bit gputils leaves out; VCAPEN on the 16F720, which gputils
    // does not give it (left: the dialog tests pin the row as editable on the 720/721).
    {"TCfgFrmP16FxCfg2W", Fault::NotImplemented, "ComBoxF72xDBUG ComBoxVCAPEN", "PIC16F720"},
    // ICD, the debug bit gputils leaves out.
    {"TConfigForm16F161x", Fault::NotImplemented, "ComBoxICD", "PIC16F1614 PIC16F1615"},
    // The 12F629 bandgap calibration bits BG1:BG0, which gputils lists as no setting (kept on
    // purpose).
    {"TP12FxConfigForm", Fault::NotImplemented, "ComBox629xBG", "PIC12F629"},
    // DEBUG, the debug bit gputils leaves out, on the 16F1459.
    {"TP16F15xConfigForm", Fault::NotImplemented, "ComBoxF151xDBE", "PIC16F1459"},
};

bool HasWord(std::string_view list, std::string_view word) {
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(' ', at);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(at, end - at) == word) return true;
        at = end + 1;
    }
    return false;
}

// The families whose parts the dispatcher and the assembler both know.
std::vector<uint8_t> CheckedFamilies() {
    const std::set<std::string> known = KnownProcessors();
    std::vector<uint8_t> families;
    for (const auto& [family, list] : Pic8Parts())
        if (std::any_of(list.begin(), list.end(),
                        [&](const CatalogPart& cp) { return ProcessorOf(cp.name, known); }))
            families.push_back(family);
    return families;
}

class DialogBitsTest : public ::testing::TestWithParam<uint8_t> {};

TEST_P(DialogBitsTest, EveryChoiceStoresWholeSettingsOfImplementedBits) {
    ASSERT_FALSE(AssemblerPath().empty()) << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = KnownProcessors();
    TempDir dir;
    std::set<std::string> signatures, probed;
    std::vector<Finding> findings;
    std::string placement;
    int controls = 0;
    for (const CatalogPart& cp : Pic8Parts().at(GetParam())) {
        const auto proc = ProcessorOf(cp.name, known);
        if (!proc) continue;
        const AsmPart part = DescribePart(*proc);
        DialogBits d(cp, part);
        const std::string sig = d.Signature();
        if (sig.empty() || !signatures.insert(sig).second) continue;
        std::string form;
        const std::vector<Probe> probes = d.Run(form);
        if (const std::string f = CheckPlacement(cp, part, dir, d.S()); !f.empty())
            placement += "\n  " + cp.name + ":" + f;
        probed.insert(cp.name);
        controls += static_cast<int>(probes.size());
        for (const Probe& p : probes) {
            uint32_t any = 0;
            for (const auto& [a, b] : p.span)
                any |= b;
            if (!any)
                findings.push_back(
                    {cp.name, form, p.control, 0, 0, Fault::NoEffect, "stores nothing"});
        }
        for (Finding& f : Check(cp, part, form, probes))
            findings.push_back(std::move(f));
    }
    EXPECT_TRUE(placement.empty()) << "registers not where the state keeps them:" << placement;

    std::vector<bool> seen(std::size(kKnownFindings));
    std::string fresh;
    for (const Finding& f : findings) {
        bool listed = false;
        for (size_t r = 0; r < std::size(kKnownFindings); ++r) {
            const KnownFinding& k = kKnownFindings[r];
            if (k.form == f.form && k.fault == f.fault && HasWord(k.controls, f.control) &&
                HasWord(k.parts, f.part))
                listed = true, seen[r] = true;
        }
        if (!listed)
            fresh += Format("\n%s|%s|%s|0x%x|0x%0.4x|%s|%s", f.part, f.form, f.control, f.reg,
                            f.span, kFaultNames[static_cast<size_t>(f.fault)], f.what);
    }
    EXPECT_TRUE(fresh.empty()) << "part|form|control|register|span|fault|detail" << fresh;
    for (size_t r = 0; r < std::size(kKnownFindings); ++r) {
        const KnownFinding& k = kKnownFindings[r];
        bool here = false;
        for (const std::string& name : probed)
            here = here || HasWord(k.parts, name);
        EXPECT_TRUE(!here || seen[r]) << "no longer found: " << k.form << " " << k.controls;
    }
    EXPECT_GT(probed.size(), 0u);
    RecordProperty("parts", static_cast<int>(probed.size()));
    RecordProperty("controls", controls);
}

INSTANTIATE_TEST_SUITE_P(EveryDispatchedPart, DialogBitsTest,
                         ::testing::ValuesIn(CheckedFamilies()), [](const auto& param_info) {
                             return "Family" + Format("%0.2x", param_info.param);
                         });

}  // namespace
}  // namespace kalmen::sweep
