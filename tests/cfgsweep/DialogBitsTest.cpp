// Each 8-bit configuration dialog as a black box against gputils' part descriptions: every item of
// every choice the operator can make is picked on a fresh chip choice and stored with OK; the bits
// that differ across a control's items must be implemented bits, make up whole settings (or, with
// the other controls that share a setting, exactly that setting), and hold values the setting has;
// every setting of the part must have a shown control, or a row of the README's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "Gputils.h"
#include "SweepParts.h"
#include "SweepRig.h"
#include "platform/Format.h"

namespace kalmen::sweep {
namespace {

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

// The part's settings, for the probe's signature: parts alike in their dialog and settings are
// probed once.
std::string SettingsSignature(const AsmPart& part) {
    std::string sig;
    for (const CfgRegister& reg : part.registers) {
        sig += Format("|@%x", reg.address);
        for (const CfgSetting& st : reg.settings) {
            sig += " " + st.name;
            for (const auto& [n, v] : st.values)
                sig += Format(":%x", v);
        }
    }
    return sig;
}

// What the check finds in today's tables, each row one cause (see the notes): a finding of a
// listed control on a listed part is expected; any other finding, or a row none of whose parts
// shows it any more, fails.
constexpr KnownFinding kKnownFindings[] = {
    // VREG, CONFIG2L<5>: the 13K50/14K50's family defaults implement it (the USB regulator of
    // the F parts); gputils lists no setting there. Two sources disagree; the Part's row stays.
    {"TCfgFrm18F1xK50", Fault::NotImplemented, "ComBox18FxVREG", "PIC18F13K50"},
    // DEBUG, CONFIG1L<7> of the J13/J53 parts: their data sheets have the bit; gputils leaves it
    // out, as it does every in-circuit debug bit.
    {"TCfgFrm18F2x4xJxx", Fault::NotImplemented, "Cmb18FxDEBUG",
     "PIC18(L)F26J13 PIC18(L)F26J53 PIC18(L)F27J13 PIC18(L)F27J53"},
    // BKBUG, DEBUG and ICD: the in-circuit debug bits, which the data sheets have and gputils
    // leaves out on every part.
    {"TCfgFrm18FxxK80", Fault::NotImplemented, "ComBox18FxK80BKBUG", "PIC18F25K80 PIC18F65K80"},
    {"TCfgFrmP16FxCfg2W", Fault::NotImplemented, "ComBoxF72xDBUG", "PIC16F720"},
    {"TConfigForm16F161x", Fault::NotImplemented, "ComBoxICD", "PIC16F1614 PIC16F1615"},
    {"TP16F15xConfigForm", Fault::NotImplemented, "ComBoxF151xDBE", "PIC16F1459"},
    // BG1:BG0 of the 12F629, the data sheet's bandgap calibration bits, which gputils lists as
    // no setting; the Part's dialog offers them.
    {"TP12FxConfigForm", Fault::NotImplemented, "ComBox629xBG", "PIC12F629"},
};

class DialogBitsTest : public ::testing::TestWithParam<uint8_t> {};

TEST_P(DialogBitsTest, EveryChoiceStoresWholeSettingsOfImplementedBits) {
    ASSERT_FALSE(AssemblerPath().empty()) << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = KnownProcessors();
    TempDir dir;
    std::set<std::string> probed;
    // Parts alike in dialog and settings are probed once; each takes its first one's coverage.
    std::map<std::string, std::vector<kit::SettingCover>> bySignature;
    kit::PartCovers covers;
    std::vector<Finding> findings;
    std::string placement;
    int controls = 0;
    for (const CatalogPart& cp : Pic8Parts().at(GetParam())) {
        const auto proc = ProcessorOf(cp.name, known);
        if (!proc) continue;
        const AsmPart part = DescribePart(*proc);
        DialogProbe d(cp.entry, [&part](const State& s) { return ProbeValues(s, part); });
        std::string sig = d.Signature();
        if (sig.empty()) continue;
        sig += SettingsSignature(part);
        if (const auto it = bySignature.find(sig); it != bySignature.end()) {
            covers[cp.name] = it->second;
            continue;
        }
        std::string form;
        const std::vector<Probe> probes = d.Run(form);
        if (const std::string f = CheckPlacement(cp, part, dir, d.S()); !f.empty())
            placement += "\n  " + cp.name + ":" + f;
        probed.insert(cp.name);
        controls += static_cast<int>(probes.size());
        for (Finding& f : CheckBits(cp.name, form, part.registers, probes))
            findings.push_back(std::move(f));
        covers[cp.name] = bySignature[sig] = CoversOf(part.registers, probes);
    }
    EXPECT_TRUE(placement.empty()) << "registers not where the state keeps them:" << placement;
    const std::string against = AgainstKnown(findings, kKnownFindings, probed);
    EXPECT_TRUE(against.empty()) << against;
    const std::string uncovered = kit::AgainstNoControl(covers);
    EXPECT_TRUE(uncovered.empty()) << uncovered;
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
