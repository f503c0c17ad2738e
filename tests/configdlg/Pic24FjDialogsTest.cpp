// The PIC24FJ and PIC24F KA dialogs through the engine, each on parts chosen as the chip button
// chooses them: their edge cases, the layouts of family 0xA5, and the decisions taken where a
// dialog used to store the wrong bits or texts.
#include <gtest/gtest.h>

#include "ItemText.h"
#include "Pic24DialogKit.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg::pic24test {
namespace {

// Picks the item of `control` that stores `value`.
bool PickValue(Opened& o, std::string_view control, int32_t value) {
    const auto items = o->Control(control).field->items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].value == value) return o->Pick(control, static_cast<int>(i));
    return false;
}

// The values a list offers.
std::vector<int32_t> ValuesOf(Opened& o, std::string_view control) {
    std::vector<int32_t> out;
    for (const Item& i : o->Control(control).field->items)
        if (i.value != kNoValue) out.push_back(i.value);
    return out;
}

// What the item storing a value says, per part: texts mended where they named another value,
// range, voltage or setting than the part has.
struct SaysCase {
    const char* part;
    const char* control;
    int32_t value;
    const char* says;
};

void ExpectSays(const SaysCase& c) {
    SCOPED_TRACE(std::string(c.part) + " " + c.control);
    Opened o(c.part);
    ASSERT_TRUE(o->HasControl(c.control));
    EXPECT_EQ(ItemText(*o, c.control, c.value), c.says);
}

// --- TFormCfg24FJxGx0 -----------------------------------------------------------------------

TEST(Cfg24FJxGx0, CaptionsAndTheCopyBack) {
    Opened o("PIC24FJ64GA004", [](State& s) {
        s.CfgWords[0] = 0x1234;  // CW2
        s.CfgWords[1] = 0x7F5A;  // CW1
        s.CfgMask[0] = s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_EQ(&o->Table(), &Config24FJxGx0x);
    EXPECT_EQ(o->FormCaption(), "Configuration Setting for PIC24FJ64GA004");
    EXPECT_EQ(o->Caption("GroupBoxCW1"), " CW1 = 0x7F5A ");
    EXPECT_EQ(o->Caption("GroupBoxCW2"), " CW2 = 0x1234 ");
    ASSERT_TRUE(o->Pick("ComBox_JTAGEN", 0));
    EXPECT_EQ(o->Caption("GroupBoxCW1"), " CW1 = 0x3F5A ");
    EXPECT_EQ(o->Caption("GroupBoxCW2"), " CW2 = 0x1234 ");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[1], 0x3F5A);
    EXPECT_EQ(o.s.CfgWords[0], 0x1234);
}

// The GA002/GA004 parts choose the emulator pins with two bits, the GA006/8/10 parts with one.
TEST(Cfg24FJxGx0, EmulatorPinsByPartGroup) {
    Opened two("PIC24FJ64GA004");
    ASSERT_EQ(two.s.ChipType, 7);
    EXPECT_TRUE(two.Shown("ComBox_ICS1"));
    EXPECT_FALSE(two.Shown("ComBox_ICS"));
    ASSERT_TRUE(PickValue(two, "ComBox_ICS1", 1));
    EXPECT_EQ(two->WorkWord(0) & 0x0300, 0x0100u);

    Opened one("PIC24FJ64GA006");
    ASSERT_EQ(one.s.ChipType, 32);
    EXPECT_TRUE(one.Shown("ComBox_ICS"));
    EXPECT_FALSE(one.Shown("ComBox_ICS1"));
    const uint32_t before = one->WorkWord(0);
    ASSERT_TRUE(one->Pick("ComBox_ICS", 0));
    EXPECT_EQ(one->WorkWord(0), before & ~0x0100u);
}

// Only the GA002/GA004 parts have the I2C1 pin, IOLOCK, secondary oscillator and wake-up timer
// bits; on the GA006/GA008/GA010 parts those lists are hidden and their bits go back as loaded.
TEST(Cfg24FJxGx0, SecondWordChoicesOnlyWhereThePartHasThem) {
    const char* const lists[] = {"ComBox_I2C1SEL", "ComBox_IOL1WAY", "ComBox_SOSCSEL",
                                 "ComBox_WUTSEL"};
    for (const char* part : {"PIC24FJ16GA002", "PIC24FJ64GA004"}) {
        Opened o(part);
        for (const char* n : lists)
            EXPECT_TRUE(o.Shown(n)) << part << " " << n;
    }
    Opened o("PIC24FJ128GA010", [](State& s) {
        s.CfgWords[0] = 0x2A5B;  // CW2
        s.CfgMask[0] = 0xFFFF;
    });
    for (const char* n : lists)
        EXPECT_FALSE(o.Shown(n)) << n;
    ASSERT_TRUE(o->Pick("ComBox_POSCMD", 3));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0x2A5B | 0x0003);
}

// CW2 is erased with FCKSM at 10 and shows the item of 1x; bit 6 is FCKSM's low bit, kept by
// the family mask, so 01 (clock switching with the monitor disabled) reaches the word.
TEST(Cfg24FJxGx0, DefaultWordShowsTheThirdClockItemAndOneStoresBitSix) {
    Opened o("PIC24FJ64GA002");
    EXPECT_EQ(o.s.CfgMask[0] & 0x00C0, 0x00C0);
    EXPECT_EQ(o.s.CfgWords[0] & 0x00C0, 0x0080);
    EXPECT_EQ(o.Index("ComBox_FCKSMx"), 2);
    EXPECT_EQ(o->Items("ComBox_FCKSMx")[2].substr(0, 2), "1x");
    ASSERT_TRUE(PickValue(o, "ComBox_FCKSMx", 1));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0] & 0x00C0, 0x0040);
}

