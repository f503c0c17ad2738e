// What a run writes into the chips, through the window's own controls on a gang of simulated
// units: a serial-number step that does not fit its field stops the run with its box, a PIC24
// part's numbers take the program bytes its chips store, and a configuration box shows the word
// the chips get.
#include <QLineEdit>

#include "MainWindowFixture.h"

namespace kalmen::test {
namespace {

class DataTest : public MainWindowTest {
  protected:
    // `chip` with `blocks` loaded, on `count` connected units.
    void Ready(const std::string& chip,
               const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& blocks,
               int count = 2) {
        MakeUnits(count);
        Start();
        ChooseChip(chip);
        files.answers.emplace_back(WriteHex("a.hex", blocks).string());
        Click("SpdBtnOpen");
        ASSERT_EQ(S().DataLoaded, 1);
        ASSERT_EQ(S().FoundDevCount, count);
        ASSERT_TRUE(msg.shown.empty()) << msg.shown[0].text;
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const auto& l : Memo())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    std::string ChipBytes(int unit, size_t at, size_t n) {
        const auto& m = units[static_cast<size_t>(unit - 1)]->Chip().Main();
        std::string out;
        for (size_t i = at; i < at + n && i < m.size(); ++i)
            out += Format("%0.2x ", m[i]);
        return out;
    }
};

// A step that does not fit 1..0xFFFF (cut to 16 bits: step 0, or another step) refuses Program
// with a box naming the field and the range: no unit is sent anything, the number stays.
TEST_F(DataTest, SerialStepThatDoesNotFitStopsTheRunWithItsBox) {
    Ready("PIC16F877", {{0x0000, {0x8A, 0x01, 0xFF, 0x3F}}});
    Click("CheckBoxSN");
    C().SetText("SNEdit", "0x00000100");
    C().SetText("AddrEdit", "0x00000100");
    for (const char* step : {"0x10000", "0", "-1"}) {
        SCOPED_TRACE(step);
        C().SetText("GainEdit", step);
        msg.shown.clear();
        const size_t sent = ports[0]->Written().size();
        Click("SpdBtnProg");
        Pump();
        ASSERT_EQ(msg.shown.size(), 1u);
        EXPECT_EQ(
            msg.shown[0].text,
            Format("Gain of S/N \"%s\" must be a number from 1 to 65535 (0x0001-0xFFFF)!", step));
        EXPECT_EQ(msg.shown[0].type, MsgType::Error);
        EXPECT_EQ(ports[0]->Written().size(), sent);
        EXPECT_EQ(Count("开始芯片编程"), 0);
        EXPECT_EQ(C().Text("SNEdit"), "0x00000100");
    }
    msg.shown.clear();
    C().SetText("GainEdit", "0x0002");
    Click("SpdBtnProg");
    Pump();
    EXPECT_TRUE(msg.shown.empty());
    EXPECT_EQ(Count("Main Flash Program Success!"), 2);
    EXPECT_EQ(units[0]->Chip().Main()[0x200], 0x00);
    EXPECT_EQ(units[1]->Chip().Main()[0x200], 0x02);
    EXPECT_EQ(C().Text("SNEdit"), "0x00000104");
}

// PIC24: the number's bytes take the program bytes a chip stores, past the phantom fourth byte
// of the instruction word, so each chip of the gang holds its whole number.
TEST_F(DataTest, Pic24SerialNumbersPassOverThePhantomByte) {
    Ready("PIC24FJ64GA002", {{0x0000, {0x00, 0x02, 0x04, 0x00}}});
    Click("CheckBoxSN");
    C().SetText("SNEdit", "0x12345678");
    C().SetText("AddrEdit", "0x00001000");
    Click("SpdBtnProg");
    Pump();
    ASSERT_TRUE(msg.shown.empty()) << msg.shown[0].text;
    EXPECT_EQ(Count("Main Flash Program Success!"), 2);
    EXPECT_EQ(ChipBytes(1, 0x2000, 8), "78 56 34 00 12 FF FF 00 ");
    EXPECT_EQ(ChipBytes(2, 0x2000, 8), "79 56 34 00 12 FF FF 00 ");
}

// The configuration boxes show the words the chips get: a PIC24FJ GB2 file's CW2 with bit 14
// clear is shown and programmed as the file has it.
TEST_F(DataTest, Pic24FjGb2BoxesShowTheProgrammedWords) {
    // CW4, CW3, CW2 and CW1 in the last four instruction words of the 128 KB part.
    Ready("PIC24FJ128GB202", {{0x0000, {0x00, 0x02, 0x04, 0x00}},
                              {0x2AFF0,
                               {0xDF, 0xFF, 0x00, 0x00, 0x7F, 0xFF, 0x00, 0x00, 0xBF, 0xB9, 0x00,
                                0x00, 0x7F, 0x3F, 0x00, 0x00}}});
    EXPECT_EQ(Widget<QLineEdit>("P2xEditCFG2")->text().toStdString(), "0xB9BF");
    Click("SpdBtnProg");
    Pump();
    EXPECT_EQ(Count("Main Flash Program Success!"), 2);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(ChipBytes(u, 0x2AFF8, 2), "BF B9 ");
        EXPECT_EQ(ChipBytes(u, 0x2AFF0, 2), "DF FF ");
        EXPECT_EQ(ChipBytes(u, 0x2AFF4, 2), "7F FF ");
    }
    const char* boxes[] = {"P2xEditCFG1", "P2xEditCFG2", "P2xEditCFG3", "P2xEditCFG4"};
    const uint32_t at[] = {0x2AFFC, 0x2AFF8, 0x2AFF4, 0x2AFF0};
    const auto& chip = units[0]->Chip().Main();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Widget<QLineEdit>(boxes[k])->text().toStdString(),
                  Format("0x%0.4x", chip[at[k]] | chip[at[k] + 1] << 8))
            << boxes[k];
}

}  // namespace
}  // namespace kalmen::test
