// Verify against the images (mismatch box, calibration word, configuration rows), the modal box
// inside a receive event, and the blank-check rules.
#include <gtest/gtest.h>

#include "SimRig.h"
#include "core/ChipFamilies.h"

namespace kalmen::chantest {
namespace {

// A programmed PIC16 on `devices` devices.
void Programmed(SimRig& rig, int devices, const char* chip = "PIC16F1847") {
    ChooseChip(rig.s, chip);
    FillPattern(rig.s.MainImage, 0, MainBytes(rig.s), 21);
    rig.Connect(devices);
    for (int n = 1; n <= devices; ++n)
        rig.Chan(n).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
}

void Flip(SimRig& rig, int n, uint32_t at) {
    rig.Unit(n).Chip().Main()[at] ^= 0x5A;
}

std::string BoxText(uint32_t at, uint8_t image, uint8_t chip) {
    char t[80];
    std::snprintf(t, sizeof t, "Address = 0x%06X, Buffer = 0x%02X,Chip = 0x%02X", at, image, chip);
    return t;
}

TEST(VerifyMismatch, YesShowsTheRestOfTheRowThenFails) {
    SimRig rig;
    Programmed(rig, 1);
    Flip(rig, 1, 0x10);
    Flip(rig, 1, 0x13);
    Flip(rig, 1, 0x25);  // next row: never asked
    rig.host.box.answers = {MsgResult::Yes, MsgResult::Yes};
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    const auto& shown = rig.host.box.shown;
    ASSERT_EQ(shown.size(), 2u);
    const uint8_t img10 = rig.s.MainImage.get(0x10), img13 = rig.s.MainImage.get(0x13);
    EXPECT_EQ(shown[0].text, BoxText(0x10, img10, img10 ^ 0x5A));
    EXPECT_EQ(shown[1].text, BoxText(0x13, img13, img13 ^ 0x5A));
    EXPECT_EQ(shown[0].buttons, MsgButtons::YesAbort);
    EXPECT_EQ(shown[0].type, MsgType::Error);
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Verify Failed!!");
    EXPECT_EQ(rig.host.gauges[0].ForeColor, GaugeColor::Red);
    EXPECT_EQ(rig.s.Dev[0].ChanState, op::Idle);
}

TEST(VerifyMismatch, AbortStopsAtOnceWhenTheImageDiffers) {
    SimRig rig;
    Programmed(rig, 1);
    const uint8_t chip40 = rig.s.MainImage.get(0x40);
    rig.s.MainImage.set(0x40, static_cast<uint8_t>(chip40 + 1));
    rig.s.MainImage.set(0x41, static_cast<uint8_t>(rig.s.MainImage.get(0x41) + 1));
    rig.host.box.answers = {MsgResult::Abort};
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(rig.host.box.shown.size(), 1u);
    EXPECT_EQ(rig.host.box.shown[0].text, BoxText(0x40, static_cast<uint8_t>(chip40 + 1), chip40));
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Verify Failed!!");
}

TEST(VerifyMismatch, EepDifferenceFailsWithoutABox) {
    SimRig rig;
    ChooseChip(rig.s, "PIC16F1847");
    FillPattern(rig.s.MainImage, 0, MainBytes(rig.s), 2);
    FillPattern(rig.s.EEPImage, 0, rig.s.EepDataSize, 3);
    rig.s.EepDataCount = rig.s.EepDataSize;
    rig.Connect(1);
    rig.Chan(1).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    rig.Unit(1).Chip().Eep()[200] ^= 1;
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_TRUE(rig.host.box.shown.empty());
    EXPECT_EQ(rig.DevTexts(1).back(), "EEP Data Verify Failed!");
    EXPECT_TRUE(rig.HasDevText(1, "Main Flash Verify success, start to verify EEP Data......"));
}

TEST(VerifyRules, CalibrationWordOfTheLastLocationIsNotCompared) {
    SimRig rig;
    ChooseChip(rig.s, "PIC12F629");
    ASSERT_EQ(rig.s.CalWordMode, 1);
    FillPattern(rig.s.MainImage, 0, MainBytes(rig.s), 4);
    rig.s.MainImage.set(2046, 0xFF);  // the chip keeps its own calibration word there
    rig.s.MainImage.set(2047, 0x3F);
    rig.Connect(1);
    rig.Chan(1).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_NE(rig.Unit(1).Chip().Main()[2046], 0xFF);
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Verify Success!");

    Flip(rig, 1, 2044);
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.host.box.shown.size(), 1u);
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Verify Failed!!");
}

// A flash of 256 words (no whole K): every one of its 512 bytes is compared, up to the last
// byte before the calibration word.
TEST(VerifyRules, TheWholeFlashOfAQuarterKPartIsCompared) {
    SimRig rig;
    Programmed(rig, 1, "PIC10F200");
    Flip(rig, 1, 509);
    rig.host.box.answers = {MsgResult::Abort};
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(rig.host.box.shown.size(), 1u);
    EXPECT_EQ(rig.host.box.shown[0].text.substr(0, 19), "Address = 0x0001FD,");
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Verify Failed!!");
}

TEST(VerifyRules, ConfigurationRowsOfTheLastPageAreNotCompared) {
    SimRig rig;
    Programmed(rig, 1, "PIC24FJ64GA002");
    rig.s.ChipOptions |= chipopt::CfgInFlash;
    // 5,504 rows; the limit row is (0xABFF >> 3) - 4 = 5,499.
    Flip(rig, 1, 5503 * 16 + 3);
    Flip(rig, 1, 5500 * 16);
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Verify Success!");

    Flip(rig, 1, 5499 * 16 + 15);
    rig.host.box.answers = {MsgResult::Abort};
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(rig.host.box.shown.size(), 1u);
    EXPECT_EQ(rig.host.box.shown[0].text.substr(0, 19), "Address = 0x0157BF,");
}

// The mismatch box is modal inside the device's receive event: the other devices go on, this
// device's own bytes wait until the box is answered, and its watchdog does not end the
// operation that waits for the operator.
TEST(VerifyMismatch, BoxInsideTheReceiveEvent) {
    SimRig rig;
    Programmed(rig, 4);
    Flip(rig, 1, 0x30);
    Flip(rig, 2, 0x800);
    int depth = 0;
    bool checked = false;
    rig.host.box.whileOpen = [&] {
        if (++depth == 1) {
            EXPECT_TRUE(rig.Chan(1).AwaitingOperator());
            // A progress packet for device 1 arrives while its box is open.
            Feed(rig.Chan(1), RawFrame({0xFD, 0x30, 0, 0, 0, 0, 0, 0xD3}));
            EXPECT_TRUE(rig.host.Lines("Channel 1:").empty());
            for (int t = 0; t < 1500; ++t)
                rig.Tick();
            EXPECT_EQ(rig.s.Dev[0].ChanBusy, 1);
            EXPECT_TRUE(rig.host.Lines("Operation Time Out!").empty());
            EXPECT_EQ(rig.DevTexts(2).back(), "Main Flash Verify Failed!!");
            EXPECT_EQ(rig.DevTexts(3).back(), "Main Flash Verify Success!");
            EXPECT_EQ(rig.DevTexts(4).back(), "Main Flash Verify Success!");
            checked = true;
        }
        --depth;
    };
    for (int n = 1; n <= 4; ++n)
        rig.Chan(n).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_TRUE(checked);
    EXPECT_EQ(rig.host.box.shown.size(), 2u);  // device 1's and, nested, device 2's
    const auto texts = rig.DevTexts(1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Main Flash Verify Failed!!"), 1);
    EXPECT_TRUE(rig.host.Lines("Operation Time Out!").empty());
    // The packet that waited is handled after the verify ended.
    const auto& memo = rig.host.memo;
    const auto failed = std::find_if(memo.begin(), memo.end(), [](const std::string& l) {
        return l.find("Device 1 : Main Flash Verify Failed!!") != std::string::npos;
    });
    const auto channel = std::find_if(memo.begin(), memo.end(), [](const std::string& l) {
        return l.find("Channel 1: Do Chip Erasing....") != std::string::npos;
    });
    ASSERT_NE(channel, memo.end());
    EXPECT_LT(failed, channel);
    EXPECT_EQ(rig.host.gauges[0].ForeColor, GaugeColor::Red);
}

// A blank-check reply of a PIC10/12/16/18 family, as the bytes the rules read.
struct BlankReply {
    uint8_t program = 6, data = 6;
    std::array<uint8_t, 4> ids{0xFF, 0xFF, 0xFF, 0xFF};
    uint16_t w1 = 0x3FFF, w2 = 0x3FFF;
    Bytes Payload() const {
        Bytes p(32, 0);
        p[0] = 6;
        p[2] = program;
        p[3] = data;
        for (size_t k = 0; k < 4; ++k)
            p[4 + 2 * k] = ids[k];
        p[18] = static_cast<uint8_t>(w1);
        p[19] = static_cast<uint8_t>(w1 >> 8);
        p[20] = static_cast<uint8_t>(w2);
        p[21] = static_cast<uint8_t>(w2 >> 8);
        return p;
    }
};

TEST(BlankCheck, ConfigurationRulesPerFamily) {
    struct Case {
        uint8_t family;
        uint8_t calWord;
        uint8_t words;
        BlankReply reply;
        bool blank;
    };
    BlankReply ids;
    ids.ids[2] = 0xFE;
    BlankReply w2;
    w2.w2 = 0x3FFE;
    BlankReply cal;
    cal.w1 = 0x21FF;
    BlankReply calNot;
    calNot.w1 = 0x01FE;
    BlankReply f38;
    f38.ids = {0x0F, 0xAF, 0x3F, 0xFF};
    f38.w1 = 0x0FFF;
    BlankReply f38Not = f38;
    f38Not.ids[1] = 0xAE;
    BlankReply any;
    any.ids = {0, 0, 0, 0};
    any.w1 = any.w2 = 0;
    const Case cases[] = {
        {0x23, 0, 2, BlankReply{}, true}, {0x23, 0, 2, ids, false},    {0x23, 0, 2, w2, false},
        {0x23, 0, 1, w2, true},           {0x00, 1, 2, cal, true},     {0x00, 1, 2, calNot, false},
        {0x38, 0, 2, f38, true},          {0x38, 0, 2, f38Not, false}, {0x83, 0, 2, any, true},
    };
    for (const Case& c : cases) {
        SimRig rig;
        State& s = rig.s;
        s.ChipFamily = c.family;
        s.CalWordMode = c.calWord;
        s.CfgWordCount = c.words;
        s.Dev[0].ChanDevFound = 1;
        rig.Chan(1).StartBlankCheck();
        Feed(rig.Chan(1), ReplyFrame(0x93, 5, c.reply.Payload()));
        EXPECT_EQ(rig.DevTexts(1).back(),
                  c.blank ? "Config Data is Blank!" : "Config Data is not Blank!")
            << int(c.family) << " " << c.reply.w1;
    }
}

TEST(BlankCheck, ResultsAreInTheTextsAndTheGaugeStaysBlue) {
    SimRig rig;
    State& s = rig.s;
    ChooseChip(s, "PIC16F1847");
    s.EepDataCount = s.EepDataSize;
    s.Dev[0].ChanDevFound = 1;
    rig.Chan(1).StartBlankCheck();
    EXPECT_EQ(rig.host.gauges[0].MaxValue, 2 * 8 + 1000);
    BlankReply r;
    r.data = 5;
    Feed(rig.Chan(1), ReplyFrame(0x93, 5, r.Payload()));
    const auto t = rig.DevTexts(1);
    EXPECT_EQ(std::vector<std::string>(t.end() - 3, t.end()),
              (std::vector<std::string>{"Program Memory is Blank!", "Data Memory is not Blank!",
                                        "Config Data is Blank!"}));
    EXPECT_EQ(rig.host.gauges[0].ForeColor, GaugeColor::Blue);
    EXPECT_EQ(rig.host.gauges[0].Progress, rig.host.gauges[0].MaxValue);

    s.EepDataCount = 0;
    r.program = 21;
    rig.Chan(1).StartBlankCheck();
    Feed(rig.Chan(1), ReplyFrame(0x93, 5, r.Payload()));
    const auto u = rig.DevTexts(1);
    EXPECT_EQ(std::vector<std::string>(u.end() - 2, u.end()),
              (std::vector<std::string>{"Program Memory is not Blank!", "Config Data is Blank!"}));
}

}  // namespace
}  // namespace kalmen::chantest
