// The configuration button's dispatcher: which dialog each family and variant opens, the refresh
// of the main window's boxes afterwards, and CfgUpdated whatever the outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/HdlImageRT.h"
#include "configdlg/ShowConfigDialog.h"
#include "core/ChipCatalog.h"
#include "core/ChipSelPIC.h"
#include "core/P2xxIniCfgRT.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg {
namespace {

// Answers each dialog with `act` (nothing: Cancel) and notes which form it was.
class ScriptedRunner final : public IConfigDialogRunner {
  public:
    std::vector<std::string> shown;
    std::function<void(ConfigModel&)> act;
    void Run(ConfigModel& m) override {
        shown.emplace_back(m.Table().formClass);
        if (act) act(m);
    }
};

std::string FormFor(uint8_t family, uint8_t type, uint8_t jseries = 0) {
    State s;
    s.ChipFamily = family;
    s.ChipType = type;
    s.JSeries = jseries;
    const DispatchRow* row = FindDispatchRow(s);
    return row ? std::string(row->form) : "(no row)";
}

TEST(Dispatch, FamilyAndVariantPickTheForm) {
    struct Case {
        uint8_t family, type, jseries;
        const char* form;
    };
    const Case cases[] = {
        {0x18, 16, 0, "TP12FxConfigForm"},
        {0x18, 17, 0, "TCfg16F50xFrm"},
        {0x1C, 127, 0, "TCfg16F153xxForm"},
        {0x1C, 128, 0, "TCfg16F152xxForm"},
        {0x34, 63, 0, "TCfg16F188xxForm"},
        {0x34, 64, 0, "TCfg16F184xForm"},
        {0x8D, 63, 0, "TCfgFrm18F2xK42"},
        {0x8D, 64, 0, "TCfgFrm18FxxQ10"},
        {0x8A, 0, 0, "TCfgFrm18F6x8xJxx"},
        {0x8A, 0, 3, "TCfgFrm18F2x4xJxx"},
        {0x8A, 0, 5, "TCfgFrm18F2x4xJxx"},
        {0x10, 0, 0, "TConfig10FxxForm"},
        {0x00, 16, 0, "TP12FxConfigForm"},
        {0x16, 0, 0, "TP12FxConfigForm"},
        {0x1A, 0, 0, "TP12FxConfigForm"},
        {0x38, 16, 0, "TCfgFrmP16FxCfg1W"},
        {0x41, 0, 0, "TCfgFrm16Fx6xxCfg"},
        {0x7D, 0, 0, "TMCPxCfgForm"},
        {0x1D, 0, 0, "TCfg16F180XForm"},
        {0x82, 0, 0, "TCfgFrm18Fxx23"},
        {0x90, 0, 0, "TCfgFrm18F2xQxx"},
        {0xF2, 0, 0, "TFormCfgP32MXxx"},
        // No row of their own: the default forms.
        {0x30, 0, 0, "TConfig16FxForm"},
        {0x33, 0, 0, "TConfig16FxForm"},
        {0x40, 0, 0, "TConfig16FxForm"},
        {0x52, 0, 0, "TConfig16FxForm"},
        {0x8E, 0, 0, "TCfgFrm18xxxx"},
        {0x9F, 0, 0, "TCfgFrm18xxxx"},
        // PIC24 codes in hexadecimal; some rows have no dialog, some codes no row.
        {0xA5, 0, 0, "TFormCfg24FJxDx"},
        {0xE0, 0, 0, "TFormCfg24Ex33Ex"},
        {0xA6, 0, 0, ""},
        {0xA2, 0, 0, "(no row)"},
        {0xF0, 0, 0, ""},
        {0xF1, 0, 0, ""},
        {0xF4, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormFor(c.family, c.type, c.jseries), c.form)
            << int{c.family} << "/" << int{c.type} << "/" << int{c.jseries};
}

// A row's table, where it has one, is the form the row names.
TEST(Dispatch, EveryTableIsTheFormItsRowNames) {
    for (auto rows : {DispatchRows16(), DispatchRows18(), DispatchRows24(), DispatchRows32()})
        for (const DispatchRow& r : rows)
            if (r.table) {
                EXPECT_EQ(r.table->formClass, r.form);
            }
}

// Every catalogue part's family states its dialog, or that it has none, in a row of its range:
// a new family's forgotten row is said here rather than leaving its parts without a dialog.
TEST(Dispatch, EveryCataloguePartHasARow) {
    std::set<std::string> without;
    State s;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        if (!FindDispatchRow(s)) without.insert(Format("0x%0.2x", s.ChipFamily));
    }
    EXPECT_EQ(without, std::set<std::string>{});
}

struct Host {
    State s;
    MemoryFormControls ui = kit::MainWindowControls();
    MemoryInfoMemo memo;
    kit::NullAppView view;
    ScriptedRunner runner;
    ConfigDialogCtx Ctx() { return {s, runner, ui, memo, view}; }
    void Press() {
        ConfigDialogCtx c = Ctx();
        ShowConfigDialog(c);
    }
};

TEST(Dispatch, Pic16BoxesFollowTheWordCount) {
    Host h;
    h.s.ChipFamily = 0x30;  // the default form, not built here: the refresh still runs
    h.s.CfgWords = {0x1111, 0x2222, 0x3333, 0x4444, 0, 0, 0, 0};
    h.s.CfgWordCount = 1;
    h.Press();
    EXPECT_EQ(h.ui.Text("EditCfg1"), "0x1111");
    EXPECT_EQ(h.ui.Text("EditCfg2"), "0x2222");
    EXPECT_EQ(h.ui.Text("EditCfg3"), "");
    for (const char* n :
         {"EditCfg2", "LabelCfg2", "EditCfg3", "LabelCfg3", "EditCfg4", "LabelCfg4"})
        EXPECT_FALSE(h.ui.Visible(n)) << n;
    EXPECT_EQ(h.s.CfgUpdated, 1);

    h.s.CfgWordCount = 3;
    h.Press();
    EXPECT_EQ(h.ui.Text("EditCfg3"), "0x3333");
    EXPECT_EQ(h.ui.Text("EditCfg4"), "");
    for (const char* n : {"EditCfg2", "LabelCfg2", "EditCfg3", "LabelCfg3"})
        EXPECT_TRUE(h.ui.Visible(n)) << n;
    EXPECT_FALSE(h.ui.Visible("EditCfg4"));
    EXPECT_FALSE(h.ui.Visible("LabelCfg4"));
    // No panel is switched after a dialog.
    EXPECT_TRUE(h.ui.Visible("PanelPIC2xx"));
}

TEST(Dispatch, FiveWordPic16PartsRefreshTheWordPanel) {
    Host h;
    kit::ChooseChip(h.s, "PIC16F18076", h.ui);
    h.runner.act = [](ConfigModel& m) {
        ASSERT_TRUE(m.Pick("ComBoxCP", 0));
        ASSERT_FALSE(m.Ok());
    };
    h.s.CfgUpdated = 0;
    h.Press();
    ASSERT_EQ(h.runner.shown, std::vector<std::string>{"TCfg16F180XForm"});
    EXPECT_EQ(h.s.CfgWords[4] & 1, 0);
    EXPECT_EQ(h.ui.Text("P2xEditCFG5"), Format("0x%0.4x", h.s.CfgWords[4]));
    EXPECT_EQ(h.s.CfgUpdated, 1);
}

TEST(Dispatch, CancelLeavesTheWordsButRefreshesAndMarksThemEdited) {
    Host h;
    kit::ChooseChip(h.s, "PIC18F4523", h.ui);
    h.s.CfgWords[0] = 0xCF3F;
    h.ui.SetText("P2xEditCFG1", "stale");
    h.runner.act = [](ConfigModel& m) { ASSERT_TRUE(m.Pick("ComBoxFOSC", 2)); };  // then Cancel
    h.s.CfgUpdated = 0;
    h.Press();
    EXPECT_EQ(h.s.CfgWords[0], 0xCF3F);
    EXPECT_EQ(h.ui.Text("P2xEditCFG1"), "0xCF3F");
    EXPECT_EQ(h.s.CfgUpdated, 1);
}

TEST(Dispatch, FamiliesWithoutADialogOnlyRefresh) {
    {
        Host h;  // 0xA6: the flash-configuration boxes
        h.s.ChipFamily = 0xA6;
        h.s.CfgWords[0] = 0x1234;
        h.Press();
        EXPECT_TRUE(h.runner.shown.empty());
        EXPECT_EQ(h.ui.Text("P2xEditCFG1"), "0x1234");
        EXPECT_TRUE(h.ui.Visible("PanelCFGx"));
        EXPECT_EQ(h.s.CfgUpdated, 1);
    }
    {
        Host h;  // 0xA2: nothing at all
        h.s.ChipFamily = 0xA2;
        h.ui.SetText("P2xEditCFG1", "untouched");
        h.Press();
        EXPECT_TRUE(h.runner.shown.empty());
        EXPECT_EQ(h.ui.Text("P2xEditCFG1"), "untouched");
        EXPECT_EQ(h.s.CfgUpdated, 1);
    }
    for (const char* part : {"PIC32MZ2048EFH144", "PIC32MM0064GPL036", "PIC32MK1024MCF064"}) {
        Host h;
        kit::ChooseChip(h.s, part, h.ui);
        h.ui.SetText("P32xEditCfg0", "stale");
        h.ui.SetVisible("PanelPIC32xx", false);
        h.Press();
        EXPECT_TRUE(h.runner.shown.empty()) << part;
        EXPECT_NE(h.ui.Text("P32xEditCfg0"), "stale") << part;
        EXPECT_TRUE(h.ui.Visible("PanelPIC32xx")) << part;
    }
}

TEST(Dispatch, Pic24EWordsAreMergedIntoTheImageAfterCancelToo) {
    const char* part = "PIC24EP256GP202";
    Host h;
    kit::ChooseChip(h.s, part, h.ui);
    ASSERT_EQ(h.s.ChipFamily, 0xE0);
    h.s.CfgWords[0] = 0x00A5;
    State expect;
    kit::ChooseChip(expect, part);
    expect.CfgWords = h.s.CfgWords;
    WriteCfgRowFamE0(expect);
    auto same = [&] {
        return std::equal(h.s.MainImage.data(), h.s.MainImage.data() + kMainImageSize,
                          expect.MainImage.data());
    };
    ASSERT_FALSE(same());
    h.s.MainSum32 = 0xDEAD;
    h.Press();  // the runner answers Cancel
    EXPECT_TRUE(same());
    EXPECT_NE(h.s.MainSum32, 0xDEADu);  // checksums shown again
    EXPECT_EQ(h.ui.Text("P2xEditCFG1"), "0xA5");
}

}  // namespace
}  // namespace kalmen::cfgdlg
