// The chip panel in the window: choosing a part, closing the catalogue without a choice, loading
// an object file into the grids, and the S/N page.
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "MainWindowFixture.h"
#include "core/ChipSelPIC.h"

namespace kalmen::test {
namespace {

QString CellOf(QTableView* v, int row, int col) {
    return v->model()->index(row, col).data().toString();
}

TEST_F(MainWindowTest, ChoosingAPartSetsUpTheChipAndShowsIt) {
    Start();
    const QPoint at = Main().pos();
    ChooseChip("PIC16F877");
    EXPECT_EQ(program->ChipSelForm().pos(), at + QPoint(295, 130));
    EXPECT_EQ(S().ChipSelected, 1);
    EXPECT_EQ(S().ChipName, "PIC16F877");
    EXPECT_EQ(C().Text("MCUNameEdit"), "PIC16F877");
    EXPECT_TRUE(MemoHas("Chip \"PIC16F877\" is selectd."));
    EXPECT_TRUE(MemoHas("Chip Main Flash is 16KB."));
    EXPECT_EQ(C().Text("lbFlashSize"), "Flash Memory: 8 KW.");
    EXPECT_EQ(C().Text("lbEEPSize"), "Data EEP:256 Bytes");
    EXPECT_TRUE(C().Visible("TabSheetEEP"));
    EXPECT_TRUE(C().Visible("EnWrtEep"));
    EXPECT_TRUE(Action("ReadEEPData1")->isVisible());
    // The set-up's controls reached the widgets.
    EXPECT_EQ(Widget<QLabel>("lbFlashSize")->text(), "Flash Memory: 8 KW.");
    EXPECT_EQ(C().ItemIndex("RadioGpVolt"), 1);
    EXPECT_EQ(C().Text("EditCfg1"), Format("0x%0.4x", S().CfgWords[0]));
}

// A close without a choice leaves the earlier chip exactly as it was, the set-up not run again.
TEST_F(MainWindowTest, ClosingTheCatalogueWithoutAChoiceKeepsTheChip) {
    Start();
    ChooseChip("PIC16F877");
    S().CfgWords[0] = 0x1234;
    S().CfgUpdated = 1;
    S().DataLoaded = 1;
    S().ChipOptions = 0x4D;
    const ChipDescriptor before = SaveChipDescriptor(S());
    const size_t lines = Memo().size();

    WhileModal([this] {
        program->ChipSelForm().PopupMenuPIC()->hide();
        program->ChipSelForm().reject();
    });
    Click("DevButton");

    EXPECT_FALSE(program->ChipSelForm().Chosen());
    EXPECT_EQ(S().ChipName, "PIC16F877");
    EXPECT_EQ(S().CfgWords[0], 0x1234);
    EXPECT_EQ(S().CfgUpdated, 1);
    EXPECT_EQ(S().DataLoaded, 1);
    const ChipDescriptor after = SaveChipDescriptor(S());
    EXPECT_EQ(after.ChipOptions, 0x4D);
    EXPECT_EQ(after.UidMode, before.UidMode);
    EXPECT_EQ(after.CalWordMode, before.CalWordMode);
    EXPECT_EQ(after.FlashSize256, before.FlashSize256);
    EXPECT_EQ(Memo().size(), lines);
}

TEST_F(MainWindowTest, ClosingTheFirstCatalogueLeavesNoChip) {
    Start();
    WhileModal([this] { program->ChipSelForm().reject(); });
    Click("DevButton");
    EXPECT_EQ(S().ChipSelected, 0);
    EXPECT_TRUE(S().ChipName.empty());
    EXPECT_FALSE(MemoHas("is selectd."));
}

TEST_F(MainWindowTest, LoadingAHexFileFillsTheGridsAndStatusBar) {
    Start();
    ChooseChip("PIC16F877");
    const fs::path hex = WriteHex("blink.hex", {{0x0000, {0x8A, 0x01, 0xFF, 0x3F, 0x12, 0x34}},
                                                {0x4200, {0x11, 0x00, 0x22, 0x00}}});
    files.answers.emplace_back(hex.string());
    Click("SpdBtnOpen");
    EXPECT_EQ(S().DataLoaded, 1);
    EXPECT_EQ(Main().StatusPanel(2), hex.string());
    EXPECT_EQ(Main().StatusPanel(0).rfind("File CheckSum: 0x", 0), 0u);
    EXPECT_EQ(Main().StatusPanel(1).rfind("Chip CheckSum: 0x", 0), 0u);

    QTableView* hv = Main().HexViewer();
    // 8 K words are 16 KB: 1,024 rows of 16 bytes under the header.
    EXPECT_EQ(hv->model()->rowCount(), 1024);
    EXPECT_EQ(hv->model()->headerData(1, Qt::Horizontal).toString(), "  0");
    EXPECT_EQ(hv->model()->headerData(16, Qt::Horizontal).toString(), "  F");
    EXPECT_EQ(CellOf(hv, 0, 0), "0x000000");
    EXPECT_EQ(CellOf(hv, 0, 1), "8A");
    // The high byte of a 14-bit word keeps only its six bits.
    EXPECT_EQ(CellOf(hv, 0, 2), "01");
    EXPECT_EQ(CellOf(hv, 0, 4), "3F");
    EXPECT_EQ(CellOf(hv, 0, 6), "34");
    EXPECT_EQ(CellOf(hv, 1, 0), "0x000010");
    EXPECT_EQ(CellOf(hv, 0, 17).left(4), "...?");

    // The EEP words of the file reach the EEP grid.
    QTableView* ev = Main().EEPDataView();
    EXPECT_TRUE(C().Visible("TabSheetEEP"));
    EXPECT_EQ(ev->model()->rowCount(), 16);
    EXPECT_EQ(CellOf(ev, 0, 1), "11");
    EXPECT_EQ(CellOf(ev, 0, 2), "22");
    EXPECT_TRUE(C().Checked("EnWrtEep"));
    EXPECT_TRUE(Widget<QCheckBox>("EnWrtEep")->isChecked());
    EXPECT_TRUE(MemoHas("Load object file of \"" + hex.string() + "\"."));
}

class ChipChangeTest : public MainWindowTest, public ::testing::WithParamInterface<Edition> {};

// A chip change drops the loaded data, and with it the file's name and sums in the status bar.
TEST_P(ChipChangeTest, ChipChangeClearsTheFileFromTheStatusBar) {
    Start(GetParam());
    const std::array<std::string, 2> captions = {Main().StatusPanel(0), Main().StatusPanel(1)};
    ChooseChip("PIC16F877");
    files.answers.emplace_back(WriteHex("a.hex", {{0x0000, {0x8A, 0x01}}}).string());
    Click("SpdBtnOpen");
    ASSERT_EQ(S().DataLoaded, 1);
    ASSERT_NE(Main().StatusPanel(0), captions[0]);
    ASSERT_FALSE(Main().StatusPanel(2).empty());

    ChooseChip("PIC18F4520");
    EXPECT_EQ(S().DataLoaded, 0);
    EXPECT_EQ(Main().StatusPanel(0), captions[0]);
    EXPECT_EQ(Main().StatusPanel(1), captions[1]);
    EXPECT_EQ(Main().StatusPanel(2), "");
    EXPECT_EQ(Main().StatusPanel(0),
              GetParam() == Edition::English ? "File ChekSum:" : "文件校验和：");
}

INSTANTIATE_TEST_SUITE_P(Editions, ChipChangeTest,
                         ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& param_info) {
                             return param_info.param == Edition::English ? "English" : "Chinese";
                         });

TEST_F(MainWindowTest, LoadWithoutAChipAsksForOne) {
    Start();
    Click("LoadFile1");
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].text, "Please select Chip and Load Data first!");
}