// --- TFormCfg24FJxGx1 -----------------------------------------------------------------------

TEST(Cfg24FJxGx1, GroupOneRowsAndTheirOredBits) {
    struct Case {
        const char* part;
        bool gb;
        bool i2c2;     // the second I2C pin choice: GA1 parts of 80 and 100 pins
        uint16_t cw2;  // CW2 loaded from 0 with a full mask
    };
    for (const Case& c :
         {Case{"PIC24FJ64GA110", false, true, 0x7808}, Case{"PIC24FJ64GA108", false, true, 0x7808},
          Case{"PIC24FJ64GA106", false, false, 0x7808},
          Case{"PIC24FJ64GB106", true, false, 0x0004}}) {
        SCOPED_TRACE(c.part);
        Opened o(c.part, [](State& s) {
            s.CfgWords[1] = 0x0000;
            s.CfgMask[1] = 0xFFFF;
        });
        EXPECT_EQ(o->WorkWord(1), c.cw2);
        EXPECT_EQ(o.Shown("ComBox_I2C2SEL"), c.i2c2);
        for (const char* gbOnly : {"ComBox_DISUVREG", "ComBox_PLLDIV", "ComBoxPLLDIS"})
            EXPECT_EQ(o.Shown(gbOnly), c.gb) << gbOnly;
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[1], c.cw2);
    }
    // Hidden on the GA1 parts, PLLDIV still holds its loaded bits.
    Opened ga("PIC24FJ64GA106", [](State& s) {
        s.CfgWords[1] = 0x0000;
        s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_EQ(ga.Index("ComBox_PLLDIV"), 7);
}

TEST(Cfg24FJxGx1, ClockItemsAndTheProtectionBoundary) {
    Opened o("PIC24FJ64GB106", [](State& s) {
        s.CfgWords = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0};
        s.CfgMask[0] = s.CfgMask[1] = s.CfgMask[2] = 0xFFFF;
    });
    EXPECT_EQ(o.Index("ComBox_FCKSMx"), -1);  // 11 has no item
    // CW2 bit 11 set disables the PLL, which the list does not offer: no item, the bit kept.
    EXPECT_EQ(o->FieldValue("ComBoxPLLDIS"), 1u);
    EXPECT_EQ(o.Index("ComBoxPLLDIS"), -1);
    ASSERT_TRUE(o->Pick("ComBoxPLLDIS", 0));
    EXPECT_EQ(o->WorkWord(1), 0xF7FFu);
    // The boundary page is nine bits, 8..0: page 5 clears bit 8.
    ASSERT_TRUE(o->SetSpin("SpinEditPCSB", 5));
    EXPECT_EQ(o->WorkWord(2), 0xFE05u);
    EXPECT_EQ(o->Caption("GroupBoxCW3"), " CW3 = 0xFE05 ");
    ASSERT_TRUE(o->SetSpin("SpinEditPCSB", 511));
    EXPECT_FALSE(o->SetSpin("SpinEditPCSB", 512));
    ASSERT_TRUE(o->SetSpin("SpinEditPCSB", 170));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0xFEAA);
    EXPECT_EQ(o.s.CfgWords[1] & 0x00C0, 0x00C0);  // FCKSM untouched keeps 11
    // Its own texts now, not those of IOL1WAY.
    for (const std::string& t : o->Items("ComBoxPLLDIS"))
        EXPECT_NE(t.find("PLL"), std::string::npos) << t;
}

// A boundary page below 256 loads as itself: only bits 12..9 of CW3 are set at load.
TEST(Cfg24FJxGx1, LowBoundaryPageLoadsAsItself) {
    Opened o("PIC24FJ256GB110", [](State& s) {
        s.CfgWords[0] = 0x0005;
        s.CfgMask[0] = 0xFFFF;
    });
    EXPECT_EQ(o->WorkWord(2), 0x1E05u);
    EXPECT_EQ(o->Control("SpinEditPCSB").spinValue, 5);
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0] & 0x01FF, 0x0005);
}

// --- TFormCfg24FJxGx2x ----------------------------------------------------------------------

TEST(Cfg24FJxGx2x, WordsGoBackUnchangedAndFieldsHitTheirBits) {
    Opened o("PIC24FJ64GA202", [](State& s) {
        s.CfgWords = {0x1234, 0x5678, 0x9ABC, 0x4DEF, 0, 0, 0, 0};
        s.CfgMask.fill(0xFFFF);
    });
    EXPECT_EQ(o->Caption("TabSheetCW1"), "CW1 - 0x4DEF ");
    EXPECT_EQ(o->Caption("TabSheetCW4"), "CW4 - 0x1234 ");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0x1234);
    EXPECT_EQ(o.s.CfgWords[1], 0x5678);
    EXPECT_EQ(o.s.CfgWords[2], 0x9ABC);
    EXPECT_EQ(o.s.CfgWords[3], 0x4DEF);
    for (int pick : {0, 1}) {
        Opened p("PIC24FJ64GA202");
        ASSERT_TRUE(p->Pick("ComBoxGx2IOL1WAY", pick));
        p.Ok();
        EXPECT_EQ((p.s.CfgWords[0] >> 15) & 1, pick);
    }
}

