// The main window's start-up: controls and captions, the gauge layout by port count, the
// greeting, the command line, and the first Find and Connect.
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "MainWindowFixture.h"
#include "app/MainWindowTexts.h"
#include "core/ChipCatalog.h"
#include "kit/DialogTestApp.h"

namespace kalmen::test {
namespace {

const std::vector<uint8_t> kIdentQuery = {0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF};

struct GaugeCase {
    int ports;
    std::vector<bool> shown;
};

class GaugeLayoutTest : public MainWindowTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeLayoutTest, GaugesFollowTheListedPorts) {
    const GaugeCase& c = GetParam();
    if (c.ports > 0) MakeUnits(c.ports);
    Start();
    EXPECT_EQ(S().ComPortCount, c.ports);
    int lastTop = 0;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        TGauge& g = Main().Gauge(n);
        EXPECT_EQ(!g.isHidden(), c.shown[static_cast<size_t>(n - 1)]);
        if (g.isHidden()) continue;
        // Shown gauges stand below the memo, in device order.
        EXPECT_GT(g.geometry().top(), lastTop);
        EXPECT_GE(g.geometry().top(), Main().InfoMemo().geometry().bottom());
        lastTop = g.geometry().top();
    }
    // The memo takes the room of the hidden gauges.
    const int memo = Main().InfoMemo().height();
    const int gauges = static_cast<int>(std::count(c.shown.begin(), c.shown.end(), true));
    EXPECT_NEAR(memo + gauges * 20, Main().InfoMemo().parentWidget()->height() - 4, 4);

