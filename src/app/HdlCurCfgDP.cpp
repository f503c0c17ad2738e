// Configuration boxes of the chip panel, per family layout.
#include "app/HdlCurCfgDP.h"

#include <initializer_list>

#include "core/CfgWordRef.h"
#include "core/ChipFamilies.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

// The configuration boxes of the chip panel: the PIC10/12/16 panel's four words, the word panel
// of the 16-bit and newer 8-bit families (CFG1 .. CFG16, edit and label), and the PIC32 panel
// (DEVCFG3 lowest).
constexpr const char* kPic1xxEdits[4] = {"EditCfg1", "EditCfg2", "EditCfg3", "EditCfg4"};
constexpr const char* kPic1xxLabels[4] = {"LabelCfg1", "LabelCfg2", "LabelCfg3", "LabelCfg4"};
constexpr const char* kBoxEdits[16] = {"P2xEditCFG1", "P2xEditCFG2", "P2xEditCFG3", "P2xEditCFG4",
                                       "P2xEditCFG5", "P2xEditCFG6", "P2xEditCFG7", "P2xEditCFG8",
                                       "P2xEditCFG9", "P2xEditCFGA", "P2xEditCFGB", "P2xEditCFGC",
                                       "P2xEditCFGD", "P2xEditCFGE", "P2xEditCFGF", "P2xEditCFGG"};
constexpr const char* kBoxLabels[16] = {"Label2xCFG1", "Label2xCFG2", "Label2xCFG3", "Label2xCFG4",
                                        "Label2xCFG5", "Label2xCFG6", "Label2xCFG7", "Label2xCFG8",
                                        "LabelC9",     "LabelC10",    "LabelC11",    "LabelC12",
                                        "Label7",      "Label8",      "LabelC15",    "LabelC16"};
constexpr const char* kPic32Edits[4] = {"P32xEditCfg3", "P32xEditCfg2", "P32xEditCfg1",
                                        "P32xEditCfg0"};

constexpr const char* kHex2 = "0x%0.2x";
constexpr const char* kHex4 = "0x%0.4x";

void ShowPair(IFormControls& ui, int k, bool on) {
    ui.SetVisible(kBoxEdits[k - 1], on);
    ui.SetVisible(kBoxLabels[k - 1], on);
}

void SetBox(IFormControls& ui, int k, const std::string& text) {
    ui.SetText(kBoxEdits[k - 1], text);
}

constexpr CfgRef W(uint8_t i) {
    return CfgWord(i);
}
constexpr CfgRef X(uint8_t i) {
    return CfgExt(i);
}
constexpr CfgRef X2(uint8_t i) {
    return CfgExt2(i);
}

// Boxes 1.. in order from `boxes`, shown; the boxes after them up to `last` hidden.
void ShowBoxes(const State& s, IFormControls& ui, const char* fmt,
               std::initializer_list<CfgRef> boxes, int last) {
    int k = 1;
    for (const CfgRef ref : boxes) {
        SetBox(ui, k, Format(fmt, CfgRead(s, ref)));
        ShowPair(ui, k, true);
        ++k;
    }
    for (; k <= last; ++k)
        ShowPair(ui, k, false);
}

// Boxes 3 to 8 of the five-word PIC16 and the PIC18 layouts: shown as far as the word count goes.
void WordCountVisibility(const State& s, IFormControls& ui) {
    for (int k = 1; k <= 3; ++k)
        ShowPair(ui, k, true);
    for (int k = 4; k <= 7; ++k)
        ShowPair(ui, k, s.CfgWordCount > k - 1);
    ShowPair(ui, 8, false);
}

// Boxes 2 to 4 of the PIC10/12/16 panel shown as far as the word count goes.
void Pic1xxVisibility(const State& s, IFormControls& ui) {
    for (int k = 2; k <= 4; ++k) {
        ui.SetVisible(kPic1xxEdits[k - 1], s.CfgWordCount > k - 1);
        ui.SetVisible(kPic1xxLabels[k - 1], s.CfgWordCount > k - 1);
    }
}

void ShowUidBytes(const State& s, IFormControls& ui) {
    for (int n = 1; n <= 4; ++n)
        ui.SetText(Format("EditUID%d", n), Format(kHex2, s.UserId[n - 1]));
}

uint32_t CfgAreaWord(const State& s, unsigned at) {
    return CfgRead(s, CfgAreaWord32(static_cast<uint8_t>(at)));
}

}  // namespace

const char* CfgBoxPic1xxEdit(int k) {
    return kPic1xxEdits[k - 1];
}

const char* CfgBoxPic32Edit(int k) {
    return kPic32Edits[k];
}

const char* CfgBoxEdit(int k) {
    return kBoxEdits[k - 1];
}

const char* CfgBoxLabel(int k) {
    return kBoxLabels[k - 1];
}