// The end-page list read in value order: each item stores the bit its text names.
TEST(Cfg24FJxGx2x, EndPageItemsStoreTheirOwnValue) {
    for (const char* part : {"PIC24FJ64GA202", "PIC24FJ64GB106", "PIC24FJ64GA308"}) {
        SCOPED_TRACE(part);
        Opened o(part);
        const auto items = o->Items("ComBoxWPEND");
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].substr(0, 1), "0");
        EXPECT_EQ(items[1].substr(0, 1), "1");
        ASSERT_TRUE(o->Pick("ComBoxWPEND", 0));
        EXPECT_EQ(o->FieldValue("ComBoxWPEND"), 0u);
    }
}

// The GB parts divide the oscillator for their 96 MHz USB PLL; the GA parts only multiply it.
TEST(Cfg24FJxGx2x, PllPrescalerOffersThePartsOwnCodes) {
    Opened gb("PIC24FJ128GB204");
    const std::vector<int32_t> gbCodes = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15};
    EXPECT_EQ(ValuesOf(gb, "ComBoxGx2_PPLDIV"), gbCodes);
    Opened ga("PIC24FJ128GA204", [](State& s) {
        s.CfgWords[0] = 0xD7FF;  // CW4 prescaler 0101, as a GB part would hold it
        s.CfgMask[0] = 0xFFFF;
    });
    const std::vector<int32_t> gaCodes = {12, 13, 14, 15};
    EXPECT_EQ(ValuesOf(ga, "ComBoxGx2_PPLDIV"), gaCodes);
    EXPECT_EQ(ga.Index("ComBoxGx2_PPLDIV"), -1);
    ga.Ok();
    EXPECT_EQ(ga.s.CfgWords[0], 0xD7FF);
}

TEST(Cfg24FJxDialogs, ItemsSayWhatTheirValueDoes) {
    const SaysCase cases[] = {
        // USB PLL prescaler: 0110 divides by 8.
        {"PIC24FJ64GB202", "ComBoxGx2_PPLDIV", 6,
         "0110 : Oscillator input divided by 8 (32 MHz input)"},
        {"PIC24FJ64GC010", "ComBoxGC0_PPLDIV", 6, "0110 : Oscillator divided by 8 (32 MHz input)"},
        // The later parts' window bit names no FWDTEN condition.
        {"PIC24FJ64GA202", "ComBox_WINDIS", 0, "0 : Windowed Watchdog Timer"},
        {"PIC24FJ64GA308", "ComBox_WINDIS", 1, "1 : Standard Watchdog Timer"},
        {"PIC24FJ64GA202", "ComBox_ALTCMPI", 1,
         "1 = C1INC is on RB13, C2INC is on RB9 and C3INC is on RA0"},
        // SOSCSEL 0 is the digital SCLKI input.
        {"PIC24FJ64GA202", "ComBoxGx2xSOSCEL", 0, "0 : Digital (SCLKI) mode"},
        {"PIC24FJ64GC010", "ComBoxGA3xSOSCEL", 0, "0 : Digital (SCLKI) mode"},
        {"PIC24FJ64GB106", "ComBoxPLLDIS", 0, "0 : 96 MHz PLL is enabled"},
        // GA3 ALTVREF: bit 12 places the A/D reference, bit 11 the comparator reference.
        {"PIC24FJ64GA308", "ComBoxGA3_ALTVRF", 1,
         "01 : A/D reference on its alternate pins, comparator reference on its default pins"},
        {"PIC24FJ64GA308", "ComBoxGA3_ALTVRF", 2,
         "10 : A/D reference on its default pins, comparator reference on its alternate pins"},
        {"PIC24FJ256DA210", "ComBoxALTVRF", 1,
         "1 : VREF is on a default pin (VREF+ on RA9 and VREF- on RA10)"},
        {"PIC24FJ64GC010", "ComBoxALTADREF", 1, "1 : AVREF+/AVREF- are mapped to RA9/RA10"},
        {"PIC24FJ64GC010", "ComBoxALTCVREF", 1, "1 : CVREF+/CVREF- are mapped to RA9/RA10"},
        {"PIC24FJ64GC010", "ComBoxGC0xI2C2SEL", 0,
         "0 : I2C2 is multiplexed to SDA2/RF4 and SCL2/RF5"},
        // GP/GU: bit 3 set means no Boot Segment; PLLMODE 0110 divides by 8.
        {"PIC24FJ64GU205", "ComBoxBSS", 4, "100 = No Boot Segment"},
        {"PIC24FJ64GU205", "ComBoxPLLMOD", 6,
         "0110 = 96 MHz PLL; oscillator input divided by 8 (32 MHz input)"},
        // KA: the 32 KB parts' large boot segment; the FV parts' lowest brown-out level; the
        // KA30x regulator bit.
        {"PIC24FV32KA302", "ComBoxFBS_BSS", 0,
         "000 = High security; boot program Flash segment starts at 200h, ends at 002BFEh"},
        {"PIC24F32KA304", "ComBoxFBS_BSS", 4,
         "100 = Standard security; boot program Flash segment starts at 200h, ends at 002BFEh"},
        {"PIC24F16KA102", "ComBoxFBS_BSS", 0, "000 = Reserved"},
        {"PIC24FV32KA302", "ComBoxBORV", 3, "11 = Brown-out Reset set to lowest voltage (2.0V)"},
        {"PIC24FV16KA301", "ComBoxBORV", 3, "11 = Brown-out Reset set to lowest voltage (2.0V)"},
        {"PIC24F32KA302", "ComBoxBORV", 3, "11 = Brown-out Reset set to lowest voltage (1.8V)"},
        {"PIC24F32KA302", "ComBoxBORV", 0, "00 = Low-power Brown-out Reset occurs around 2.0V"},
        {"PIC24F16KA102", "ComBoxBORV", 3, "11 = Brown-out Reset set to lowest voltage (1.8V)"},
        {"PIC24F32KA302", "ComBoxRETCFG", 0,
         "0 = Low-voltage regulator is available and controlled by the LVREN bit"},
    };
    for (const SaysCase& c : cases)
        ExpectSays(c);
}

