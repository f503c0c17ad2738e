// Each 8-bit configuration dialog's texts against gputils' descriptions: every item of every
// choice the operator can make is picked on a fresh chip choice and stored with OK, and the item's
// text must not contradict what the processor header says of the value it stored; each control's
// label must not name another setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "Gputils.h"
#include "SweepParts.h"
#include "platform/Format.h"

namespace kalmen::sweep {
namespace {

// Wording that differs from the header's but means the same, each row one cause: a finding of a
// listed control (and item) on a listed part is expected; any other finding, or a row none of
// whose parts shows it any more, fails.
constexpr KnownFinding kKnownFindings[] = {
    // WRT "10 = Boot block (000h to 1FFh, 000h to 0FFh with 1K words)": the text gives the boot
    // block of either memory size, the part's own among them, so it says what the data says.
    {"TP12FxConfigForm", Fault::Meaning, "ComBox150xWRT",
     "PIC12F1501 PIC12LF1501 PIC12F1571 PIC12LF1571 PIC12F1572 PIC12LF1572 PIC12LF1552 "
     "PIC12LF1554 PIC16F1507 PIC16LF1507 PIC16F1508 PIC16LF1508",
     "2"},
    {"TP16F15xConfigForm", Fault::Meaning, "ComBox151xWRT",
     "PIC16F1454 PIC16F1459 PIC16LF1454 PIC16LF1459 PIC16F1512 PIC16F1518 PIC16LF1512 "
     "PIC16LF1518 PIC16F1526 PIC16LF1526 PIC16LF1554",
     "2"},
    {"TConfigForm16F161x", Fault::Meaning, "ComBoxWRT",
     "PIC12F1612 PIC12LF1612 PIC16F1613 PC16LF1613 PIC16F1614 PIC16F1615 PIC16LF1614 "
     "PIC16LF1615",
     "2"},
    // WRT of the 170x/171x/178x: the header's ranges are copied between parts and contradict
    // their own memory sizes (the 2K-word PIC16F1703 "000h to 1FFFh"), so the data contradicts
    // itself; the text gives the half of every size. Whether the 16K-word parts' boot block ends
    // at 1FFh or 3FFh is left to their data sheet.
    {"TConfigForm16F171x", Fault::Meaning, "ComBoxWRT",
     "PIC16F1703 PIC16F1704 PIC16LF1703 PIC16LF1704 PIC16F1713 PIC16F1716 PIC16LF1713 "
     "PIC16LF1716 PIC16F1782 PIC16F1783 PIC16F1786 PIC16LF1782 PIC16LF1783 PIC16LF1786 "
     "PIC16LF1787 PIC16LF1788",
     "1 2"},
    // WRT of the 8K-word PIC16(L)F1847 and the PIC16LF1903/1906: the header gives the ranges of
    // smaller siblings (000h to FFFh, 000h to 7FFh) against the program size it gives itself;
    // the texts follow the memory.
    {"TConfig12F18xForm", Fault::Meaning, "ComBox8KWRT", "PIC16F1847 PIC16LF1847", "0"},
    {"TConfig16FxForm", Fault::Meaning, "ComBox4KWRT ComBox8KWRT", "PIC16LF1903 PIC16LF1906",
     "0 1"},
    // WDTCPS 01110: the header's "1:524299" is a misprint of 2^19 = 524288, the text's ratio.
    {"TConfigForm16F161x", Fault::Meaning, "ComBoxWDTCPS",
     "PIC12F1612 PIC12LF1612 PIC16F1613 PC16LF1613 PIC16F1614 PIC16F1615 PIC16LF1614 "
     "PIC16LF1615",
     "14"},
    // ZCDDIS 0 "Zero-cross detect circuit is enabled at POR": the header says "always
    // enabled", the same thing from power-on; the text names POR as the other value's does.
    {"TConfigForm16F171x", Fault::Meaning, "ComBoxZCD",
     "PIC16F1713 PIC16F1716 PIC16LF1713 PIC16LF1716", "0"},
    // EBTRB 0: the header's ON text repeats the OFF one ("not protected from table reads");
    // the value's name, ON, is the protection the text gives.
    {"TCfgFrm18xx31", Fault::Meaning, "ComBox18FxEBTRB",
     "PIC18F2331 PIC18F4331 PIC18F2431 PIC18F4431", "0"},
    // ENHCPU is the K22 parts' label for XINST, the extended instruction set the items name.
    {"TCfgFrm18F1xK50", Fault::Label, "ComBoxEnhCPU",
     "PIC18F13K22 PIC18F14K22 PIC18LF13K22 PIC18LF14K22"},
    // RETEN: two public sources disagree on the polarity of the same bit (the K22/K90 header
    // calls 0 "Disabled - Controlled by SRETEN bit", the K80 header "Enabled (Controlled by
    // SRETEN bit)"); the Part's K80 wording stays until a data sheet settles it.
    {"TCfgFrm18F6x8xKxx", Fault::Meaning, "ComBoxRETEN",
     "PIC18F65K22 PIC18F67K22 PIC18F85K22 PIC18F87K22 PIC18F67K90 PIC18F85K90 PIC18F87K90", "0 1"},
    // MCLRE on the K80 parts: the header names RG5 for the pin MCLRE 0 frees and RE3 for the pin
    // MCLRE 1 takes, on every package. The 28- to 44-pin parts have no port G and share MCLR
    // with RE3, as the header's value 1 says; the 64-pin parts share it with RG5, as its value 0
    // says. Each item names its package's pin.
    {"TCfgFrm18FxxK80", Fault::Meaning, "ComBox18FxK80MCLR", "PIC18F25K80 PIC18LF25K80", "0"},
    {"TCfgFrm18FxxK80", Fault::Meaning, "ComBox18FxK80MCLR", "PIC18F65K80 PIC18LF65K80", "1"},
    // MCLRE 0 of the PIC16F505: the header's text is the PIC12F508's, whose port is GP; the
    // PIC16F505's own header names the same pin RB3 (PORTB bit 3).
    {"TCfg16F50xFrm", Fault::Meaning, "ComBoxF50xMCLR", "PIC16F505", "0"},
    // FOSC INTOSCO and INTOSCPLLO of the J11/J13/J50/J53 parts: the header names the CLKO pin,
    // RA6, and says nothing of RA7, which both values leave a port pin, as the text adds.
    {"TCfgFrm18F2x4xJxx", Fault::Meaning, "Cmb18FxFOSCx",
     "PIC18(L)F24J11 PIC18(L)F25J11 PIC18(L)F26J11 PIC18(L)F26J13 PIC18(L)F27J13 PIC18(L)F24J50 "
     "PIC18(L)F25J50 PIC18(L)F26J50 PIC18(L)F26J53 PIC18(L)F27J53",
     "1 3"},
};

class DialogMeaningTest : public ::testing::TestWithParam<uint8_t> {};

TEST_P(DialogMeaningTest, EveryItemSaysWhatItsValueMeans) {
    ASSERT_FALSE(AssemblerPath().empty()) << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = KnownProcessors();
    std::set<std::string> signatures, probed;
    std::vector<Finding> findings;
    int items = 0;
    for (const CatalogPart& cp : Pic8Parts().at(GetParam())) {
        const auto proc = ProcessorOf(cp.name, known);
        if (!proc) continue;
        const AsmPart part = DescribePart(*proc);
        DialogProbe d(cp.entry, [&part](const State& s) { return StateValues(s, part); });
        std::string sig = d.Signature();
        if (sig.empty()) continue;
        // The texts depend on the part's own descriptions, and an LF part reads other figures.
        sig += cp.name.find("LF") != std::string::npos ? "|LF" : "|F";
        for (const CfgRegister& reg : part.registers)
            for (const CfgSetting& st : reg.settings)
                for (size_t i = 0; i < st.values.size(); ++i)
                    sig += Format("|%s %x %s", st.name, st.values[i].second, st.descriptions[i]);
        if (!signatures.insert(sig).second) continue;
        std::string form;
        const std::vector<Probe> probes = d.Run(form);
        probed.insert(cp.name);
        for (const Probe& p : probes)
            items += static_cast<int>(p.texts.size());
        for (Finding& f : CheckMeanings(cp.name, form, part.registers, probes))
            findings.push_back(std::move(f));
    }
    const std::string against = AgainstKnown(findings, kKnownFindings, probed);
    EXPECT_TRUE(against.empty()) << against;
    EXPECT_GT(probed.size(), 0u);
    RecordProperty("parts", static_cast<int>(probed.size()));
    RecordProperty("items", items);
}

INSTANTIATE_TEST_SUITE_P(EveryDispatchedPart, DialogMeaningTest,
                         ::testing::ValuesIn(CheckedFamilies()), [](const auto& param_info) {
                             return "Family" + Format("%0.2x", param_info.param);
                         });

}  // namespace
}  // namespace kalmen::sweep