TEST_F(MainWindowTest, SerialNumberPage) {
    Start();
    auto* sn = Widget<QCheckBox>("CheckBoxSN");
    sn->click();
    for (const char* c : {"SNEdit", "GainEdit", "AddrEdit", "ChkBoxSNDP", "ChkBoxSNEP"})
        EXPECT_TRUE(C().Enabled(c)) << c;

    // The number edits take hexadecimal digits and the prefix only.
    auto* edit = Widget<QLineEdit>("SNEdit");
    edit->setText("");
    for (const char* key : {"1", "x", "g", "F", "-", "a"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->text(), "1xFa");

    C().SetText("SNEdit", "0x00000010");
    Click("ChkBoxSNDP");
    EXPECT_EQ(C().Text("SNEdit"), "16");
    Click("ChkBoxSNDP");
    EXPECT_EQ(C().Text("SNEdit"), "0x00000010");

    EXPECT_FALSE(C().Checked("EnWrtEep"));
    Click("ChkBoxSNEP");
    EXPECT_TRUE(C().Checked("EnWrtEep"));

    // A text that is not a number shows the conversion error.
    C().SetText("SNEdit", "0xZZ");
    Click("ChkBoxSNDP");
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].text, "'0xZZ' is not a valid integer value");
    EXPECT_EQ(msg.shown[0].type, MsgType::Error);
}

TEST_F(MainWindowTest, FixedDataGoesIntoTheFlashImageAndView) {
    Start();
    ChooseChip("PIC18F4520");
    WhileModal([this] {
        TConfigSNForm& f = program->ConfigSNForm();
        f.findChild<QLineEdit*>("AddrEditSN")->setText("0x0008");
        f.findChild<QLineEdit*>("EditDataSN")->setText("12 AB cd");
        f.BitBtnOKClick();
    });
    Click("BtnSetFixSn");
    EXPECT_EQ(S().MainImage.get(0x10), 0x12);
    EXPECT_EQ(S().MainImage.get(0x11), 0xAB);
    EXPECT_EQ(S().MainImage.get(0x12), 0xCD);
    EXPECT_EQ(CellOf(Main().HexViewer(), 1, 1), "12");
    EXPECT_EQ(CellOf(Main().HexViewer(), 1, 3), "CD");
}

}  // namespace
}  // namespace kalmen::test
