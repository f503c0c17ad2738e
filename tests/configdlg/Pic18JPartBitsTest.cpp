// The PIC18 J-series dialogs on each line of parts: a control shows only where the part has its
// bits, a hidden control leaves its bits as loaded, and the write-protect bits are written where
// the part keeps them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {
namespace {

constexpr std::array<uint16_t, 4> kLoaded{0x5225, 0xA5C3, 0x3CA5, 0x0C96};

// A part chosen as the chip button chooses it, its first words set to kLoaded.
struct JDialog {
    State s;
    std::unique_ptr<ConfigModel> m;
    explicit JDialog(const char* part) {
        kit::ChooseChip(s, part);
        for (size_t i = 0; i < kLoaded.size(); ++i)
            s.CfgWords[i] = kLoaded[i];
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error(std::string("no dialog for ") + part);
        m = std::make_unique<ConfigModel>(*row->table, s);
        m->Load();
    }
    bool Shown(const std::string& control) const {
        return m->HasControl(control) && m->Control(control).visible;
    }
};

std::vector<std::string> Names(const char* list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string n; in >> n;)
        out.push_back(n);
    return out;
}

struct ShowCase {
    const char* part;
    const char* shown;
    const char* hidden;
};

// Deep Sleep and write protection; the J10 parts have none of these bits.
constexpr const char* kDeepSleepAndProtect =
    "ComBocDSWDTP ComBioxDSWDTE ComBoxDSBOREN ComBoxRTCOSC ComBoxDSWDTO ComBoxWPCFG ComBoxWPEND "
    "ComBoxWPFP0 ComBoxWPFP1 ComBoxWPFP2 ComBoxWPFP3 ComBoxWPDIS ";

TEST(Pic18JPartBits, ControlsShowOnlyWhereThePartHasTheirBits) {
    const std::string j10Hidden =
        std::string(kDeepSleepAndProtect) +
        "ComBoxWPFP4 ComBoxWPFP5 ComBoxWPFP6 ComBoxLS48M ComBoxLPT1 ComBoxT1DIG "
        "ComBoxMSSPMSK Cmb18FxPLLDIV ComBoxCPDIV ComBoxPLLSEL "
        "ComBoxADCSEL ComBoxCLKOEC ComBoxIOLWAY";
    const std::string j11Shown =
        std::string(kDeepSleepAndProtect) + "ComBoxLPT1 ComBoxT1DIG ComBoxMSSPMSK ComBoxIOLWAY";
    const ShowCase cases[] = {
        {"PIC18(L)F24J10", "Cmb18FxDEBUG Cmb18FxWDTPSx ComBoxCP0", j10Hidden.c_str()},
        {"PIC18(L)F45J10", "Cmb18FxXINST Cmb18FxFOSCx", j10Hidden.c_str()},
        {"PIC18(L)F24J11", j11Shown.c_str(),
         "ComBoxWPFP4 ComBoxWPFP5 ComBoxLS48M Cmb18FxPLLDIV ComBoxCPDIV ComBoxPLLSEL ComBoxADCSEL "
         "ComBoxCLKOEC"},
        {"PIC18(L)F25J11", "ComBoxWPFP4", "ComBoxWPFP5 ComBoxLS48M Cmb18FxPLLDIV ComBoxCPDIV"},
        {"PIC18(L)F46J11", "ComBoxWPFP4 ComBoxWPFP5",
         "ComBoxWPFP6 ComBoxLS48M ComBoxPLLSEL ComBoxADCSEL"},
        {"PIC18(L)F26J13",
         "Cmb18FxPLLDIV ComBoxPLLSEL ComBoxADCSEL ComBoxCLKOEC ComBoxWPEND ComBoxWPFP5",
         "ComBoxCPDIV ComBoxLS48M ComBoxWPFP6"},
        {"PIC18(L)F47J13", "Cmb18FxPLLDIV ComBoxPLLSEL ComBoxADCSEL ComBoxCLKOEC ComBoxWPFP6",
         "ComBoxCPDIV ComBoxLS48M"},
        {"PIC18(L)F24J50", "Cmb18FxPLLDIV ComBoxCPDIV ComBoxWPFP3",
         "ComBoxWPFP4 ComBoxWPFP5 ComBoxLS48M ComBoxPLLSEL ComBoxADCSEL ComBoxCLKOEC"},
        {"PIC18(L)F26J50", "Cmb18FxPLLDIV ComBoxCPDIV ComBoxWPFP5",
         "ComBoxLS48M ComBoxPLLSEL ComBoxADCSEL ComBoxCLKOEC"},
        {"PIC18(L)F26J53", "Cmb18FxPLLDIV ComBoxCPDIV ComBoxADCSEL ComBoxCLKOEC ComBoxLS48M",
         "ComBoxPLLSEL"},
        {"PIC18(L)F47J53", "ComBoxCPDIV ComBoxLS48M ComBoxWPEND", "ComBoxPLLSEL"},
        // The 80-pin LCD parts have no external bus.
        {"PIC18F83J90", "Cmb18FxCCP2Mx", "Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx Cmb18FxEASHFT"},
        {"PIC18F85J90", "Cmb18FxCCP2Mx", "Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx Cmb18FxEASHFT"},
        {"PIC18F85J11", "Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx Cmb18FxEASHFT", ""},
        {"PIC18F87J50", "Cmb18FxWAIT Cmb18FxEMBx Cmb18FxECCPMx", ""},
        {"PIC18F85J10", "Cmb18FxEMBx Cmb18FxECCPMx", ""},
        {"PIC18F86J11", "Cmb18FxECCPMx ComBoxMSSPSEL", ""},
        // The 64-pin parts have no PORTH.
        {"PIC18F65J50", "ComBoxMSSPSEL Cmb18FxCCP2Mx", "Cmb18FxECCPMx Cmb18FxEMBx"},
        {"PIC18F66J11", "ComBoxMSSPSEL", "Cmb18FxECCPMx"},
        {"PIC18F66J16", "ComBoxMSSPSEL", "Cmb18FxECCPMx"},
        {"PIC18F66J55", "ComBoxMSSPSEL", "Cmb18FxECCPMx"},
        {"PIC18F67J50", "ComBoxMSSPSEL", "Cmb18FxECCPMx"},
        // Ethernet parts: the bus on the 100-pin parts only, the CCP muxes not on the 64-pin ones.
        {"PIC18F66J60", "Cmb18FxETHLED",
         "Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx Cmb18FxEASHFT Cmb18FxECCPMx Cmb18FxCCP2Mx"},
        {"PIC18F67J60", "Cmb18FxETHLED",
         "Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx Cmb18FxEASHFT Cmb18FxECCPMx Cmb18FxCCP2Mx"},
        {"PIC18F86J65", "Cmb18FxETHLED Cmb18FxECCPMx Cmb18FxCCP2Mx",
         "Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx Cmb18FxEASHFT"},
        {"PIC18F97J60",
         "Cmb18FxETHLED Cmb18FxECCPMx Cmb18FxCCP2Mx Cmb18FxWAIT Cmb18FxBW Cmb18FxEMBx "
         "Cmb18FxEASHFT",
         ""},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.part);
        JDialog d(c.part);
        for (const std::string& n : Names(c.shown))
            EXPECT_TRUE(d.Shown(n)) << n;
        for (const std::string& n : Names(c.hidden)) {
            EXPECT_TRUE(d.m->HasControl(n)) << n;
            EXPECT_FALSE(d.Shown(n)) << n;
        }
    }
}