void ShowCfgPic1xx(const State& s, IFormControls& ui, Pic1xxShow when) {
    if (when == Pic1xxShow::AfterLoad) {
        ui.SetVisible("PanelPIC1xx", true);
        ui.SetVisible("PanelPIC2xx", false);
        ui.SetVisible("ChkBoxVolPrg", false);
    }
    Pic1xxVisibility(s, ui);
    for (int k = 1; k <= 4; ++k)
        if (when == Pic1xxShow::AfterLoad || k <= 2 || s.CfgWordCount > k - 1)
            ui.SetText(kPic1xxEdits[k - 1], Format(kHex4, s.CfgWords[k - 1]));
}

void ShowCfgPic16(const State& s, IFormControls& ui) {
    for (int k = 1; k <= 5; ++k)
        SetBox(ui, k, Format(kHex4, s.CfgWords[k - 1]));
    WordCountVisibility(s, ui);
}

void ShowCfgPic18(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelPIC2xx", true);
    ui.SetVisible("PanelPIC32xx", false);
    ui.SetVisible("PanelPIC1xx", false);
    ui.SetVisible("ChkBoxVolPrg", true);
    for (int k = 1; k <= 7; ++k)
        SetBox(ui, k, Format(kHex4, s.CfgWords[k - 1]));
    WordCountVisibility(s, ui);
}

void ShowCfgPic18Area(const State& s, IFormControls& ui, IInfoMemo& memo) {
    ui.SetVisible("PanelPIC2xx", true);
    ui.SetVisible("PanelCFGx", true);
    ui.SetVisible("PanelUID", false);
    ui.SetVisible("PanelCFG4", false);
    ui.SetVisible("PanelPIC32xx", false);
    ui.SetVisible("PanelPIC1xx", false);
    ui.SetVisible("ChkBoxVolPrg", true);
    ui.SetEnabled("ChkBoxVolPrg", false);
    for (int k = 1; k <= 8; ++k)
        ShowPair(ui, k, true);
    for (int k = 9; k <= 12; ++k)
        ShowPair(ui, k, s.CfgWordCount > k - 1);
    for (int k = 1; k <= 11; ++k)
        SetBox(ui, k, Format(kHex2, s.CfgArea[k - 1]));
    SetBox(ui, 12, "---");

    memo.AddLine("------------------ Other Config Data is ---------------------");
    static constexpr const char* kCrcLines[6] = {"   CRC Boot Polynomial is : 0x%0.4x%0.4x.",
                                                 "   CRC Boot Seed is : 0x%0.4x%0.4x.",
                                                 "   CRC Boot Expected is : 0x%0.4x%0.4x.",
                                                 "   CRC Polynomial is : 0x%0.4x%0.4x.",
                                                 "   CRC Seed is : 0x%0.4x%0.4x.",
                                                 "   CRC Expected is : 0x%0.4x%0.4x."};
    for (unsigned i = 0; i < 6; ++i) {
        const uint32_t v = CfgAreaWord(s, 11 + 4 * i);
        memo.AddLine(Format(kCrcLines[i], v >> 16, v & 0xFFFF));
    }
}

void ShowCfgPic24(const State& s, IFormControls& ui) {
    ShowBoxes(s, ui, kHex4, {W(1), W(0)}, 8);
}

void ShowCfgPic24FJGx1(const State& s, IFormControls& ui) {
    ShowBoxes(s, ui, kHex4, {W(2), W(1), W(0)}, 8);
}

void ShowCfgPic24FJGx2(const State& s, IFormControls& ui) {
    if (FamilyOf(s).display == CfgDisplay::Pic24FJGx2Four)
        ShowBoxes(s, ui, kHex4, {W(3), W(2), W(1), W(0)}, 8);
    else
        ShowBoxes(s, ui, kHex4, {W(3), W(2), W(1)}, 8);
}

void ShowCfgPic24FJ66(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelCFGx", true);
    ui.SetVisible("PanelCFG4", false);
    ui.SetVisible("PanelUID", false);
    ShowBoxes(s, ui, kHex4, {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7), X(0)}, 12);
}

void ShowCfgPic24FJGPU(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelCFGx", true);
    ui.SetVisible("PanelCFG4", true);
    ui.SetVisible("PanelUID", false);
    ShowBoxes(
        s, ui, kHex4,
        {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7), X(0), X(1), X(2), X(3), X2(0), X2(1)}, 16);
}

void ShowCfgPic24FKA(const State& s, IFormControls& ui) {
    ShowBoxes(s, ui, kHex2, {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7)}, 8);
}

void ShowCfgDsPic30(const State& s, IFormControls& ui) {
    ShowBoxes(s, ui, kHex4, {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7)}, 8);
    // A word beyond the part's count is never written: no box shows it.
    for (int k = s.CfgWordCount + 1; k <= 8; ++k)
        ShowPair(ui, k, false);
}

void ShowCfgPic24HJ(const State& s, IFormControls& ui) {
    ShowBoxes(s, ui, kHex2, {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7)}, 8);
}

void ShowCfgPic24E(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelUID", true);
    ShowBoxes(s, ui, kHex2, {W(0), W(1), W(2), W(3), W(4), W(5)}, 8);
}