// --- TFormCfg24FJxxMCx ----------------------------------------------------------------------

// The form's nine and eleven lists edit CW1 and CW2, the code and write protection among them; OK
// alone keeps both words.
TEST(Cfg24FJxxMCx, ListsEditBothWords) {
    Opened o("PIC24FJ32MC102",
             [](State& s) { s.CfgWords = {0x3FFF, 0x0022, 0xFFFF, 0x0044, 5, 6, 7, 8}; });
    const auto before = o.s.CfgWords;
    EXPECT_EQ(o->Caption("TabSheetCW1"), "CW1 - 0x3FFF ");
    EXPECT_EQ(o->Caption("TabSheetCW2"), "CW2 - 0xFFFF ");
    EXPECT_EQ(o->Controls().size(), 20u);
    for (const std::string& name : o->Controls())
        EXPECT_TRUE(o.Shown(name) && o->Control(name).enabled) << name;
    o.Ok();
    EXPECT_EQ(o.s.CfgWords, before);

    struct Case {
        const char* control;
        int item;
        size_t word;
        uint16_t stored;
    };
    const Case cases[] = {
        {"ComboBox9", 0, 0, 0x1FFF},   // GCP: code protection on
        {"ComboBox8", 0, 0, 0x2FFF},   // GWRP: writes disabled
        {"ComboBox6", 0, 0, 0x3DFF},   // ICS: PGEC3/PGED3
        {"ComboBox16", 4, 2, 0xFCFF},  // FNOSC: SOSC
        {"ComboBox17", 0, 2, 0xE7FF},  // WDTWIN: 75%
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Opened e("PIC24FJ16MC101", [](State& s) {
            s.CfgWords[0] = 0x3FFF;
            s.CfgWords[2] = 0xFFFF;
        });
        ASSERT_TRUE(e->Pick(c.control, c.item));
        e.Ok();
        EXPECT_EQ(e.s.CfgWords[c.word], c.stored);
    }
}

// --- TFormCfg24FJxDx --------------------------------------------------------------------------

TEST(Cfg24FJxDx, LayoutsShowTheirOwnControlsAndSheets) {
    struct Case {
        const char* part;
        int type;
        bool cw2, cw2gc, cw4;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"PIC24FJ256DA110",
         5,
         true,
         false,
         false,
         {"ComBoxALTVRF", "ComBox_FWDTEN", "ComBox_PLLDIV", "ComBox_PLL96MHZ", "SpinEditWPFP",
          "ComBoxWUTSEL", "ComBoxALTPMP", "ComBoxSOSCEL"},
         {"ComBoxGA3_FWDTEN", "ComBoxGA3xLPCFG", "ComBoxGA3_ALTVRF", "SpinEditGA3WPFP",
          "ComBoxGA3_WDTWIN", "ComBoxGA3xSOSCEL", "ComBoxGA3BOREN", "ComBoxDSWDPS",
          "ComBoxGC0xPOSCMD"}},
        {"PIC24FJ64GA308",
         33,
         true,
         false,
         true,
         {"ComBoxGA3_FWDTEN", "ComBoxGA3xLPCFG", "ComBoxGA3_ALTVRF", "SpinEditGA3WPFP",
          "ComBoxGA3_WDTWIN", "ComBoxGA3_VBTBOR", "ComBoxDSWDPS", "ComBox_POSCMD"},
         {"ComBoxRTCBAT", "ComBoxGC0_PPLDIV", "ComBoxGC0xI2C2SEL", "ComBoxGC0IOL1WAY",
          "ComBoxALTVRF", "ComBox_PLLDIV", "ComBoxGC0xPOSCMD"}},
        {"PIC24FJ64GC010",
         50,
         false,
         true,
         true,
         {"ComBoxGC0xPOSCMD", "ComBoxGC0xWDTCLK", "ComBoxALTADREF", "ComBoxALTCVREF",
          "ComBoxRTCBAT", "ComBoxGC0_PPLDIV", "ComBoxGC0xI2C2SEL", "ComBoxGC0IOL1WAY",
          "ComBoxGA3_FWDTEN"},
         {"ComBox_POSCMD", "ComBox_IOL1WAY", "ComBoxGA3_VBTBOR", "ComBoxGA3_ALTVRF",
          "ComBox_FWDTEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        ASSERT_EQ(o.s.ChipType, c.type);
        EXPECT_EQ(o.TabShown("TabSheetCW2"), c.cw2);
        EXPECT_EQ(o.TabShown("TabSheetCW2GA3GC0"), c.cw2gc);
        EXPECT_EQ(o.TabShown("TabSheetCW4"), c.cw4);
        for (const char* n : c.shown)
            EXPECT_TRUE(o.Shown(n)) << n;
        for (const char* n : c.hidden)
            EXPECT_FALSE(o.Shown(n)) << n;
    }
}

TEST(Cfg24FJxDx, WatchdogBitsMoveWithTheLayout) {
    struct Case {
        const char* part;
        uint16_t windis;  // CW1 bit WINDIS edits
        uint16_t fwdten;  // CW1 bits of the four-item FWDTEN, 0 where the layout has none
    };
    for (const Case& c :
         {Case{"PIC24FJ256DA110", 0x0040, 0}, Case{"PIC24FJ64GA308", 0x0080, 0x0060},
          Case{"PIC24FJ64GC010", 0x0020, 0x00C0}}) {
        SCOPED_TRACE(c.part);
        Opened o(c.part, [](State& s) {
            s.CfgWords[3] = 0xFFFF;
            s.CfgMask[3] = 0xFFFF;
        });
        ASSERT_TRUE(o->Pick("ComBox_WINDIS", 0));
        EXPECT_EQ(o->WorkWord(0), 0xFFFFu & ~c.windis);
        ASSERT_TRUE(o->Pick("ComBox_WINDIS", 1));
        if (c.fwdten) {
            ASSERT_TRUE(o->Pick("ComBoxGA3_FWDTEN", 0));
            EXPECT_EQ(o->WorkWord(0), 0xFFFFu & ~c.fwdten);
        } else {
            EXPECT_FALSE(o->HasControl("ComBoxGA3_FWDTEN"));
        }
    }
}

// The DA parts have no CW4 sheet: CW4 goes back as loaded.
TEST(Cfg24FJxDx, DaKeepsItsFourthWord) {
    Opened o("PIC24FJ256DA110", [](State& s) {
        s.CfgWords[0] = 0x1357;
        s.CfgMask[0] = 0xFFFF;
    });
    ASSERT_TRUE(o->Pick("ComBox_GCP", 0));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0x1357);
}

