// The PIC18 dialogs that serve parts of different sizes and pin counts: a control for bits the
// part lacks is hidden there and OK keeps the bits it loaded; the parts that have the bits keep
// the control; the 2685/4685 keep WRT5 at its own bit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {
namespace {

// A part chosen as the chip button chooses it, with its dialog loaded; `before` changes the state
// first.
struct Opened {
    State s;
    std::unique_ptr<ConfigModel> m;
    explicit Opened(const std::string& part, const std::function<void(State&)>& before = {}) {
        kit::ChooseChip(s, part.c_str());
        if (before) before(s);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error("no dialog for " + part);
        m = std::make_unique<ConfigModel>(*row->table, s);
        m->Load();
    }
    bool Shown(const std::string& control) const {
        return m->HasControl(control) && m->Control(control).visible;
    }
};

std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(' ', at);
        if (end == std::string_view::npos) end = list.size();
        out.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

struct ShownCase {
    const char* part;
    const char* controls;  // space-separated
    bool shown;
};

// Each control is shown on the parts with its bits and hidden on the others.
TEST(Pic18PartBits, ControlsFollowThePartsBits) {
    for (const ShownCase& c : {
             // 2420 line: 16 KB, no USB, no boot-block size, CCP2 mux.
             ShownCase{"PIC18F2420", "ComBoxCP0 ComBoxCP1 ComBoxCPD ComBoxWRTD ComBoxCCP2MX", true},
             ShownCase{"PIC18F2420",
                       "ComBoxCP2 ComBoxWRT2 ComBoxEBTR2 ComBoxCP3 ComBoxCP4 ComBoxCP5 ComBoxWRT5 "
                       "ComBoxEBTR5 ComBoxVREGN ComBoxUSBDIV ComBoxCPUDIV ComBoxPLLDIV ComBoxCfgB4",
                       false},
             ShownCase{"PIC18F4420", "ComBoxCP2 ComBoxVREGN ComBoxCfgB4", false},
             ShownCase{"PIC18F2221", "ComBoxCfgB4 ComBoxCPD", true},
             ShownCase{"PIC18F2221", "ComBoxCP2 ComBoxCP3", false},
             // No data EEPROM.
             ShownCase{"PIC18F2410", "ComBoxCPD ComBoxWRTD ComBoxCP2", false},
             ShownCase{"PIC18F4515", "ComBoxCPD ComBoxWRTD ComBoxCP3 ComBoxCfgB4", false},
             ShownCase{"PIC18F4515", "ComBoxCP2 ComBoxWRT2 ComBoxEBTR2 ComBoxCCP2MX", true},
             ShownCase{"PIC18F2510", "ComBoxCP3 ComBoxCCP2MX", true},
             ShownCase{"PIC18F2510", "ComBoxCPD ComBoxWRTD ComBoxCP4", false},
             // USB parts: the 2450/4450 have no CCP2 mux, no block 2 and no data EEPROM.
             ShownCase{"PIC18F2455",
                       "ComBoxVREGN ComBoxUSBDIV ComBoxCPUDIV ComBoxPLLDIV ComBoxCP2 ComBoxCPD "
                       "ComBoxCCP2MX",
                       true},
             ShownCase{"PIC18F2455", "ComBoxCP3", false},
             ShownCase{"PIC18F4455", "ComBoxCfgB5 ComBoxVREGN", true},
             ShownCase{"PIC18F2550", "ComBoxCP3 ComBoxVREGN", true},
             ShownCase{"PIC18F2550", "ComBoxCP4", false},
             ShownCase{"PIC18F4550", "ComBoxCfgB5 ComBoxCP3", true},
             ShownCase{"PIC18F2450", "ComBoxCfgB3 ComBoxVREGN ComBoxUSBDIV", true},
             ShownCase{"PIC18F2450", "ComBoxCCP2MX ComBoxCP2 ComBoxCPD ComBoxWRTD", false},
             ShownCase{"PIC18F4450", "ComBoxCfgB5 ComBoxCfgB3", true},
             ShownCase{"PIC18F4450", "ComBoxCCP2MX ComBoxCP2 ComBoxCPD", false},
             // ECAN parts: no CCP2 mux, no USB.
             ShownCase{"PIC18F2480", "ComBoxCfgB4 ComBoxCPD", true},
             ShownCase{"PIC18F2480", "ComBoxCCP2MX ComBoxCP2 ComBoxVREGN", false},
             ShownCase{"PIC18F2585", "ComBoxCP2 ComBoxCfgB4", true},
             ShownCase{"PIC18F2585", "ComBoxCP3 ComBoxCCP2MX", false},
             ShownCase{"PIC18F2680", "ComBoxCP3", true},
             ShownCase{"PIC18F2680", "ComBoxCP4 ComBoxCCP2MX", false},
             ShownCase{"PIC18F2682", "ComBoxCP4 ComBoxWRT4 ComBoxEBTR4", true},
             ShownCase{"PIC18F2682", "ComBoxCP5 ComBoxWRT5 ComBoxEBTR5", false},
             ShownCase{"PIC18F4685", "ComBoxCP5 ComBoxWRT5 ComBoxEBTR5 ComBoxCfgB4", true},
             ShownCase{"PIC18F2620", "ComBoxCP3 ComBoxCPD ComBoxCCP2MX", true},
             ShownCase{"PIC18F2620", "ComBoxCP4 ComBoxCfgB4 ComBoxVREGN", false},
             // 242/252/248/258 line.
             ShownCase{"PIC18F242", "ComBoxCP2 ComBoxCP3 ComBoxWRT2 ComBoxEBTR3", false},
             ShownCase{"PIC18F242", "ComBoxCCP2MX ComBoxCP1", true},
             ShownCase{"PIC18F448", "ComBoxCP2 ComBoxCCP2MX", false},
             ShownCase{"PIC18F258", "ComBoxCP3", true},
             ShownCase{"PIC18F258", "ComBoxCCP2MX", false},
             ShownCase{"PIC18F452", "ComBoxCP3 ComBoxCCP2MX", true},
             // 2331 line: the pin-mux bits on the 40/44-pin parts only.
             ShownCase{"PIC18F2331",
                       "ComBox18FxFLTAMX ComBox18FxSSPMX ComBox18FxPWM4 ComBox18FxWXCLK", false},
             ShownCase{"PIC18F2431",
                       "ComBox18FxFLTAMX ComBox18FxSSPMX ComBox18FxPWM4 ComBox18FxWXCLK", false},
             ShownCase{"PIC18F2431", "ComBox18FxCP2 ComBox18FxCP3", true},
             ShownCase{"PIC18F4331", "ComBox18FxFLTAMX ComBox18FxWXCLK", true},
             ShownCase{"PIC18F4431", "ComBox18FxCP3 ComBox18FxSSPMX ComBox18FxPWM4", true},
             // K22 line.
             ShownCase{"PIC18F23K22", "ComBoxCP2 ComBoxCP3 ComBoxWRT2 ComBoxEBTR3", false},
             ShownCase{"PIC18LF43K22", "ComBoxCP2 ComBoxEBTR2", false},
             ShownCase{"PIC18F24K22", "ComBoxCP2 ComBoxCP3 ComBoxWRT3", false},
             ShownCase{"PIC18LF44K22", "ComBoxCP3 ComBoxEBTR2", false},
             ShownCase{"PIC18F25K22", "ComBoxCP2 ComBoxCP3", true},
             ShownCase{"PIC18F46K22", "ComBoxWRT2 ComBoxEBTR3", true},
             // K80 line: only the 64-pin parts choose a package.
             ShownCase{"PIC18F25K80", "RadioGrpPack", false},
             ShownCase{"PIC18LF46K80", "RadioGrpPack", false},
             ShownCase{"PIC18F65K80", "RadioGrpPack", true},
             ShownCase{"PIC18LF66K80", "RadioGrpPack", true},
             // 6x/8xK22 and K90 line.
             ShownCase{"PIC18F65K22",
                       "ComBoxWAIT ComBoxBW ComBoxAWBx ComBoxEASHF ComBoxECCPMX ComBoxCP4 "
                       "ComBoxWRT5 ComBoxEBTR7",
                       false},
             ShownCase{"PIC18F66K22", "ComBoxCP4 ComBoxECCPMX", false},
             ShownCase{"PIC18F67K22", "ComBoxCP4 ComBoxCP7 ComBoxWRT6 ComBoxEBTR5", true},
             ShownCase{"PIC18F67K22", "ComBoxWAIT ComBoxECCPMX", false},
             ShownCase{"PIC18F87K22",
                       "ComBoxWAIT ComBoxBW ComBoxAWBx ComBoxEASHF ComBoxECCPMX ComBoxCP7", true},
             ShownCase{"PIC18F85K22", "ComBoxWAIT ComBoxECCPMX ComBoxCP3", true},
             ShownCase{"PIC18F85K22", "ComBoxCP4", false},
             ShownCase{"PIC18F85K90", "ComBoxECCPMX", true},
             ShownCase{"PIC18F85K90", "ComBoxWAIT ComBoxBW ComBoxAWBx ComBoxEASHF ComBoxCP4",
                       false},
             ShownCase{"PIC18F87K90", "ComBoxCP7", true},
             ShownCase{"PIC18F87K90", "ComBoxWAIT", false},
         }) {
        Opened o(c.part);
        for (const std::string& n : Words(c.controls)) {
            EXPECT_TRUE(o.m->HasControl(n)) << c.part << " " << n;
            EXPECT_EQ(o.Shown(n), c.shown) << c.part << " " << n;
        }
    }
}

// A hidden control keeps its bits: OK on words of all ones and all zeros stores them as loaded
// wherever the part's hidden controls sit, whatever the rebuild does with bits no field covers.
TEST(Pic18PartBits, HiddenControlsKeepTheirBits) {
    struct Case {
        const char* part;
        size_t word;
        uint16_t bits;
    };
    for (const Case& c : {
             Case{"PIC18F2420", 0, 0x003F},  // USBDIV, CPUDIV, PLLDIV
             Case{"PIC18F2420", 1, 0x0020},  // VREGEN
             Case{"PIC18F2420", 3, 0x0030},  // BBSIZ
             Case{"PIC18F2420", 4, 0x003C},  // CP2-CP5
             Case{"PIC18F2410", 4, 0x8000},  // CPD
             Case{"PIC18F2410", 5, 0x8000},  // WRTD
             Case{"PIC18F2480", 2, 0x0100},  // CCP2MX
             Case{"PIC18F242", 6, 0x000C},   // EBTR2-EBTR3
             Case{"PIC18F248", 2, 0x0100},   // CCP2MX
             Case{"PIC18F2331", 2, 0x1D00},  // EXCLKMX, PWM4MX, SSPMX, FLTAMX
             Case{"PIC18F23K22", 4, 0x000C}, Case{"PIC18F24K22", 5, 0x000C},
             Case{"PIC18F65K22", 2, 0x02F8},  // bus bits, ECCPMX
             Case{"PIC18F65K22", 6, 0x00F0},  // EBTR4-EBTR7
         }) {
        for (const uint16_t fill : {uint16_t{0xFFFF}, uint16_t{0x0000}}) {
            SCOPED_TRACE(std::string(c.part) + " word " + std::to_string(c.word));
            Opened o(c.part, [&](State& s) { s.CfgWords.fill(fill); });
            ASSERT_FALSE(o.m->Ok());
            EXPECT_EQ(o.s.CfgWords[c.word] & c.bits, fill & c.bits);
        }
    }
}

// On the 2685/4685 WRT5 is CONFIG6L<5>: each item stores that bit alone, and OK keeps it as
// loaded (it was written 0, block 5 write-protected, on every OK). Elsewhere the row stays where
// it was.
TEST(Pic18PartBits, Block5WriteBitIsItsOwn) {
    for (const char* part : {"PIC18F2685", "PIC18F4685"}) {
        SCOPED_TRACE(part);
        {
            Opened o(part, [](State& s) { s.CfgWords[5] = 0xE03F; });
            EXPECT_EQ(o.m->Control("ComBoxWRT5").itemIndex, 1);
            ASSERT_FALSE(o.m->Ok());
            EXPECT_EQ(o.s.CfgWords[5] & 0x0020, 0x0020);
        }
        for (int k = 0; k < 2; ++k) {
            Opened o(part, [](State& s) { s.CfgWords[5] = 0xE01F; });
            ASSERT_TRUE(o.m->Pick("ComBoxWRT5", k));
            ASSERT_FALSE(o.m->Ok());
            EXPECT_EQ(o.s.CfgWords[5], k ? 0xE03F : 0xE01F);
        }
    }
    Opened o("PIC18F4620", [](State& s) { s.CfgWords[5] = 0x0040; });
    EXPECT_FALSE(o.Shown("ComBoxWRT5"));
    EXPECT_EQ(o.m->Control("ComBoxWRT5").itemIndex, 1);
}

// Without the package group the 28/40/44-pin K80 parts keep their CONFIG3 mask on OK, so the
// multiplexer bits they lack are never written.
TEST(Pic18PartBits, K80PartsWithoutMultiplexersKeepTheirMask) {
    for (const char* part : {"PIC18F25K80", "PIC18F45K80", "PIC18LF26K80"}) {
        SCOPED_TRACE(part);
        Opened o(part);
        const uint32_t mask = o.s.CfgMask[2];
        EXPECT_EQ(mask & 0x0600, 0u);
        ASSERT_FALSE(o.m->Ok());
        EXPECT_EQ(o.s.CfgMask[2], mask);
        EXPECT_EQ(o.s.CfgWords[2] & 0x0600, 0u);
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg
