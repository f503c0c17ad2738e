// The default PIC16 dialog through the engine, one part of each of its four layouts and of the
// part groups inside them.
#include <gtest/gtest.h>

#include "Pic16DialogFixture.h"

namespace kalmen::cfgdlg::test {
namespace {

void Words(State& s, uint16_t w1, uint16_t w2) {
    s.CfgWords[0] = w1;
    s.CfgWords[1] = w2;
}

// --- layout 0 ----------------------------------------------------------------------------------

TEST(Config16Fxxxx, TheWrtRowOfTheFlashSizeShowsItsRanges) {
    struct Row {
        const char* part;
        const char* wrt;
        const char* item0;
    };
    for (const Row& r : {
             Row{"PIC16LF1902", "ComBox2KWRT",
                 "00 = 0x0000-0x07FF write-protected, else maybe modified"},
             Row{"PIC16F1934", "ComBox4KWRT",
                 "00 = 0x0000-0x0FFF write-protected, else maybe modified"},
             Row{"PIC16F1936", "ComBox8KWRT",
                 "00 = 0x0000-0x1FFF write-protected, else maybe modified"},
             Row{"PIC16F1939", "ComBox16KWRT",
                 "00 = 0x0000-0x3FFF write-protected, else maybe modified"},
         }) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([](State& s) { Words(s, 0x3FFF, 0x3FFC); });
        int shown = 0;
        for (const char* w : {"ComBox2KWRT", "ComBox4KWRT", "ComBox8KWRT", "ComBox16KWRT"}) {
            shown += d.Visible(w);
            EXPECT_EQ(m.Control(w).itemIndex, 0) << w;  // all loaded
        }
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(d.Visible(r.wrt));
        EXPECT_EQ(d.Shown(r.wrt), r.item0);
        ASSERT_TRUE(m.Pick(r.wrt, 3));
        EXPECT_EQ(m.WorkWord(1), 0x3FFFu);
        EXPECT_EQ(m.Caption("EditCurCfg2"), "0x3FFF");
    }
}

// The 8K list names the half that its value 01 protects.
TEST(Config16Fxxxx, TheEightKListProtectsHalfOfItsFlash) {
    Pic16Dialog d("PIC16F1936");
    ConfigModel& m = d.Open();
    EXPECT_EQ(m.Items("ComBox8KWRT")[1], "01 = 0x0000-0x0FFF write-protected, else maybe modified");
    EXPECT_EQ(m.Items("ComBox4KWRT")[1], "01 = 0x0000-0x07FF write-protected, else maybe modified");
}

TEST(Config16Fxxxx, ThePic16F1934RowsReadTheirTexts) {
    Pic16Dialog d("PIC16F1934");
    d.Open([](State& s) { Words(s, 0x2FFF, 0x3FFF); });
    EXPECT_EQ(d.Shown("ComBoxF19xCOE"), "1 = CLKOUT is disable");
    EXPECT_EQ(d.Shown("ComBoxF19xIESO"), "0 = Internal/Externl Switchover is Disabled");
    EXPECT_EQ(d.m->Control("ComBoxF19xFCMEN").itemIndex, 1);
    ASSERT_TRUE(d.m->Pick("ComBoxF19xFCMEN", 2));  // the empty third item
    EXPECT_EQ(d.m->WorkWord(0), 0x2FFFu);
}

TEST(Config16Fxxxx, TheLayoutZeroRowsEnableByPartKind) {
    struct Row {
        const char* part;
        bool lf190x, vcapShown, vcap193x, vcap194x;
    };
    for (const Row& r :
         {Row{"PIC16LF1904", true, true, false, false}, Row{"PIC16F1937", false, true, true, false},
          Row{"PIC16F1947", false, true, false, true},
          Row{"PIC16F1823", false, false, false, false}}) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open();
        for (const char* c : {"ComBoxF19xIESO", "ComBoxF19xFCMEN", "ComBoxF19xDCP"})
            EXPECT_EQ(m.Control(c).enabled, !r.lf190x) << c;
        EXPECT_EQ(m.Control("ComBox19FxULP").enabled, r.lf190x);
        EXPECT_EQ(d.Visible("ComBox19FxULP"), r.vcapShown);
        EXPECT_EQ(d.Visible("ComBoxF193xVcap"), r.vcapShown);
        EXPECT_EQ(d.Visible("ComBoxF194xVcap"), r.vcapShown);
        EXPECT_EQ(m.Control("ComBoxF193xVcap").enabled, r.vcap193x);
        EXPECT_EQ(m.Control("ComBoxF194xVcap").enabled, r.vcap194x);
        if (r.lf190x) {
            EXPECT_FALSE(m.Pick("ComBoxF19xIESO", 0));
        }
    }
}

// --- layout 1 ----------------------------------------------------------------------------------

TEST(Config16Fxxxx, ThePic16F88xWriteProtectionRows) {
    Pic16Dialog d("PIC16F886");
    d.Open([](State& s) { Words(s, 0x3FFF, 0x3DFF); });
    EXPECT_TRUE(d.Visible("ComBox86FMSP"));
    EXPECT_FALSE(d.Visible("ComBox83FMSP"));
    EXPECT_EQ(d.Shown("ComBox86FMSP"), "10 = 0x0000-0x00FF write-protected, else maybe modified");

    Pic16Dialog small("PIC16F882");
    ConfigModel& m = small.Open([](State& s) { Words(s, 0x3FFF, 0x3FFF); });
    EXPECT_EQ(small.Shown("ComBox82FMSP"), "11 = Write protection off");
    EXPECT_EQ(m.Control("ComBox82FMSP").itemIndex, 2);
    ASSERT_TRUE(m.Pick("ComBox82FMSP", 1));
    EXPECT_EQ(m.WorkWord(1), 0x3BFFu);
    ASSERT_TRUE(m.Pick("ComBox82FMSP", 2));
    EXPECT_EQ(m.WorkWord(1), 0x3FFFu);

    Pic16Dialog two("PIC16F882");  // WRT 10 has no item on the 2K list
    ConfigModel& m2 = two.Open([](State& s) { Words(s, 0x3FFF, 0x3DFF); });
    EXPECT_EQ(m2.Control("ComBox82FMSP").itemIndex, -1);
    ASSERT_FALSE(m2.Ok());
    EXPECT_EQ(two.s.CfgWords[1], 0x3DFF);
}

TEST(Config16Fxxxx, ThePic16F88xIesoRowListsIesoSettings) {
    Pic16Dialog d("PIC16F887");
    ConfigModel& m = d.Open([](State& s) { Words(s, 0x3FFF, 0x3FFF); });
    EXPECT_EQ(m.Items("ComBoxIESO"),
              (std::vector<std::string>{"0 = Internal/External Switchover mode is disabled",
                                        "1 = Internal/External Switchover mode is enabled"}));
    ASSERT_TRUE(m.Pick("ComBoxIESO", 0));
    EXPECT_EQ(m.WorkWord(0), 0x3BFFu);
}

// The PIC16F87/88 and PIC16F818/819 keep their fields at their own places.
TEST(Config16Fxxxx, ThePic16F88AndPic16F819FieldsSitWhereTheirWordsKeepThem) {
    struct Row {
        const char* part;
        const char* control;
        int item;
        size_t word;
        uint16_t after;  // from 0x3FFF
    };
    for (const Row& r :
         {Row{"PIC16F88", "ComBoxOSC", 4, 0, 0x3FFC}, Row{"PIC16F88", "ComBoxWDT", 0, 0, 0x3FFB},
          Row{"PIC16F88", "ComBoxPWRT", 0, 0, 0x3FF7}, Row{"PIC16F88", "ComBoxBOR", 0, 0, 0x3FBF},
          Row{"PIC16F88", "ComBoxLVP", 0, 0, 0x3F7F}, Row{"PIC16F88", "ComBoxCPD", 0, 0, 0x3EFF},
          Row{"PIC16F88", "ComBox8xWRT", 1, 0, 0x3BFF}, Row{"PIC16F88", "ComBoxDBUG", 0, 0, 0x37FF},
          Row{"PIC16F88", "ComBox8xCCPMX", 0, 0, 0x2FFF}, Row{"PIC16F88", "ComBoxCP", 0, 0, 0x1FFF},
          Row{"PIC16F88", "ComBoxFSCM", 0, 1, 0x3FFE}, Row{"PIC16F88", "ComBoxIESO", 0, 1, 0x3FFD},
          Row{"PIC16F819", "ComBoxOSC", 3, 0, 0x3FEF},
          Row{"PIC16F819", "ComBoxCP", 0, 0, 0x1FFF}}) {
        SCOPED_TRACE(std::string(r.part) + " " + r.control);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([](State& s) { Words(s, 0x3FFF, 0x3FFF); });
        ASSERT_TRUE(m.Pick(r.control, r.item));
        EXPECT_EQ(m.WorkWord(r.word), r.after);
        EXPECT_EQ(m.WorkWord(1 - r.word), 0x3FFFu);
    }
    Pic16Dialog d("PIC16F818");
    ConfigModel& m = d.Open();
    EXPECT_FALSE(m.HasControl("ComBoxFSCM"));
    EXPECT_FALSE(m.HasControl("ComBox8xBORS"));
    EXPECT_FALSE(m.HasControl("ComBox86FMSP"));
}

// --- layout 2 ----------------------------------------------------------------------------------

TEST(Config16Fxxxx, ThePic16F917BorRowTakesBothBits) {
    Pic16Dialog d("PIC16F917");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3DFF; });
    EXPECT_TRUE(d.Visible("ComBox9xDBE"));
    EXPECT_EQ(d.Shown("ComBox9xBOR"), "01 = BOR controlled by SBOREN");
    ASSERT_TRUE(m.Pick("ComBox9xBOR", 2));
    EXPECT_EQ(m.WorkWord(0), 0x3EFFu);
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x3EFF");
    EXPECT_FALSE(m.DisplayVisible(1));  // one word

    Pic16Dialog hv("PIC16F785");
    hv.Open();
    EXPECT_FALSE(hv.Visible("ComBox9xDBE"));
}

// --- layout 5 ----------------------------------------------------------------------------------

TEST(Config16Fxxxx, ThePic16F18326WritesFourWordsAndShowsThemInItsGroupBoxes) {
    Pic16Dialog d("PIC16(L)F18326");
    ConfigModel& m =
        d.Open([](State& s) { s.CfgWords = {0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x1234, 0, 0, 0}; });
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(m.Caption("GroupBox183xC" + std::to_string(n)),
                  "Configuration Word " + std::to_string(n) + " = 0x3FFF ");
    ASSERT_TRUE(m.Pick("ComBox183xCP", 0));
    EXPECT_EQ(m.WorkWord(3), 0x3FFEu);
    EXPECT_EQ(m.Caption("GroupBox183xC4"), "Configuration Word 4 = 0x3FFE ");
    ASSERT_TRUE(m.Pick("ComBox183xWDTE", 0));
    EXPECT_EQ(m.Caption("EditCurCfg2"), "0x3FF3");
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x3FFF);
    EXPECT_EQ(d.s.CfgWords[1], 0x3FF3);
    EXPECT_EQ(d.s.CfgWords[2], 0x3FFF);
    EXPECT_EQ(d.s.CfgWords[3], 0x3FFE);
    EXPECT_EQ(d.s.CfgWords[4], 0x1234);  // no fifth word
}

TEST(Config16Fxxxx, ThePic16F183xxListsMeanTheirOwnSettings) {
    Pic16Dialog d("PIC16(L)F18313");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[1] = 0x3FF3; });
    EXPECT_EQ(d.Shown("ComBox183xWDTE"), "00 = OFF WDT disabled; SWDTEN is ignored");
    EXPECT_EQ(m.Items("ComBox183xBORE")[0], "00 = OFF Brown-out Reset is disabled");
    EXPECT_EQ(m.Items("ComBox183xROSC")[1],
              "001 = EXT4X EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits");
    // The external oscillator's 2x PLL is the 2K-word parts' alone.
    EXPECT_EQ(m.Items("ComBox183xROSC")[2],
              "010 = EXT2X EXTOSC with 2x PLL, with EXTOSC operating per FEXTOSC bits");
    for (const char* part : {"PIC16(L)F18324", "PIC16(L)F18346"}) {
        Pic16Dialog larger(part);
        EXPECT_EQ(larger.Open().Items("ComBox183xROSC")[2], "010 = Reserved") << part;
    }
}

TEST(Config16Fxxxx, ThePic16F183xxWrtListFollowsTheFlashSize) {
    struct Row {
        const char* part;
        const char* half;
    };
    for (const Row& r : {
             Row{"PIC16(L)F18313",
                 "01 = HALF 0000h to 03FFh write-protected, 0400h to 07FFh may be modified."},
             Row{"PIC16(L)F18324",
                 "01 = HALF 0000h to 07FFh write-protected, 0800h to 0FFFh may be modified."},
             Row{"PIC16(L)F18325",
                 "01 = HALF 0000h to 0FFFh write-protected, 1000h to 1FFFh may be modified."},
             Row{"PIC16(L)F18346",
                 "01 = HALF 0000h to 1FFFh write-protected, 2000h to 3FFFh may be modified."},
         }) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open();
        const auto items = m.Items("ComBox183xWRT");
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[1], r.half);
        EXPECT_EQ(items[3], "11 = OFF Write protection off");
    }
}

// A choice keeps bits 0-13 of its word only; a word left alone keeps all it had.
TEST(Config16Fxxxx, ThePic16F183xxChoiceKeepsFourteenBits) {
    Pic16Dialog d("PIC16(L)F18344");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}; });
    ASSERT_TRUE(m.Pick("ComBox183xDEBUG", 0));
    EXPECT_EQ(m.WorkWord(1), 0x1FFFu);
    EXPECT_EQ(m.Caption("GroupBox183xC2"), "Configuration Word 2 = 0x1FFF ");
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0xFFFF);
    EXPECT_EQ(d.s.CfgWords[1], 0x1FFF);
}

}  // namespace
}  // namespace kalmen::cfgdlg::test