TEST(Cfg24FJxDx, GcSecondWordAndFourthWord) {
    Opened o("PIC24FJ64GC010", [](State& s) {
        s.CfgWords[0] = 0xFFFF;  // CW4
        s.CfgWords[2] = 0xFFFF;  // CW2
        s.CfgMask.fill(0xFFFF);
    });
    EXPECT_EQ(o.Index("ComBoxGC0xWDTCLK"), 3);
    EXPECT_EQ(o.Index("ComBoxGC0_OSCIOFCN"), 1);
    EXPECT_EQ(o->FieldValue("ComBoxGC0_FNOSC"), 7u);
    EXPECT_EQ(o.Index("ComBoxGC0xFCKSM"), -1);
    EXPECT_EQ(o->Caption("TabSheetCW2GA3GC0"), "CW2 - 0xFFFF ");
    ASSERT_TRUE(o->Pick("ComBoxGC0xI2C2SEL", 0));
    EXPECT_EQ(o->WorkWord(3), 0xBFFFu);
    EXPECT_EQ(o->Caption("TabSheetCW4"), "CW4 - 0xBFFF ");
    EXPECT_EQ(o->Items("ComBoxGC0_PPLDIV").front(),
              "0000 : Oscillator input used directly (4 MHz input)");
    EXPECT_EQ(o->Items("ComBoxGC0_PPLDIV").back(), "1111 : PLL is disbaled");
    // The two reference-pin lists name their own setting, not the OSCO pin.
    for (const char* n : {"ComBoxALTCVREF", "ComBoxALTADREF"})
        for (const std::string& t : o->Items(n))
            EXPECT_NE(t.find("REF"), std::string::npos) << n << ": " << t;
}