// The J10 parts have no CONFIG3L or CONFIG4 settings: that group and that tab are hidden.
TEST(Pic18JPartBits, J10PartsHideTheDeepSleepGroupAndTheFourthTab) {
    for (const char* part : {"PIC18(L)F25J10", "PIC18(L)F26J11", "PIC18(L)F47J53"}) {
        SCOPED_TRACE(part);
        const bool j10 = std::string(part).ends_with("J10");
        JDialog d(part);
        EXPECT_EQ(d.m->TabVisible(3), !j10);
        EXPECT_EQ(d.m->GroupVisible(4), !j10);  // CONFIG3L
        EXPECT_TRUE(d.m->GroupVisible(5));      // CONFIG3H
        EXPECT_TRUE(d.m->TabVisible(2));
    }
}

// OK after one change leaves every other bit as loaded, the bits of hidden controls included.
TEST(Pic18JPartBits, HiddenControlsKeepTheLoadedBits) {
    for (const char* part : {"PIC18(L)F24J10", "PIC18(L)F24J11", "PIC18(L)F26J13", "PIC18(L)F27J53",
                             "PIC18F83J90", "PIC18F66J50", "PIC18F66J60", "PIC18F87J60"}) {
        SCOPED_TRACE(part);
        JDialog d(part);
        ASSERT_TRUE(d.m->Pick("Cmb18FxXINST", 0));  // CONFIG1L<6>, loaded 0
        ASSERT_TRUE(d.m->Pick("Cmb18FxXINST", 1));
        ASSERT_FALSE(d.m->Ok());
        // The J2x/J4x dialog clears CONFIG1H<3>, which kLoaded leaves clear.
        EXPECT_EQ(d.s.CfgWords[0], kLoaded[0] | 0x0040u);
        const size_t words = d.m->Table().words.size();
        for (size_t i = 1; i < words; ++i)
            EXPECT_EQ(d.s.CfgWords[i], kLoaded[i]) << "word " << i;
    }
}

// WPEND is CONFIG4H<1> on the J13/J53 parts and CONFIG4L<6> on the J11/J50 parts; on the
// 128 KB parts CONFIG4L<6> is WPFP6. Each item changes its control's bit alone.
TEST(Pic18JPartBits, WriteProtectBitsSitWhereThePartKeepsThem) {
    struct Case {
        const char* part;
        const char* control;
        uint16_t bit;
    };
    const Case cases[] = {
        {"PIC18(L)F26J13", "ComBoxWPEND", 0x0200}, {"PIC18(L)F47J13", "ComBoxWPEND", 0x0200},
        {"PIC18(L)F26J53", "ComBoxWPEND", 0x0200}, {"PIC18(L)F27J53", "ComBoxWPEND", 0x0200},
        {"PIC18(L)F25J11", "ComBoxWPEND", 0x0040}, {"PIC18(L)F46J50", "ComBoxWPEND", 0x0040},
        {"PIC18(L)F27J13", "ComBoxWPFP6", 0x0040}, {"PIC18(L)F47J53", "ComBoxWPFP6", 0x0040},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::string(c.part) + " " + c.control + " item " + std::to_string(k));
            JDialog d(c.part);
            ASSERT_TRUE(d.Shown(c.control));
            ASSERT_EQ(d.m->Control(c.control).field->items.size(), 2u);
            ASSERT_TRUE(d.m->Pick(c.control, k));
            ASSERT_FALSE(d.m->Ok());
            EXPECT_EQ(d.s.CfgWords[3],
                      static_cast<uint16_t>((kLoaded[3] & ~c.bit) | (k ? c.bit : 0)));
        }
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg
