// Serial numbers: settings from the S/N page, insertion into the flash or EEP image, increment,
// the page's handlers and key filters; fixed data parsing and storing.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "AppTestSupport.h"
#include "app/ConfigSN.h"
#include "app/HdlImageRT.h"
#include "app/OperatorNumber.h"
#include "channels/link/SlipLink.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/SerialNumber.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen {
namespace {

struct Fixture {
    State s;
    MemoryFormControls ui = kit::MainWindowControls();
    MemoryInfoMemo memo;
    FixedClock clock{MakeLocalTime(2024, 1, 2, 3, 4, 5)};
    test::RecordingView view;
    Fixture() {
        ui.SetText("SNEdit", "0x00000000");
        ui.SetText("GainEdit", "0x01");
        ui.SetText("AddrEdit", "0x0000FFF0");
        s.MainImage.fillAll(0xFF);
        s.EEPImage.fillAll(0xFF);
    }
    void SnOn(const char* value, const char* addr, bool eep = false) {
        ui.SetChecked("CheckBoxSN", true);
        ui.SetChecked("ChkBoxSNEP", eep);
        ui.SetText("SNEdit", value);
        ui.SetText("AddrEdit", addr);
    }
    // Settings from the page, the views filled as after a load, then the insertion.
    void Insert() {
        ApplySNSettings(s, ui, memo, clock);
        UpdateHexView(s, view, s.ImageStart, s.ImageEnd);
        ShowEEPView(s, view);
        view.memo.clear();
        InsertSNIntoImage(s, ui, view);
    }
    // The text of the cell that shows image byte `index` in a grid that starts at image 0.
    static std::string Cell(const HexGrid& g, uint32_t index) {
        return g.Cell(static_cast<int>(index / 16 + 1), static_cast<int>(index % 16 + 1));
    }
};

TEST(ApplySNSettings, OffClearsTheNumberAndSaysSo) {
    Fixture f;
    f.s.SnMode = 15;
    f.s.SnValue = 99;
    f.ui.SetText("GainEdit", "0x0005");
    ApplySNSettings(f.s, f.ui, f.memo, f.clock);
    EXPECT_EQ(f.s.SnMode, 0);
    EXPECT_EQ(f.s.SnValue, 0u);
    EXPECT_EQ(f.s.SnAddr, 0xFFFFFFFFu);
    EXPECT_EQ(f.s.SnSize, 4);
    EXPECT_EQ(f.s.SnStep, 5);
    EXPECT_EQ(f.memo.Lines(),
              std::vector<std::string>{"> 03:04:05 Serial No function is not used!"});

    // While numbers are off a step that does not fit is not used: no box, the stored one stays
    // (never cut to its low 16 bits).
    f.ui.SetText("GainEdit", "0x10007");
    EXPECT_NO_THROW(ApplySNSettings(f.s, f.ui, f.memo, f.clock));
    EXPECT_EQ(f.s.SnStep, 5);
}

// A step outside 1..0xFFFF (cut to 16 bits it would be 0 or another step) and a number wider
// than 32 bits are refused with the field and its range named; nothing of the page is stored
// and nothing is logged.
TEST(ApplySNSettings, StepAndNumberOutsideTheirFieldsAreRefused) {
    const std::string stepRange = "must be a number from 1 to 65535 (0x0001-0xFFFF)!";
    const std::string snRange = "must be a number from 0 to 4294967295 (0x00000000-0xFFFFFFFF)!";
    const struct {
        const char* edit;
        const char* text;
        std::string message;  // empty: taken
    } cases[] = {
        {"GainEdit", "0x10000", "Gain of S/N \"0x10000\" " + stepRange},
        {"GainEdit", "65536", "Gain of S/N \"65536\" " + stepRange},
        {"GainEdit", "-1", "Gain of S/N \"-1\" " + stepRange},
        {"GainEdit", "0", "Gain of S/N \"0\" " + stepRange},
        {"GainEdit", "0x00", "Gain of S/N \"0x00\" " + stepRange},
        {"GainEdit", "0xFFFF", ""},
        {"GainEdit", "1", ""},
        {"SNEdit", "0x100000000", "Initial S/N \"0x100000000\" " + snRange},
        {"SNEdit", "4294967296", "Initial S/N \"4294967296\" " + snRange},
        {"SNEdit", "-1", "Initial S/N \"-1\" " + snRange},
        {"SNEdit", "0xFFFFFFFF", ""},
        {"SNEdit", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        Fixture f;
        f.SnOn("0x10", "0x20");
        f.ui.SetText(c.edit, c.text);
        f.s.SnMode = 0;
        f.s.SnStep = 9;
        f.s.SnValue = 77;
        f.s.SnAddr = 7;
        if (c.message.empty()) {
            EXPECT_NO_THROW(ApplySNSettings(f.s, f.ui, f.memo, f.clock));
            EXPECT_EQ(f.s.SnMode, 15);
            continue;
        }
        try {
            ApplySNSettings(f.s, f.ui, f.memo, f.clock);
            ADD_FAILURE() << "taken";
        } catch (const ESnRangeError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(f.s.SnMode, 0);
        EXPECT_EQ(f.s.SnStep, 9);
        EXPECT_EQ(f.s.SnValue, 77u);
        EXPECT_EQ(f.s.SnAddr, 7u);
        EXPECT_TRUE(f.memo.Lines().empty());
    }

    Fixture cn;
    cn.s.AppEdition = Edition::Chinese;
    cn.SnOn("0x10", "0x20");
    cn.ui.SetText("GainEdit", "0x10000");
    try {
        ApplySNSettings(cn.s, cn.ui, cn.memo, cn.clock);
        ADD_FAILURE() << "taken";
    } catch (const ESnRangeError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "序列号增量\"0x10000\"必须是1到65535（0x0001-0xFFFF）之间的数！");
    }
}

TEST(ApplySNSettings, FlashTakesAWordAddressEepAByteAddress) {
    Fixture f;
    f.SnOn("0x12345678", "0x0000FFF0");
    ApplySNSettings(f.s, f.ui, f.memo, f.clock);
    EXPECT_EQ(f.s.SnMode, 15);
    EXPECT_EQ(f.s.SnAddr, 0x1FFE0u);
    EXPECT_EQ(f.s.SnValue, 0x12345678u);
    EXPECT_EQ(f.s.SnStep, 1);
    EXPECT_FALSE(f.ui.Checked("EnWrtEep"));
    EXPECT_EQ(f.memo.Lines(), (std::vector<std::string>{
                                  "> 03:04:05 Serial No. function is used : ",
                                  "> 03:04:05 SN Address is 0x01FFE0,Current SN is 0x12345678."}));

    Fixture e;
    e.s.EepDataSize = 256;
    e.SnOn("100", "0x10", true);
    ApplySNSettings(e.s, e.ui, e.memo, e.clock);
    EXPECT_EQ(e.s.SnMode, 31);
    EXPECT_EQ(e.s.SnAddr, 0x10u);
    EXPECT_EQ(e.s.SnValue, 100u);
    EXPECT_EQ(e.s.EepDataCount, 256);
    EXPECT_TRUE(e.ui.Checked("EnWrtEep"));
}

TEST(ApplySNSettings, DecimalNumbersUpToTheTopOf32Bits) {
    for (const auto& [text, value] :
         {std::pair{"2147483648", 0x80000000u}, std::pair{"4294967295", 0xFFFFFFFFu},
          std::pair{"0xFFFFFFFF", 0xFFFFFFFFu}, std::pair{"3000000000", 3000000000u}}) {
        Fixture f;
        f.SnOn(text, "0x10");
        ApplySNSettings(f.s, f.ui, f.memo, f.clock);
        EXPECT_EQ(f.s.SnValue, value) << text;
    }
}

TEST(ApplySNSettings, ABadTextStopsWithTheConversionErrorAndChangesNothing) {
    for (const char* edit : {"SNEdit", "AddrEdit", "GainEdit"}) {
        Fixture f;
        f.SnOn("0x10", "0x20");
        f.ui.SetText(edit, "12G");
        f.s.SnMode = 0;
        f.s.SnAddr = 7;
        EXPECT_THROW(ApplySNSettings(f.s, f.ui, f.memo, f.clock), EConvertError) << edit;
        EXPECT_EQ(f.s.SnMode, 0);
        EXPECT_EQ(f.s.SnAddr, 7u);
        EXPECT_TRUE(f.memo.Lines().empty());
    }
}

TEST(IncrementSN, AdvancesByTheStepModulo32Bits) {
    Fixture f;
    f.ui.SetChecked("CheckBoxSN", true);
    f.s.SnValue = 0xFFFFFFFF;
    f.s.SnStep = 1;
    IncrementSN(f.s, f.ui);
    EXPECT_EQ(f.s.SnValue, 0u);
    EXPECT_EQ(f.ui.Text("SNEdit"), "0x00000000");

    f.s.SnStep = 0x100;
    f.ui.SetChecked("ChkBoxSNDP", true);
    IncrementSN(f.s, f.ui);
    EXPECT_EQ(f.ui.Text("SNEdit"), "256");

    f.ui.SetChecked("CheckBoxSN", false);
    IncrementSN(f.s, f.ui);
    EXPECT_EQ(f.s.SnValue, 0x100u);
}

TEST(IncrementSN, ADecimalNumberPast2To31IsReadBackAtTheNextOperation) {
    Fixture f;
    f.SnOn("2147483647", "0x10");
    f.ui.SetChecked("ChkBoxSNDP", true);
    ApplySNSettings(f.s, f.ui, f.memo, f.clock);
    IncrementSN(f.s, f.ui);
    EXPECT_EQ(f.ui.Text("SNEdit"), "2147483648");
    ApplySNSettings(f.s, f.ui, f.memo, f.clock);
    EXPECT_EQ(f.s.SnValue, 0x80000000u);
}

// Sum and check word of the shown range, computed here from the image.
void ExpectMainSums(const State& s) {
    uint32_t sum = 0;
    for (uint32_t i = s.ImageStart; i <= s.ImageEnd; ++i)
        sum += s.MainImage.get(i);
    EXPECT_EQ(s.MainSum32, sum);
    EXPECT_EQ(s.MainSum, static_cast<uint16_t>(sum));
    EXPECT_EQ(s.MainCrc, PktCrc16(std::span<const uint8_t>(s.MainImage.data(), s.MainImage.size()),
                                  s.ImageStart, s.ImageEnd));
}

TEST(InsertSNIntoImage, Pic16NumberInTheLowBytesOfFourWords) {
    Fixture f;
    f.s.ChipFamily = 0x20;
    f.s.ImageStart = 0;
    f.s.ImageEnd = 0x1FFFF;
    f.SnOn("0x12345678", "0x0000FFF0");
    f.Insert();
    EXPECT_EQ(f.s.MainImage.get(0x1FFE0), 0x78);
    EXPECT_EQ(f.s.MainImage.get(0x1FFE2), 0x56);
    EXPECT_EQ(f.s.MainImage.get(0x1FFE4), 0x34);
    EXPECT_EQ(f.s.MainImage.get(0x1FFE6), 0x12);
    EXPECT_EQ(f.s.MainImage.get(0x1FFE1), 0xFF);
    // The cells of the written bytes show them; the high bytes between them are untouched.
    const HexGrid& grid = f.view.controls.HexViewer;
    EXPECT_EQ(Fixture::Cell(grid, 0x1FFE0), "78");
    EXPECT_EQ(Fixture::Cell(grid, 0x1FFE2), "56");
    EXPECT_EQ(Fixture::Cell(grid, 0x1FFE6), "12");
    EXPECT_EQ(Fixture::Cell(grid, 0x1FFE1), "FF");
    ExpectMainSums(f.s);
    const uint32_t sum = 0x1FFFC * 0xFF + 0x78 + 0x56 + 0x34 + 0x12;
    EXPECT_EQ(f.view.memo,
              std::vector<std::string>{Format("> 主 Flash CheckSum  = 0x%0.8x", sum & 0xFFFF)});
    EXPECT_EQ(f.view.controls.StatusBarX[1], Format("芯片校验和：0x%0.8x", sum & 0xFFFF));
    EXPECT_EQ(f.s.EEPImage.get(0xE0), 0xFF);
}

// PIC24/dsPIC: the bytes a chip stores, the phantom fourth byte of each instruction word
// passed over, so numbers that differ only in their top byte never collide on a chip.
TEST(InsertSNIntoImage, Pic24PassesOverPhantomBytesPic32TakesFourInARow) {
    const struct {
        const char* addr;  // word address
        std::array<uint32_t, 4> at;
    } cases[] = {
        {"0x0000FFF0", {0x1FFE0, 0x1FFE1, 0x1FFE2, 0x1FFE4}},
        {"0x0000FFF1", {0x1FFE2, 0x1FFE4, 0x1FFE5, 0x1FFE6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addr);
        Fixture f;
        f.s.ChipFamily = 0xA5;
        f.s.ImageEnd = 0x2AFFF;
        f.SnOn("0x12345678", c.addr);
        f.Insert();
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(f.s.MainImage.get(c.at[i]), (0x12345678u >> (8 * i)) & 0xFF) << i;
            EXPECT_EQ(Fixture::Cell(f.view.controls.HexViewer, c.at[i]),
                      Format("%0.2x", (0x12345678u >> (8 * i)) & 0xFF));
        }
        EXPECT_EQ(f.s.MainImage.get(0x1FFE3), 0xFF);  // the phantom byte is left as it was
        EXPECT_EQ(f.s.MainImage.get(0x1FFE7), 0xFF);
        ExpectMainSums(f.s);
    }

    // A PIC32 image starts at its own base; the sums cover the shown range.
    Fixture p;
    p.s.ChipFamily = 0xF2;
    p.s.ImageBase = 0x1D000000;
    p.s.ImageStart = 0x1D000000;
    p.s.ImageEnd = 0x1D01FFFF;
    p.SnOn("0xA1B2C3D4", "0x100");
    p.Insert();
    EXPECT_EQ(p.s.MainImage.get32(0x200), 0xA1B2C3D4u);
    EXPECT_EQ(Fixture::Cell(p.view.controls.HexViewer, 0x203), "A1");
    uint32_t sum = 0;
    for (uint32_t i = 0; i <= 0x1FFFF; ++i)
        sum += p.s.MainImage.get(i);
    EXPECT_EQ(p.s.MainSum32, sum);
}

TEST(InsertSNIntoImage, EepNumberRunsRoundWithinThePartsEeprom) {
    struct Case {
        uint8_t family;
        uint16_t eepSize;
        const char* addr;
        std::vector<uint32_t> at;
    };
    const Case cases[] = {
        {0x20, 256, "0x10", {0x10, 0x11, 0x12, 0x13}},
        {0x20, 256, "0xFE", {0xFE, 0xFF, 0x00, 0x01}},        // a 256-byte EEPROM wraps
        {0x84, 1024, "0x300", {0x300, 0x301, 0x302, 0x303}},  // a larger one does not at 256
        {0x84, 1024, "0x3FF", {0x3FF, 0x000, 0x001, 0x002}},
        {0x20, 128, "0x7E", {0x7E, 0x7F, 0x00, 0x01}},
        {0x20, 0, "0x1FE", {0xFE, 0xFF, 0x00, 0x01}},  // no EEPROM: 256 bytes, as ever
        // dsPIC30F: the EEP image holds its EEPROM; its chip addresses fold onto it.
        {0xB0, 1024, "0x10", {0x10, 0x11, 0x12, 0x13}},
        {0xB0, 1024, "0x7FFC10", {0x10, 0x11, 0x12, 0x13}},
        {0xA8, 512, "0x20", {0x20, 0x21, 0x22, 0x23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << int{c.family} << " addr " << c.addr);
        Fixture f;
        f.s.ChipFamily = c.family;
        f.s.EepDataSize = c.eepSize;
        f.SnOn("0x44332211", c.addr, true);
        const uint32_t mainSum = f.s.MainSum;
        f.Insert();
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(f.s.EEPImage.get(c.at[i]), 0x11 * (i + 1)) << i;
        if (c.eepSize != 0) {
            for (uint32_t i = 0; i < 4; ++i)
                EXPECT_EQ(Fixture::Cell(f.view.controls.EEPDataView, c.at[i]),
                          Format("%0.2x", 0x11 * (i + 1)));
        }
        // Nothing of flash changes: no flash bytes, sums or lines.
        EXPECT_TRUE(f.view.memo.empty());
        EXPECT_TRUE(f.view.controls.StatusBarX[1].empty());
        EXPECT_EQ(f.s.MainSum, mainSum);
        for (uint32_t a = 0; a < 0x100; ++a)
            ASSERT_EQ(f.s.MainImage.get(a), 0xFF) << a;
    }
}

TEST(InsertSNIntoImage, FamiliesWithoutAnEepImageKeepTheNumberInFlash) {
    // A PIC24FJ without EEPROM, and an auxiliary-flash part: the number stays in flash.
    for (const auto& [family, eep] : {std::pair{0xA5, 0}, std::pair{0xE0, 0x8000}}) {
        Fixture f;
        f.s.ChipFamily = static_cast<uint8_t>(family);
        f.s.EepDataSize = static_cast<uint16_t>(eep);
        f.s.ImageEnd = 0xFFFF;
        f.SnOn("0x44332211", "0x40", true);
        f.Insert();
        EXPECT_EQ(f.s.MainImage.get(0x40), 0x11) << family;
        EXPECT_EQ(f.s.MainImage.get(0x42), 0x33) << family;
        EXPECT_EQ(f.s.MainImage.get(0x44), 0x44) << family;  // past the phantom byte 0x43
        EXPECT_EQ(Fixture::Cell(f.view.controls.HexViewer, 0x40), "11");
        EXPECT_EQ(f.view.memo.size(), 1u);
    }
}

TEST(InsertSNIntoImage, FlashAddressesStayInTheFirstMegabyte) {
    Fixture f;
    f.s.ChipFamily = 0xA5;
    f.s.ImageEnd = 0xFFFFF;
    f.SnOn("0x44332211", "0x7FFFF");  // byte address 0xFFFFE, before the phantom 0xFFFFF
    f.Insert();
    EXPECT_EQ(f.s.MainImage.get(0xFFFFE), 0x11);
    EXPECT_EQ(f.s.MainImage.get(0xFFFFF), 0xFF);
    EXPECT_EQ(f.s.MainImage.get(0x00000), 0x22);
    EXPECT_EQ(f.s.MainImage.get(0x00002), 0x44);
    EXPECT_EQ(f.s.MainImage.get(0x100000), 0xFF);
    EXPECT_EQ(Fixture::Cell(f.view.controls.HexViewer, 0x00002), "44");
}

TEST(SnPageHandlers, EnableCheckAndDisplay) {
    MemoryFormControls ui = kit::MainWindowControls();
    const char* edits[] = {"AddrEdit",     "SNEdit",     "GainEdit",
                           "ChkBoxEndian", "ChkBoxSNDP", "ChkBoxSNEP"};
    ui.SetChecked("CheckBoxSN", false);
    CheckBoxSNClick(ui);
    for (const char* n : edits)
        EXPECT_FALSE(ui.Enabled(n)) << n;
    ui.SetChecked("CheckBoxSN", true);
    CheckBoxSNClick(ui);
    for (const char* n : edits)
        EXPECT_TRUE(ui.Enabled(n)) << n;

    ChkBoxSNEPClick(ui);
    EXPECT_FALSE(ui.Checked("EnWrtEep"));
    ui.SetChecked("ChkBoxSNEP", true);
    ChkBoxSNEPClick(ui);
    EXPECT_TRUE(ui.Checked("EnWrtEep"));
    ui.SetChecked("ChkBoxSNEP", false);
    ChkBoxSNEPClick(ui);
    EXPECT_TRUE(ui.Checked("EnWrtEep"));

    const struct {
        const char* text;
        bool decimal;
        const char* shown;
    } display[] = {
        {"0x80000000", true, "2147483648"},  {"2147483648", false, "0x80000000"},
        {"4294967296", true, "0"},  // read in 64 bits, the low 32 kept
        {"4294967297", false, "0x00000001"}, {"255", true, "255"},
    };
    for (const auto& d : display) {
        ui.SetText("SNEdit", d.text);
        ui.SetChecked("ChkBoxSNDP", d.decimal);
        ChkBoxSNDPClick(ui);
        EXPECT_EQ(ui.Text("SNEdit"), d.shown) << d.text;
    }
    ui.SetText("SNEdit", "zz");
    EXPECT_THROW(ChkBoxSNDPClick(ui), EConvertError);
}

TEST(SnPageHandlers, KeyFiltersPassHexDigitsXAndControlKeys) {
    for (char32_t k : {U'0', U'9', U'a', U'f', U'A', U'F', U'x', U'X', char32_t{8}, char32_t{13},
                       char32_t{3}, char32_t{22}}) {
        EXPECT_EQ(SNEditKeyPress(k), k) << static_cast<uint32_t>(k);
        EXPECT_EQ(EditKey1KeyPress(k), k) << static_cast<uint32_t>(k);
    }
    for (char32_t k : {U'g', U'G', U' ', U'-', U'$', U'.', U'z', U'中', char32_t{127}}) {
        EXPECT_EQ(SNEditKeyPress(k), kRejectedKey) << static_cast<uint32_t>(k);
        EXPECT_EQ(EditKey1KeyPress(k), kRejectedKey) << static_cast<uint32_t>(k);
    }
}

// A run with serial numbers starts only when the four bytes land in the memory they go to; the
// default address 0xFFF0 lies beyond many parts' flash.
TEST(SerialNumberOutsideChip, TheNumberInsideTheChipsFlashOrEep) {
    const struct {
        const char* chip;
        const char* addr;
        bool eep;
        const char* text;  // empty: fits
    } cases[] = {
        {"PIC18F45K22", "0x0000FFF0", false,
         "S/N at 0x01FFE0-0x01FFE6 lies outside the chip's Main Flash 0x000000-0x007FFF!"},
        {"PIC18F45K22", "0x00003FFC", false, ""},
        {"PIC18F45K22", "0x00003FFD", false,
         "S/N at 0x007FFA-0x008000 lies outside the chip's Main Flash 0x000000-0x007FFF!"},
        {"PIC18F45K22", "0x000000FC", true, ""},
        {"PIC18F45K22", "0x000000FD", true,
         "S/N at 0x0000FD-0x000100 lies outside the chip's EEP Data 0x000000-0x0000FF!"},
        // CW2 and CW1 take the last two program words: data ends before them.
        {"PIC24FJ64GA002", "0x0000FFF0", false,
         "S/N at 0x01FFE0-0x01FFE4 lies outside the chip's Main Flash 0x000000-0x0157F7!"},
        {"PIC24FJ64GA002", "0x00000100", false, ""},
        // The word before CW2 holds three bytes: the fourth byte of the number is beyond it.
        {"PIC24FJ64GA002", "0x0000ABF8", false, ""},
        {"PIC24FJ64GA002", "0x0000ABFA", false,
         "S/N at 0x0157F4-0x0157F8 lies on the chip's configuration words 0x0157F8-0x0157FF, "
         "outside its Main Flash for data 0x000000-0x0157F7!"},
        {"PIC24FJ64GA002", "0x0000ABFC", false,
         "S/N at 0x0157F8-0x0157FC lies on the chip's configuration words 0x0157F8-0x0157FF, "
         "outside its Main Flash for data 0x000000-0x0157F7!"},
        {"PIC24FJ64GA002", "0x0000ABFE", false,
         "S/N at 0x0157FC-0x015800 lies outside the chip's Main Flash 0x000000-0x0157F7!"},
        // CONFIG1L to CONFIG4H of the J parts: the last eight bytes of flash.
        {"PIC18(L)F46J50", "0x00007FFC", false,
         "S/N at 0x00FFF8-0x00FFFE lies on the chip's configuration words 0x00FFF8-0x00FFFF, "
         "outside its Main Flash for data 0x000000-0x00FFF7!"},
        {"PIC18(L)F46J50", "0x00007FF8", false, ""},
        // The oscillator calibration word in the last program word.
        {"PIC12F675", "0x000003FC", false,
         "S/N at 0x0007F8-0x0007FE lies on the chip's calibration word 0x0007FE-0x0007FF, "
         "outside its Main Flash for data 0x000000-0x0007FD!"},
        {"PIC12F675", "0x000003FB", false, ""},
        {"PIC16F877A", "0x00000100", false, ""},
        {"PIC16F57", "0x00000010", true, "S/N at 0x000010-0x000013: the chip has no EEP Data!"},
        {"PIC32MX795F512L", "0x0000FFF0", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chip) + " " + c.addr);
        Fixture f;
        test::ChooseChip(f.s, f.view, c.chip);
        f.SnOn("0x12345678", c.addr, c.eep);
        ApplySNSettings(f.s, f.ui, f.memo, f.clock);
        EXPECT_EQ(SerialNumberOutsideChip(f.s, Edition::English).value_or(""), c.text);
    }
    Fixture f;
    test::ChooseChip(f.s, f.view, "PIC18F45K22");
    f.SnOn("0x1", "0x0000FFF0");
    ApplySNSettings(f.s, f.ui, f.memo, f.clock);
    EXPECT_EQ(SerialNumberOutsideChip(f.s, Edition::Chinese).value_or(""),
              "序列号地址0x01FFE0-0x01FFE6超出芯片Main Flash范围0x000000-0x007FFF！");
    f.ui.SetChecked("CheckBoxSN", false);
    ApplySNSettings(f.s, f.ui, f.memo, f.clock);
    EXPECT_FALSE(SerialNumberOutsideChip(f.s, Edition::English));
}

// A token must be a byte of one or two hexadecimal digits: a typing error is named, never
// taken as a byte, and blanks only separate.
TEST(ParseFixedData, BytesOfOneOrTwoDigitsElseTheBadToken) {
    const struct {
        const char* text;
        std::vector<uint8_t> bytes;
        const char* bad;
    } cases[] = {
        {"12 AB cd", {0x12, 0xAB, 0xCD}, ""},
        {"12 ", {0x12}, ""},
        {"  5", {0x05}, ""},
        {"1   2", {0x01, 0x02}, ""},
        {"FF 0 00", {0xFF, 0x00, 0x00}, ""},
        {" ", {}, ""},
        {"GG 12", {}, "GG"},
        {"12 G1 zz", {}, "G1"},
        {"1234", {}, "1234"},
        {"12 0x3", {}, "0x3"},
        {"A,B", {}, "A,B"},
    };
    for (const auto& c : cases) {
        const FixedData d = ParseFixedData(c.text);
        EXPECT_EQ(d.bytes, c.bytes) << '"' << c.text << '"';
        EXPECT_EQ(d.badToken, c.bad) << '"' << c.text << '"';
    }

    std::string many;
    for (int i = 0; i < 300; ++i)
        many += "7 ";
    EXPECT_EQ(ParseFixedData(many).bytes.size(), kFixedDataMax);

    size_t pos = 0;
    std::string_view token;
    EXPECT_TRUE(NextHexToken("AB CD ", pos, token));
    EXPECT_EQ(token, "AB");
    EXPECT_EQ(pos, 2u);
    EXPECT_TRUE(NextHexToken("AB CD ", pos, token));
    EXPECT_EQ(token, "CD");
    EXPECT_FALSE(NextHexToken("AB CD ", pos, token));

    EXPECT_EQ(BadFixedDataText(Edition::English, "GG"), "'GG' is not a hexadecimal byte!");
    EXPECT_EQ(BadFixedDataText(Edition::Chinese, "GG"), "'GG'不是十六进制字节！");
}

// Fixed data is taken only when every byte lands in the chip's flash (from a word address) or
// EEP data.
TEST(FixedDataOutsideChip, EveryByteInsideTheChosenMemory) {
    Fixture f;
    test::ChooseChip(f.s, f.view, "PIC18F45K22");  // 32 KB flash, 256 bytes of EEP data
    const struct {
        bool eep;
        int64_t addr;
        size_t count;
        const char* text;  // empty: fits
    } cases[] = {
        {false, 0x3FFE, 4, ""},
        {false, 0x3FFF, 3,
         "Fixed data at 0x007FFE-0x008000 lies outside the chip's Main Flash "
         "0x000000-0x007FFF!"},
        {false, 0xFFF0, 1,
         "Fixed data at 0x01FFE0-0x01FFE0 lies outside the chip's Main Flash "
         "0x000000-0x007FFF!"},
        {false, 0x80000, 1,
         "Fixed data at 0x100000-0x100000 lies outside the chip's Main Flash "
         "0x000000-0x007FFF!"},
        {true, 0xFC, 4, ""},
        {true, 0xFE, 4,
         "Fixed data at 0x0000FE-0x000101 lies outside the chip's EEP Data "
         "0x000000-0x0000FF!"},
        {true, 0x100FE, 1,
         "Fixed data at 0x0100FE-0x0100FE lies outside the chip's EEP Data "
         "0x000000-0x0000FF!"},
    };
    for (const auto& c : cases) {
        const auto got = FixedDataOutsideChip(f.s, c.eep, c.addr, c.count, Edition::English);
        EXPECT_EQ(got.value_or(""), c.text) << c.addr;
    }
    EXPECT_EQ(FixedDataOutsideChip(f.s, true, 0x1FF, 1, Edition::Chinese).value_or(""),
              "填充数据地址0x0001FF-0x0001FF超出芯片EEP Data范围0x000000-0x0000FF！");

    // PIC24/dsPIC: the bytes a chip stores; the phantom bytes do not count. The configuration
    // words at the end of flash are no place for data.
    Fixture p;
    test::ChooseChip(p.s, p.view, "PIC24FJ64GA002");  // data to image byte 0x157F7
    EXPECT_FALSE(FixedDataOutsideChip(p.s, false, 0xABF8, 6, Edition::English));
    EXPECT_EQ(FixedDataOutsideChip(p.s, false, 0xABF8, 7, Edition::English).value_or(""),
              "Fixed data at 0x0157F0-0x0157F8 lies on the chip's configuration words "
              "0x0157F8-0x0157FF, outside its Main Flash for data 0x000000-0x0157F7!");
    EXPECT_EQ(FixedDataOutsideChip(p.s, false, 0xABFC, 2, Edition::Chinese).value_or(""),
              "填充数据地址0x0157F8-0x0157F9落在芯片的配置字 0x0157F8-0x0157FF上，"
              "超出数据可用的Main Flash范围0x000000-0x0157F7！");

    // PIC10/12/16: one byte in the low byte of each word.
    Fixture g;
    test::ChooseChip(g.s, g.view, "PIC16F877A");  // 8K words
    EXPECT_FALSE(FixedDataOutsideChip(g.s, false, 0x1FFD, 3, Edition::English));
    EXPECT_EQ(FixedDataOutsideChip(g.s, false, 0x1FFE, 3, Edition::English).value_or(""),
              "Fixed data at 0x003FFC-0x004000 lies outside the chip's Main Flash "
              "0x000000-0x003FFF!");
}

// On every family that keeps words of the chip's own at the end of flash (configuration words,
// the calibration word), a number or fixed data on them is refused and data just before them fits.
TEST(SerialNumberOutsideChip, NeverOnTheChipsOwnWordsInFlash) {
    std::set<const FamilyRecord*> seen;
    MemoryFormControls ui = kit::MainWindowControls();
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        State s;
        kit::ChooseEntry(s, i, ui);
        const FamilyRecord& family = FamilyOf(s);
        const bool own = family.cfgTailBytes != 0 || HasCalibrationWord(s);
        if (!own || !seen.insert(&family).second) continue;
        SCOPED_TRACE(s.ChipName);
        const ChipImageRange r = ChipMemoryRange(s, false);
        ASSERT_TRUE(r.HasOwnWords());
        // The words run to the end of the flash as shown.
        EXPECT_EQ(r.hi, uint64_t{s.ImageEnd} - s.ImageBase);
        s.SnMode = 15;
        // The number's last byte on the first byte of those words.
        s.SnAddr = static_cast<uint32_t>(r.ownFirst - (Is8Bit(s.ChipFamily) ? 6 : 0));
        const std::string refused = SerialNumberOutsideChip(s, Edition::English).value_or("");
        EXPECT_NE(refused.find(family.cfgTailBytes ? "configuration words" : "calibration word"),
                  std::string::npos)
            << refused;
        s.SnAddr = static_cast<uint32_t>(r.ownFirst - 8);
        EXPECT_FALSE(SerialNumberOutsideChip(s, Edition::English));
        const auto word = static_cast<int64_t>(r.ownFirst / 2);
        EXPECT_TRUE(FixedDataOutsideChip(s, false, word, 1, Edition::English));
        EXPECT_FALSE(FixedDataOutsideChip(s, false, word - 2, 1, Edition::English));
    }
    // Families 0x87 and 0x8A, the PIC24F families with words in flash, the PIC24E/dsPIC33E ones,
    // and the baseline and mid-range parts with a calibration word.
    EXPECT_GE(seen.size(), 15u);
}

TEST(StoreFixedData, FlashByFamilyAndEepFromA16BitAddress) {
    const std::vector<uint8_t> data{0x11, 0x22, 0x33};
    State pic18;
    pic18.ChipFamily = 0x84;
    StoreFixedDataFlash(pic18, 0x10, data);
    EXPECT_EQ(pic18.MainImage.get(0x20), 0x11);
    EXPECT_EQ(pic18.MainImage.get(0x21), 0x22);
    EXPECT_EQ(pic18.MainImage.get(0x22), 0x33);

    State pic16;
    pic16.ChipFamily = 0x20;
    pic16.MainImage.fillAll(0xFF);
    StoreFixedDataFlash(pic16, 0x10, data);
    EXPECT_EQ(pic16.MainImage.get(0x20), 0x11);
    EXPECT_EQ(pic16.MainImage.get(0x21), 0xFF);
    EXPECT_EQ(pic16.MainImage.get(0x22), 0x22);
    EXPECT_EQ(pic16.MainImage.get(0x24), 0x33);

    const std::vector<uint8_t> five{0x11, 0x22, 0x33, 0x44, 0x55};
    State pic24;
    pic24.ChipFamily = 0xA4;
    pic24.MainImage.fillAll(0xFF);
    StoreFixedDataFlash(pic24, 0x1001, five);  // from the upper byte of an instruction word
    EXPECT_EQ(pic24.MainImage.get(0x2002), 0x11);
    EXPECT_EQ(pic24.MainImage.get(0x2003), 0xFF);  // phantom: passed over
    EXPECT_EQ(pic24.MainImage.get(0x2004), 0x22);
    EXPECT_EQ(pic24.MainImage.get(0x2006), 0x44);
    EXPECT_EQ(pic24.MainImage.get(0x2007), 0xFF);
    EXPECT_EQ(pic24.MainImage.get(0x2008), 0x55);

    State eep;
    StoreFixedDataEep(eep, 0x10, data);
    EXPECT_EQ(eep.EEPImage.get(0x12), 0x33);
    StoreFixedDataEep(eep, 0x1FFFF, data);  // the address keeps 16 bits
    EXPECT_EQ(eep.EEPImage.get(0xFFFF), 0x11);
    EXPECT_EQ(eep.EEPImage.get(0x10001), 0x33);
}

TEST(RefreshAfterFixedData, ChecksumsAndViewOfTheImageThatTookTheBytes) {
    Fixture f;
    f.s.ChipFamily = 0x84;
    f.s.ImageEnd = 0x7FFF;
    f.s.EepDataSize = 256;
    f.s.SnFormShown = 0;
    const std::vector<uint8_t> data{0xAB};
    StoreFixedDataFlash(f.s, 0x8, data);
    RefreshAfterFixedData(f.s, f.view);
    EXPECT_EQ(Fixture::Cell(f.view.controls.HexViewer, 0x10), "AB");
    EXPECT_EQ(f.s.MainSum32, 0x7FFF * 0xFFu + 0xAB);
    EXPECT_TRUE(f.view.HasLine(Format("> Chip CheckSum = 0x%0.8x", 0x7FFF * 0xFFu + 0xAB)));
    EXPECT_EQ(f.view.controls.EEPDataView.RowCount(), 1);

    f.view.memo.clear();
    f.s.SnFormShown = 1;
    StoreFixedDataEep(f.s, 0x20, data);
    RefreshAfterFixedData(f.s, f.view);
    EXPECT_EQ(Fixture::Cell(f.view.controls.EEPDataView, 0x20), "AB");
    EXPECT_TRUE(f.view.HasLine(Format("> EEP Data ACC CheckSum  = 0x%0.4x", 255 * 0xFF + 0xAB)));
}

}  // namespace
}  // namespace kalmen