TEST(Cfg24FJxDx, ProtectionBoundarySpins) {
    Opened da("PIC24FJ256DA110", [](State& s) {
        s.CfgWords[1] = 0x0000;
        s.CfgMask[1] = 0xFFFF;
    });
    ASSERT_TRUE(da->SetSpin("SpinEditWPFP", 255));
    EXPECT_EQ(da->WorkWord(2), 0x00FFu);
    Opened ga3("PIC24FJ64GA308", [](State& s) {
        s.CfgWords[1] = 0xFF00;
        s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_FALSE(ga3->SetSpin("SpinEditGA3WPFP", 128));
    ASSERT_TRUE(ga3->SetSpin("SpinEditGA3WPFP", 127));
    EXPECT_EQ(ga3->WorkWord(2), 0xFF7Fu);
}

// WDTWIN sits at CW3 bits 11..10 on the GA3 parts and at 10..9 on the GC parts; each loads from
// and stores into its own bits.
TEST(Cfg24FJxDx, WindowSizeAtEachLayoutsBits) {
    struct Case {
        const char* part;
        uint16_t cw3;    // window 75 % (00), everything else 1
        uint16_t win37;  // after picking 37.5 % (10)
    };
    for (const Case& c :
         {Case{"PIC24FJ64GA308", 0xF3FF, 0xFBFF}, Case{"PIC24FJ64GC010", 0xF9FF, 0xFDFF}}) {
        SCOPED_TRACE(c.part);
        Opened o(c.part, [&](State& s) {
            s.CfgWords[1] = c.cw3;
            s.CfgMask[1] = 0xFFFF;
        });
        EXPECT_EQ(o.Index("ComBoxGA3_WDTWIN"), 0);
        ASSERT_TRUE(o->Pick("ComBoxGA3_WDTWIN", 2));
        EXPECT_EQ(o->WorkWord(2), c.win37);
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[1], c.win37);
    }
}

// The PIC24FJ128GB206 carries a GA3 part's code; it has the DA words like the other GB2 parts.
TEST(Cfg24FJxDx, Gb206TakesTheDaLayout) {
    for (const char* part : {"PIC24FJ128GB206", "PIC24FJ256GB210"}) {
        SCOPED_TRACE(part);
        Opened o(part, [](State& s) {
            s.CfgWords[3] = 0xFFFF;
            s.CfgMask[3] = 0xFFFF;
        });
        EXPECT_TRUE(o.TabShown("TabSheetCW2"));
        EXPECT_FALSE(o.TabShown("TabSheetCW4"));
        for (const char* n : {"ComBoxALTVRF", "ComBox_FWDTEN", "ComBox_PLLDIV", "ComBoxWUTSEL"})
            EXPECT_TRUE(o.Shown(n)) << n;
        for (const char* n : {"ComBoxGA3_FWDTEN", "ComBoxGA3_ALTVRF", "ComBoxGA3xLPCFG"})
            EXPECT_FALSE(o.Shown(n)) << n;
        ASSERT_TRUE(o->Pick("ComBox_WINDIS", 0));
        EXPECT_EQ(o->WorkWord(0), 0xFFBFu);  // CW1 bit 6
    }
}

// The GC parts have no VBAT brown-out bit in CW2: the list is hidden and bit 14 goes back as
// loaded; their PLL prescaler has no 4x/6x/8x multiplier.
TEST(Cfg24FJxDx, GcSecondWordAndPrescalerHoldOnlyTheirBits) {
    Opened o("PIC24FJ128GC010", [](State& s) {
        s.CfgWords[2] = 0xBFFF;  // CW2 bit 14 clear
        s.CfgMask[2] = 0xFFFF;
    });
    EXPECT_FALSE(o.Shown("ComBoxGC0VBTOR"));
    ASSERT_TRUE(o->Pick("ComBoxGC0xIESO", 0));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[2], 0x3FFF);
    const std::vector<int32_t> want = {0, 1, 2, 3, 4, 5, 6, 7, 15};
    EXPECT_EQ(ValuesOf(o, "ComBoxGC0_PPLDIV"), want);
}

// --- TFrmCfg24FJxGPU --------------------------------------------------------------------------

struct Gpu : Opened {
    explicit Gpu(const std::function<void(State&)>& before = {})
        : Opened("PIC24FJ64GU205", before) {}
};

TEST(FrmCfg24FJxGPU, ShowsRegistersAndStoresThemWithTheirFixedBits) {
    Gpu o([](State& s) {
        s.CfgWords[4] = 0x00E5;
        s.CfgMask[4] = 0x00FF;
        s.CfgWords[2] = 0x1234;
        s.CfgWords[5] = 0x0000;
    });
    EXPECT_EQ(o->FormCaption(), "Configuration Setting for PIC24FJ64GU205");
    EXPECT_EQ(o.Index("ComBoxPOSCMD"), 1);
    EXPECT_EQ(o.Index("ComBoxOSCIOFNC"), 1);
    EXPECT_EQ(o.Index("ComBoxSOSSEL"), 0);
    EXPECT_EQ(o.Index("ComBoxPLLSSL"), 0);
    EXPECT_EQ(o.Index("ComBoxIOLWAY"), 1);
    EXPECT_EQ(o.Index("ComBoxFCKSM"), 3);
    EXPECT_EQ(o->Caption("GroupBoxFOSC"), "FOSC=[0x00E5] ");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[4], 0xFFE5);
    EXPECT_EQ(o.s.CfgWords[2], 0x7FFF);
    // FWDT 0: only the bits no control covers are set.
    EXPECT_EQ(o.s.CfgWords[5], 0x9400);
}

// The lists offer the codes the device data gives the parts: no FNOSC 110, no PLLMODE 1000 to
// 1011, no Boot Segment protection code 01.
TEST(FrmCfg24FJxGPU, ListsOfferOnlyThePartsCodes) {
    struct Case {
        const char* control;
        std::vector<int32_t> codes;
    };
    const Case cases[] = {
        {"ComBoxFNOSC", {0, 1, 2, 3, 4, 5, 7}},
        {"ComBoxPLLMOD", {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15}},
        {"ComBoxBSS", {0, 2, 3, 4, 6, 7}},
    };
    Gpu o;
    for (const Case& c : cases)
        EXPECT_EQ(ValuesOf(o, c.control), c.codes) << c.control;
}

// FDEVOPT1 bit 5 (the second comparator's alternate input) has no control: it goes back as
// loaded, and so do the bits the controls cover.
TEST(FrmCfg24FJxGPU, SecondComparatorPinGoesBackAsLoaded) {
    Gpu o([](State& s) { s.CfgWordsExt2[1] = 0x0000; });
    o.Ok();
    EXPECT_EQ(o.s.CfgWordsExt2[1], 0xFBC1);
}