void ShowCfgPic24EP81x(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelUID", false);
    ShowBoxes(s, ui, kHex2, {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7)}, 8);
}

void ShowCfgDsPic33EPGS(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelCFGx", true);
    ui.SetVisible("PanelUID", false);
    ShowBoxes(s, ui, kHex4,
              {W(0), W(1), W(2), W(3), W(4), W(5), W(6), W(7), X(0), X(1), X(2), X(3)}, 12);
}

void ShowCfgDsPic33EV(const State& s, IFormControls& ui) {
    ShowCfgDsPic33EPGS(s, ui);
    ui.SetVisible("PanelCFG4", true);
    for (int k = 13; k <= 16; ++k) {
        SetBox(ui, k, Format(kHex4, s.CfgWordsExt2[k - 13]));
        ShowPair(ui, k, true);
    }
}

void ShowCfgPic32(const State& s, IFormControls& ui) {
    ui.SetVisible("PanelPIC1xx", false);
    ui.SetVisible("PanelPIC2xx", false);
    ui.SetVisible("PanelPIC32xx", true);
    ui.SetVisible("ChkBoxVolPrg", false);
    ui.SetVisible("ChkBoxUsePE", false);
    // DEVCFG3 to DEVCFG0 lie on a 16-byte boundary, lowest first. A layout that starts one word
    // lower has DEVCFG4 there; the words above DEVCFG0 (DEVCPx, DEVSIGNx) have no box.
    const unsigned base = s.CfgBaseAddr & 0xFF;
    const unsigned first = ((16 - (base & 15)) & 15) / 4;
    for (unsigned k = 0; k < 4 && first + k < s.CfgWordCount; ++k)
        ui.SetText(kPic32Edits[k], Format("0x%0.8x", CfgAreaWord(s, base + 4 * (first + k))));
}

void ShowCfgDisplay(const State& s, IFormControls& ui, IInfoMemo& memo, CfgDisplay display,
                    Pic1xxShow when) {
    switch (display) {
        case CfgDisplay::None:
            return;
        case CfgDisplay::Pic1x:
            if (s.ChipOptions & chipopt::ExtCfgMap)
                ShowCfgPic16(s, ui);
            else
                ShowCfgPic1xx(s, ui, when);
            return;
        case CfgDisplay::Pic18:
            return ShowCfgPic18(s, ui);
        case CfgDisplay::Pic18Area:
            return ShowCfgPic18Area(s, ui, memo);
        case CfgDisplay::Pic24:
            return ShowCfgPic24(s, ui);
        case CfgDisplay::Pic24FJGx1:
            return ShowCfgPic24FJGx1(s, ui);
        case CfgDisplay::Pic24FJGx2:
        case CfgDisplay::Pic24FJGx2Four:
            return ShowCfgPic24FJGx2(s, ui);
        case CfgDisplay::Pic24FJ66:
            return ShowCfgPic24FJ66(s, ui);
        case CfgDisplay::Pic24FJGPU:
            return ShowCfgPic24FJGPU(s, ui);
        case CfgDisplay::Pic24FKA:
            return ShowCfgPic24FKA(s, ui);
        case CfgDisplay::DsPic30:
            return ShowCfgDsPic30(s, ui);
        case CfgDisplay::Pic24HJ:
            return ShowCfgPic24HJ(s, ui);
        case CfgDisplay::Pic24E:
            return ShowCfgPic24E(s, ui);
        case CfgDisplay::Pic24EP81x:
            return ShowCfgPic24EP81x(s, ui);
        case CfgDisplay::DsPic33EPGS:
            return ShowCfgDsPic33EPGS(s, ui);
        case CfgDisplay::DsPic33EV:
            return ShowCfgDsPic33EV(s, ui);
        case CfgDisplay::Pic32:
            return ShowCfgPic32(s, ui);
    }
}

void ShowCfgAfterLoad(const State& s, IFormControls& ui, IInfoMemo& memo) {
    const uint8_t fam = s.ChipFamily;
    if (IsPic1x(fam)) {
        ui.SetVisible("PanelPIC32xx", false);
        if (s.ChipOptions & chipopt::ExtCfgMap) {
            ui.SetVisible("ChkBoxVolPrg", true);
            ui.SetVisible("PanelPIC2xx", true);
            ui.SetVisible("PanelPIC1xx", false);
        }
    } else if (IsPic24(fam)) {
        ui.SetVisible("PanelPIC1xx", false);
        ui.SetVisible("PanelPIC32xx", false);
        ui.SetVisible("PanelPIC2xx", true);
    }
    ShowCfgDisplay(s, ui, memo, FamilyOf(s).display, Pic1xxShow::AfterLoad);
}

void ShowConfigWords(const State& s, IFormControls& ui) {
    // Only the Q-series display writes memo lines, and their files load through the ID area
    // instead of here.
    MemoryInfoMemo unused;
    ShowCfgDisplay(s, ui, unused, FamilyOf(s).display, Pic1xxShow::AfterLoad);
    if (IsPic24(s.ChipFamily)) ShowUidBytes(s, ui);
}

}  // namespace kalmen