    // One query per listed port, on that port, and its line in the memo.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        if (n <= c.ports) {
            ASSERT_FALSE(ports[n - 1]->Written().empty());
            EXPECT_EQ(ports[n - 1]->Written()[0], kIdentQuery);
            EXPECT_TRUE(MemoHas("> Find Device " + std::to_string(n) + " : /sim/unit" +
                                std::to_string(n) + "............"));
            EXPECT_EQ(S().Device(n).ChanPortName, "/sim/unit" + std::to_string(n));
        } else {
            EXPECT_TRUE(ports[n - 1]->Written().empty());
            EXPECT_EQ(ports[n - 1]->PortHandle(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PortCounts, GaugeLayoutTest,
                         ::testing::Values(GaugeCase{0, {true, false, false, false}},
                                           GaugeCase{1, {true, false, false, false}},
                                           GaugeCase{2, {true, true, false, false}},
                                           GaugeCase{3, {true, true, true, true}},
                                           GaugeCase{4, {true, true, true, true}}));

TEST_F(MainWindowTest, StartUpSequence) {
    MakeUnits(1);
    Start();
    EXPECT_EQ(Main().windowTitle(), "Kalmen200PIC Programmer Wizard");
    EXPECT_EQ(Main().size(), QSize(924, 626));
    EXPECT_FALSE(Main().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Main().windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(S().AppPath, dir.string() + "/");
    EXPECT_TRUE(fs::is_directory(dir / "Log"));
    // Defaults were reset: no chip, the reset's option values.
    EXPECT_EQ(S().ChipSelected, 0);
    EXPECT_EQ(S().ChipOptions, 1);
    EXPECT_EQ(S().EepBaseAddr, 0x4200u);

    EXPECT_FALSE(C().Visible("TabSheetEEP"));
    EXPECT_FALSE(C().Visible("TabSheetBTF"));
    EXPECT_EQ(C().Text("TabSheetSig"), "Interface");
    EXPECT_EQ(C().Text("TabSheetChipSet"), "Chip Setting");
    EXPECT_EQ(Widget<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TabSheetSig");
    EXPECT_EQ(Widget<QTabWidget>("ViewPageCtrl")->currentWidget()->objectName(), "TabSheetChipSet");

    // The greeting first, without the time prefix; then the search, in the English form.
    const auto memo = Memo();
    ASSERT_GE(memo.size(), 2u);
    EXPECT_EQ(memo[0], "...Hello Kalmen200PIC User!------2024-05-17,09:30:15");
    EXPECT_EQ(memo[1], "> Find Device 1 : /sim/unit1............");

    EXPECT_EQ(S().BatchMode, 0);
    EXPECT_FALSE(Main().Timer2()->isActive());
    EXPECT_EQ(Main().Timer1()->interval(), 10);
    EXPECT_EQ(Main().Timer2()->interval(), 100);
}

// The start-up lays out nothing the window does not show: each grid takes its model, its columns
// and its font when its page is first shown, and keeps them.
TEST_F(MainWindowTest, GridsTakeTheirColumnsWhenFirstShown) {
    Start();
    auto* pages = Widget<QTabWidget>("PageControl1");
    const std::vector<std::pair<QTableView*, const char*>> grids = {
        {Main().HexViewer(), "TabSheetMain"},
        {Main().EEPDataView(), "TabSheetEEP"},
        {Main().BTFlashView(), "TabSheetBTF"}};
    for (const auto& [v, sheet] : grids)
        EXPECT_NE(v->columnWidth(0), 73) << sheet;
    for (const auto& [v, sheet] : grids) {
        SCOPED_TRACE(sheet);
        C().SetVisible(sheet, true);
        pages->setCurrentWidget(Widget<QWidget>(sheet));
        QApplication::processEvents();
        // Empty, it shows its header's 18 columns.
        ASSERT_NE(v->model(), nullptr);
        EXPECT_EQ(v->model()->columnCount(), 18);
        EXPECT_EQ(v->model()->rowCount(), 0);
        // The fixed columns; the byte columns take their whole header and bytes.
        EXPECT_EQ(v->columnWidth(0), 73);
        EXPECT_EQ(v->columnWidth(17), 130);
        for (int c = 1; c <= 16; ++c) {
            EXPECT_GE(v->columnWidth(c), v->horizontalHeader()->sectionSizeHint(c)) << c;
            EXPECT_GE(v->columnWidth(c), v->fontMetrics().horizontalAdvance("FF") + 4) << c;
        }
    }
    pages->setCurrentWidget(Widget<QWidget>("TabSheetSig"));
    QApplication::processEvents();
    EXPECT_EQ(Main().HexViewer()->columnWidth(0), 73);
}

// The catalogue's menu of every part is built when the chip button first needs it, not while
// the window starts up.
TEST_F(MainWindowTest, TheCatalogueMenuIsBuiltAtTheChipButton) {
    MakeUnits(1);
    Start();
    const auto parts = [this] {
        int n = 0;
        for (const QAction* a : program->ChipSelForm().findChildren<QAction*>())
            if (a->data().isValid()) ++n;
        return n;
    };
    EXPECT_EQ(parts(), 0);
    ChooseChip("PIC16F877");
    EXPECT_EQ(S().ChipName, "PIC16F877");
    const auto all = static_cast<int>(catalog::EntryCount());
    EXPECT_EQ(parts(), all);
    ChooseChip("PIC18F4520");
    EXPECT_EQ(S().ChipName, "PIC18F4520");
    EXPECT_EQ(parts(), all);
}

class EditionCaptionTest : public MainWindowTest, public ::testing::WithParamInterface<Edition> {};

// Each edition's window is built with its own captions: the English one never lays out the
// Chinese texts (nor loads a font for them) to replace them at its first show.
TEST_P(EditionCaptionTest, TheWindowIsBuiltWithItsEditionsCaptions) {
    Make(GetParam());
    for (const auto& c : mainwin::kEditionCaptions) {
        SCOPED_TRACE(c.name);
        const std::string want = EditionText(c.text, GetParam());
        EXPECT_EQ(c.panel >= 0 ? Main().StatusPanel(c.panel) : C().Text(c.name), want);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionCaptionTest,
                         ::testing::Values(Edition::English, Edition::Chinese));

TEST_F(MainWindowTest, EnglishEditionSetsItsFortyCaptions) {
    MakeUnits(1);
    Start(Edition::English);
    for (const auto& c : mainwin::kEditionCaptions) {
        SCOPED_TRACE(c.name);
        if (c.panel >= 0) {
            EXPECT_EQ(Main().StatusPanel(c.panel), EditionText(c.text, Edition::English));
        } else if (std::string_view(c.name) != "ComboBoxCOM") {
            EXPECT_EQ(C().Text(c.name), EditionText(c.text, Edition::English));
        }
    }
    // The port list was built again by the search after the caption was set.
    EXPECT_EQ(C().Text("ComboBoxCOM"), "/sim/unit1");
    // Texts that are not among the forty keep the form's own.
    EXPECT_EQ(C().Text("ChkBoxBLK"), "Not Blank Error Eixt.");
    EXPECT_EQ(C().Text("BitBtnCFG"), "Configuration Setting");
    EXPECT_EQ(C().Text("ChkBoxSNEP"), "SN In EEP");
}

TEST_F(MainWindowTest, ChineseEditionKeepsTheFormTexts) {
    MakeUnits(1);
    Start(Edition::Chinese);
    EXPECT_EQ(C().Text("ChkBoxAuto"), "自动芯片检测");
    EXPECT_EQ(C().Text("EnWrtEep"), "写EEP Data数据");
    EXPECT_EQ(C().Text("BtnSetFixSn"), "数据填充(Fill Data)");
    EXPECT_EQ(C().Text("ChkBoxVPPS"), "VPP脚有大电容");
    // Its search line carries the time.
    EXPECT_TRUE(MemoHas("> 09:30:15  查找设备1 : /sim/unit1............"));
}

TEST_F(MainWindowTest, ControlsCarryTheFormDefaults) {
    Start();
    struct Check {
        const char* name;
        bool checked, visible, enabled;
    };
    for (const Check& c : std::vector<Check>{{"ChkBoxBLK", false, true, true},
                                             {"ChkBoxRST", false, true, true},
                                             {"ChkBoxVDDS", true, true, true},
                                             {"ChkBoxMatch", false, true, true},
                                             {"ChkBoxRstERS", false, false, true},
                                             {"EnWrtEep", false, true, true},
                                             {"CheckBoxSpd", false, true, true},
                                             {"ChkBoxEndian", false, true, true},
                                             {"ChkBoxVolPrg", false, false, true},
                                             {"ChkBoxAuto", false, true, true},
                                             {"CheckBoxCtrl", false, true, true},
                                             {"ChkBoxUsePE", false, false, true},
                                             {"ChkBoxVPPS", false, true, true},
                                             {"CheckBoxSN", false, true, true},
                                             {"ChkBoxSNDP", false, true, false},
                                             {"ChkBoxSNEP", false, true, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C().Checked(c.name), c.checked);
        EXPECT_EQ(C().Visible(c.name), c.visible);
        EXPECT_EQ(C().Enabled(c.name), c.enabled);
    }
    struct Spin {
        const char* name;
        int min, max, value;
        bool enabled;
    };
    for (const Spin& sp : std::vector<Spin>{{"SpinEditIn", 300, 1500, 510, false},
                                            {"SpinEditOut", 300, 2000, 510, false},
                                            {"SpinEditPow", 10, 2500, 100, true},
                                            {"SpinEditSHTM", 500, 6000, 2000, true},
                                            {"SpinEditNum", 0, 999999999, 0, false}}) {
        SCOPED_TRACE(sp.name);
        auto* w = Widget<QSpinBox>(sp.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->minimum(), sp.min);
        EXPECT_EQ(w->maximum(), sp.max);
        EXPECT_EQ(w->value(), sp.value);
        EXPECT_EQ(C().Enabled(sp.name), sp.enabled);
    }
    EXPECT_EQ(C().ItemIndex("RadioGpVolt"), 0);
    EXPECT_EQ(C().ItemIndex("RadioGrpPIF"), 1);
    EXPECT_FALSE(C().Visible("RadioGrpPIF"));
    EXPECT_FALSE(C().Enabled("RadioGrpPIF"));
    EXPECT_EQ(C().Text("SNEdit"), "0x00000000");
    EXPECT_EQ(C().Text("GainEdit"), "0x01");
    EXPECT_EQ(C().Text("AddrEdit"), "0x0000FFF0");
    for (const char* e : {"EditUID1", "EditUID2", "EditUID3", "EditUID4"})
        EXPECT_EQ(C().Text(e), "0xFF");
    EXPECT_TRUE(C().Visible("PanelPIC1xx"));
    for (const char* p : {"PanelPIC2xx", "PanelCFGx", "PanelCFG4", "PanelPIC32xx"})
        EXPECT_FALSE(C().Visible(p)) << p;
    EXPECT_EQ(Widget<QWidget>("CheckBoxSN")->toolTip(), "序列号只存储于Flash区域！");
    EXPECT_EQ(C().Text("InfoPanel"), "Device = ??????");
    EXPECT_TRUE(Widget<QLineEdit>("MCUNameEdit")->isReadOnly());
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
    Start();
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence key;
    };
    const std::vector<Item> items = {
        {"LoadFile1", "&Load File", QKeySequence(Qt::Key_F3)},
        {"SaveFile1", "&Save File", QKeySequence(Qt::Key_F2)},
        {"LoadEEPData1", "Load EEP Data from File", {}},
        {"SaveEEDatatoFile1", "Save EE Data to File", {}},
        {"LoadBootFlashFromFile1", "Load Boot Flash From File", {}},
        {"SaveBootFlashtoFile1", "Save Boot Flash to File", {}},
        {"SystemConfig1", "Logo File Config", {}},
        {"SaveInformationToFile2", "Save Information To File", {}},
        {"Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Download1", "&Download", QKeySequence(Qt::Key_F4)},
        {"BlankCheck1", "&Blank Check", QKeySequence(Qt::Key_F7)},
        {"EraseChip1", "&Erase Chip", QKeySequence(Qt::Key_F8)},
        {"Programming1", "&Programming", QKeySequence(Qt::Key_F9)},
        {"Verification1", "&Verification", QKeySequence(Qt::Key_F10)},
        {"AutoProgram1", "&Auto Program", QKeySequence(Qt::Key_F5)},
        {"ReadProgramMemory1", "&Read Program Memory", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"ReadEEPData1", "Read &EEP Data", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"WriteEEPData1", "Write EEP Data", {}},
        {"ReadBootFlash1", "Read Boot Flash", {}},
        {"ReadConfigByte1", "Read &Config Byte", {}},
        {"WriteConfigByte1", "&Write Config Byte", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"OpenTobrelPrj1", "Open Tobrel Project", {}},
        {"SaveTobrelPrj1", "Save as Tobrel Project", {}},
        {"ResetProgrammer1", "Reset Programmer", {}},
        {"About1", "About", {}},
        {"ClearInformation1", "Clear Information", {}},
        {"CopyInformation1", "Copy Information", {}},
        {"SaveInformationtoFile1", "Save Information to File", {}},
        {"LoadEEPDatafromFile1", "Load EEP Data from File", {}},
        {"SaveEEPDatatoFile1", "Save EEP Data to File", {}},
        {"LoadBootFlashfromFile1", "Load Boot Flash from File", {}},
        {"SaveBootFlashtoFile2", "Save Boot Flash to File", {}},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.name);
        QAction* a = Action(it.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), it.caption);
        EXPECT_EQ(a->shortcut(), it.key);
    }
    EXPECT_FALSE(Action("AutoProgram1")->isEnabled());
    QStringList tops;
    for (QAction* a : Main().menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops, QStringList({"&File", "&Command", "&Project", "ElseCmd", "&Help"}));
    // The memo's popup holds its three commands.
    auto* popup = Widget<QMenu>("PopupMenu2");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->actions().size(), 3);
}

struct ArgsCase {
    std::vector<std::string> args;
    uint8_t batch, autoClose;
    bool timer2;
};

class CommandLineTest : public MainWindowTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(CommandLineTest, ArgumentsSetBatchMode) {
    const ArgsCase& c = GetParam();
    Start(Edition::English, c.args);
    EXPECT_EQ(S().BatchMode, c.batch);
    EXPECT_EQ(S().BatchAutoClose, c.autoClose);
    EXPECT_EQ(Main().Timer2()->isActive(), c.timer2);
    if (!c.args.empty()) {
        EXPECT_EQ(S().BatchPrjFile, c.args[0]);
        EXPECT_EQ(S().DownloadDoneCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Args, CommandLineTest,
                         ::testing::Values(ArgsCase{{}, 0, 0, false},
                                           ArgsCase{{"/p/a.TBP"}, 1, 0, true},
                                           ArgsCase{{"/p/a.TBP", "OFF"}, 1, 1, true},
                                           ArgsCase{{"/p/a.TBP", "off"}, 1, 1, true},
                                           ArgsCase{{"/p/a.TBP", "Off"}, 1, 1, true},
                                           ArgsCase{{"/p/a.TBP", "ON"}, 1, 0, true}));

TEST_F(MainWindowTest, FiveListedPortsOpenOnlyFour) {
    MakeUnits(4, {"/sim/unit5"});
    Start();
    // The list holds the four ports that can become devices.
    EXPECT_EQ(S().ComPortCount, 4);
    EXPECT_EQ(Main().ComboBoxCOM()->count(), 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(ports[n - 1]->PortHandle(), 0) << n;
    EXPECT_FALSE(MemoHas("/sim/unit5"));
}

// A port that cannot be opened is said in the memo, without a box, and the units listed after it
// are searched and connect.
TEST_F(MainWindowTest, PortThatCannotOpenIsSaidAndTheSearchGoesOn) {
    MakeUnits(0);
    units.push_back(std::make_unique<unitsim::SimUnit>());
    wiring["/sim/a"] = units.back().get();
    units.push_back(std::make_unique<unitsim::SimUnit>());
    wiring["/sim/c"] = units.back().get();
    {
        std::ofstream ini(dir / "ConfigKlg.ini");
        ini << "\n[Connection]\nDEV1=/sim/a\nDEV2=/sim/missing\nDEV3=/sim/c\n";
    }
    Start();
    EXPECT_TRUE(msg.shown.empty());
    EXPECT_TRUE(
        MemoHas("> 09:30:15 Device 2 : Cannot open port /sim/missing; the search goes on "
                "with the next port."));
    EXPECT_NE(ports[0]->PortHandle(), 0);
    EXPECT_EQ(ports[1]->PortHandle(), 0);
    EXPECT_NE(ports[2]->PortHandle(), 0);
    EXPECT_EQ(S().FoundDevCount, 2);
    EXPECT_EQ(S().Dev[2].ChanDevFound, 1);
    EXPECT_TRUE(MemoHas("Device 3 : Found Device: Kalmen200Pic"));
}

// Watches the main window's first paint: what the window had done by then.
class FirstPaint final : public QObject {
  public:
    explicit FirstPaint(std::function<void()> seen) : seen_(std::move(seen)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!painted && e->type() == QEvent::Paint && o->objectName() == "PicProgrammer") {
            painted = true;
            seen_();
        }
        return false;
    }

  private:
    std::function<void()> seen_;
};

// The window is painted before the search opens a port, and nothing reaches the disk before it:
// the first Find and Connect (and a batch run's wait for its units) follow the first paint.
TEST_F(MainWindowTest, TheWindowPaintsBeforeTheSearch) {
    MakeUnits(4);
    // A log long enough to be written at once, were anything written before the paint.
    std::vector<std::string> memoAtPaint;
    bool portOpenAtPaint = true;
    bool batchWaitingAtPaint = true;
    bool logAtPaint = true;
    FirstPaint watch([&] {
        memoAtPaint = Memo();
        portOpenAtPaint = false;
        for (kit::SimPort* p : ports)
            if (p && p->PortHandle() != 0) portOpenAtPaint = true;
        batchWaitingAtPaint = Main().Timer2()->isActive();
        logAtPaint = !fs::is_empty(dir / "Log");
    });
    Start(Edition::English, {"/p/a.TBP"});
    ASSERT_TRUE(watch.painted);
    EXPECT_FALSE(portOpenAtPaint);
    EXPECT_FALSE(batchWaitingAtPaint);
    EXPECT_FALSE(logAtPaint);
    ASSERT_EQ(memoAtPaint.size(), 1u);
    EXPECT_EQ(memoAtPaint[0], "...Hello Kalmen200PIC User!------2024-05-17,09:30:15");
    // Then the search, and the batch run's wait for the units it found.
    EXPECT_EQ(S().FoundDevCount, 4);
    for (kit::SimPort* p : ports)
        EXPECT_NE(p->PortHandle(), 0);
    EXPECT_TRUE(Main().Timer2()->isActive());
}

}  // namespace
}  // namespace kalmen::test