TEST(FrmCfg24FJxGPU, BootSegmentLimitEditIsEchoed) {
    Gpu o;
    ASSERT_TRUE(o->SetText("EditFBSLIM", "0x0100"));
    EXPECT_EQ(o->Caption("GroupBoxFSS"), "FBSLIM=[0x0100]");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[1], 0xE100);
}

TEST(FrmCfg24FJxGPU, DeadmanWordsPairWithTheCrossedMasks) {
    Gpu o([](State& s) {
        s.CfgWordsExt = {0x1111, 0x2222, 0x3333, 0x4444};
        s.CfgMaskExt = {0x00FF, 0xFF00, 0x0F0F, 0xF0F0};
    });
    EXPECT_EQ(o->Control("EditFDTTIVTL").text, "0x1100");  // word 0 with mask 1
    EXPECT_EQ(o->Control("EditFDTTIVTH").text, "0x0022");  // word 1 with mask 0
    EXPECT_EQ(o->Control("EditFDTTCTTL").text, "0x3030");  // word 2 with mask 3
    EXPECT_EQ(o->Control("EditFDTTCTTH").text, "0x0404");  // word 3 with mask 2
    ASSERT_TRUE(o->SetText("EditFDTTCTTH", "$ABCD"));
    o.Ok();
    EXPECT_EQ(o.s.CfgWordsExt[3], 0xABCD);
    EXPECT_EQ(o.s.CfgWordsExt[0], 0x1100);
}

// A bad edit text refuses OK before anything is stored, and so does a value wider than a word.
TEST(FrmCfg24FJxGPU, EditsAreCheckedBeforeAnyWordIsStored) {
    struct Case {
        const char* edit;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"EditFDTTIVTL", "", "'' is not a valid integer value"},
        {"EditFDTTIVTH", "0xZ", "'0xZ' is not a valid integer value"},
        {"EditFDTTCTTL", "$10000", "'$10000' is out of range (0x0000 to 0xFFFF)"},
        {"EditFBSLIM", "", "'' is not a valid integer value"},
        // BSLIM has 13 bits: a wider limit is refused, not cut to them.
        {"EditFBSLIM", "0x2000", "'0x2000' is out of range (0x0000 to 0x1FFF)"},
        {"EditFBSLIM", "999999", "'999999' is out of range (0x0000 to 0x1FFF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Gpu o;
        ASSERT_TRUE(o->Pick("ComBoxIESO", 0));
        o.OkRefused(c.edit, c.text, c.shown);
    }
}

TEST(FrmCfg24FJxGPU, EmptyItemsChangeNoBit) {
    Gpu o([](State& s) { s.CfgWords[0] = 0x0004; });
    const uint32_t fsec = o->WorkWord(0);
    const auto bss = o->Items("ComBoxBSS");
    ASSERT_EQ(bss.back(), "");
    ASSERT_TRUE(o->Pick("ComBoxBSS", static_cast<int>(bss.size()) - 1));
    EXPECT_EQ(o->WorkWord(0), fsec);
    const uint32_t fwdt = o->WorkWord(5);
    ASSERT_EQ(o->Items("ComBoxFWDTPS").size(), 18u);
    ASSERT_TRUE(o->Pick("ComBoxFWDTPS", 17));
    EXPECT_EQ(o->WorkWord(5), fwdt);
}

// --- TFormCfg24FxxKAxx ----------------------------------------------------------------------

TEST(Cfg24FxxKAxx, RebuildKeepsWhatTheFieldsShow) {
    struct Case {
        const char* part;
        size_t word;
        uint16_t loaded, stored;
    };
    const Case cases[] = {
        {"PIC24F16KA102", 0, 0xFF0F, 0xFF0F},  // FBS: BWRP 1, BSS 7
        {"PIC24F16KA102", 1, 0xFF03, 0x0003},  // FGS: no upper byte
        {"PIC24F16KA102", 6, 0xFFC3, 0xFFC3},  // FICD: ICS 3, BKBUG 1
        {"PIC24F32KA302", 4, 0xFFDF, 0xFFDF},  // FWDT: WDTEN 10
        {"PIC24F16KA102", 3, 0xFFFF, 0xFFFF},  // FOSC: FCKSM 11 shows no item and keeps its bits
        {"PIC24F16KA102", 0, 0x00F0, 0xFF00},  // bits no field covers are rebuilt
        {"PIC24F32KA302", 7, 0x0020, 0xFF00},  // FDS bit 5, no bit of the KA30x parts
        {"PIC24F16KA102", 7, 0x0020, 0xFF20},  // FDS bit 5, the KA10x parts' RTCC clock
        {"PIC24F16KA102", 4, 0x00DF, 0xFFDF},  // FWDT bit 5, no bit of the KA10x parts
        {"PIC24F16KA102", 6, 0x0000, 0xFF40},  // FICD bit 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%s word %d", c.part, static_cast<int>(c.word)));
        Opened o(c.part, [&](State& s) { s.CfgWords[c.word] = c.loaded; });
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.stored);
    }
    Opened o("PIC24F16KA102", [](State& s) {
        s.CfgWords[0] = 0xFF0F;
        s.CfgWords[3] = 0xFFFF;
        s.CfgWords[6] = 0xFFC3;
    });
    EXPECT_EQ(o.Index("ComBoxBWRP"), 1);
    EXPECT_EQ(o.Index("ComBoxFBS_BSS"), 7);
    EXPECT_EQ(o->FieldValue("ComBoxICS"), 3u);
    EXPECT_EQ(o.Index("ComBoxBKBUG"), 1);
    EXPECT_EQ(o.Index("ComBoxFCKSM"), -1);
}

// The KA10x parts have no SOSC source, LPRC power or regulator bits: those lists are hidden and
// their bits are rebuilt as loaded.
TEST(Cfg24FxxKAxx, Ka10xHidesTheKa30xBits) {
    for (const char* part : {"PIC24F08KA101", "PIC24F16KA102"}) {
        SCOPED_TRACE(part);
        Opened o(part, [](State& s) {
            s.CfgWords[2] = 0xFF87;  // FOSCSEL bits 6..5 clear
            s.CfgWords[5] = 0xFFFB;  // FPOR bit 2 clear
        });
        for (const char* n : {"ComBoxOSCSCR", "ComBoxLPRCSEL", "ComBoxRETCFG"})
            EXPECT_FALSE(o.Shown(n)) << n;
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[2], 0xFF87);
        EXPECT_EQ(o.s.CfgWords[5], 0xFFFB);
    }
    Opened ka30x("PIC24F32KA302");
    for (const char* n : {"ComBoxOSCSCR", "ComBoxLPRCSEL", "ComBoxRETCFG"})
        EXPECT_TRUE(ka30x.Shown(n)) << n;
    EXPECT_EQ(ka30x->Control("ComBoxRETCFG").field->label, "LVRCFG:");
}

// The KA30x parts enable the watchdog with FWDT bits 7 and 5, the KA10x parts with bit 7 alone:
// on them 1 turns it on, 0 leaves it to SWDTEN.
TEST(Cfg24FxxKAxx, WatchdogEnableByLine) {
    Opened ka30x("PIC24FV32KA304", [](State& s) { s.CfgWords[4] = 0xFFDF; });
    EXPECT_EQ(ka30x.Index("ComBoxWDTEN"), 2);
    EXPECT_EQ(ka30x->Items("ComBoxWDTEN")[2], "10 = WDT controlled with the SWDTEN bit ");
    ASSERT_TRUE(ka30x->Pick("ComBoxWDTEN", 1));
    ka30x.Ok();
    EXPECT_EQ(ka30x.s.CfgWords[4], 0xFF7F);

    for (const char* part : {"PIC24F08KA101", "PIC24F16KA102"}) {
        SCOPED_TRACE(part);
        Opened ka10x(part, [](State& s) { s.CfgWords[4] = 0xFFDF; });
        EXPECT_EQ(
            ka10x->Items("ComBoxWDTEN"),
            (std::vector<std::string>{"0 = WDT disabled (control is placed on the SWDTEN bit)",
                                      "1 = WDT enabled"}));
        EXPECT_EQ(ka10x.Index("ComBoxWDTEN"), 1);
        ASSERT_TRUE(ka10x->Pick("ComBoxWDTEN", 0));
        ka10x.Ok();
        EXPECT_EQ(ka10x.s.CfgWords[4], 0xFF5F);
    }
}

// The KA10x parts' own bits: the highest brown-out level is 2.7 V, the 8 KB parts' boot segment
// is 1 KB or none, and FDS bit 5 picks the RTCC clock.
TEST(Cfg24FxxKAxx, Ka10xBitsAsTheirDeviceDataSays) {
    Opened o("PIC24F16KA101", [](State& s) { s.CfgWords[7] = 0xFFDF; });
    EXPECT_EQ(o->Items("ComBoxBORV")[1], "01 = Brown-out Reset set to highest voltage (2.7V)");
    EXPECT_EQ(o->Items("ComBoxBORV")[2], "10 = Brown-out Reset set at 2.0V");
    ASSERT_TRUE(o.Shown("ComBoxRTCOSC"));
    EXPECT_EQ(o.Index("ComBoxRTCOSC"), 0);
    ASSERT_TRUE(o->Pick("ComBoxRTCOSC", 1));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[7], 0xFFFF);

    Opened small("PIC24F08KA102");
    const std::vector<std::string> bss = small->Items("ComBoxFBS_BSS");
    ASSERT_EQ(bss.size(), 8u);
    EXPECT_EQ(bss[1], "001 = Reserved");
    EXPECT_EQ(bss[5], "101 = Reserved");
    EXPECT_EQ(bss[2],
              "010 = High security; boot program Flash segment starts at 200h, ends at 000AFEh");
    EXPECT_FALSE(Opened("PIC24F32KA302").Shown("ComBoxRTCOSC"));
}

TEST(Cfg24FxxKAxx, EmptyItemsChangeNoBit) {
    Opened o("PIC24F16KA102", [](State& s) {
        s.CfgWords[4] = 0xFF5A;
        s.CfgWords[7] = 0xFF80;
    });
    ASSERT_EQ(o->Items("ComBoxWDTPS").size(), 18u);
    ASSERT_TRUE(o->Pick("ComBoxWDTPS", 16));
    ASSERT_TRUE(o->Pick("ComBoxWDTPS", 17));
    ASSERT_EQ(o->Items("ComBoxDSWDTEN").size(), 3u);
    ASSERT_TRUE(o->Pick("ComBoxDSWDTEN", 2));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[4], 0xFF5A);
    EXPECT_EQ(o.s.CfgWords[7], 0xFF80);
}

}  // namespace
}  // namespace kalmen::cfgdlg::pic24test
