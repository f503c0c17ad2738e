// What the configuration boxes show is what every chip gets: one part of every family record,
// after a load, a dialog OK, a project and a Read Config, each followed by an Auto run on a
// simulated unit whose chip is the truth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "OpRig.h"
#include "app/HdlCurCfgDP.h"
#include "app/HdlPrjRdWtRT.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/P2xxIniCfgRT.h"
#include "unitsim/ChipParams.h"

namespace kalmen {
namespace {

using test::OpRig;

// The parameters the unit reads its chip's words by.
unitsim::ChipParams Params(const State& s) {
    unitsim::ChipParams p;
    p.family = s.ChipFamily;
    p.type = s.ChipType;
    p.flashSizeK = s.FlashSizeK;
    p.flashSize256 = s.FlashSize256;
    p.chipOptions = s.ChipOptions;
    p.cfgWordCount = s.CfgWordCount;
    return p;
}

// Word k of the chip as the unit holds it. The PIC24FJ MC parts keep CW1 in the last program
// word and CW2 in the one before, each with its upper byte.
uint32_t ChipWord(const OpRig& rig, int k) {
    const State& s = rig.s;
    const unitsim::ChipModel& chip = rig.gang.units[0]->Chip();
    if (s.ChipFamily != 0xA1) return chip.ConfigWord(Params(s), k);
    const std::vector<uint8_t>& m = chip.Main();
    const size_t f = m.size();
    const size_t at[4] = {f - 4, f - 2, f - 8, f - 6};
    return k == 1 || k == 3 ? m[at[k]] : static_cast<uint32_t>(m[at[k]] | m[at[k] + 1] << 8);
}

struct Shown {
    std::string box;
    uint32_t chip;
};

// Each box of the display with the chip's value it stands for.
std::vector<Shown> ChipView(const OpRig& rig, CfgDisplay d) {
    const State& s = rig.s;
    std::vector<Shown> v;
    const auto words = [&](std::initializer_list<int> ks) {
        int box = 1;
        for (int k : ks)
            v.push_back({CfgBoxEdit(box++), ChipWord(rig, k)});
    };
    const auto first = [&](int n) {
        for (int k = 0; k < n; ++k)
            v.push_back({CfgBoxEdit(k + 1), ChipWord(rig, k)});
    };
    switch (d) {
        case CfgDisplay::Pic1x:
            if (s.ChipOptions & chipopt::ExtCfgMap) {
                first(5);
            } else {
                for (int k = 1; k <= 4; ++k)
                    v.push_back({CfgBoxPic1xxEdit(k), ChipWord(rig, k - 1)});
            }
            break;
        case CfgDisplay::Pic18:
            first(7);
            break;
        case CfgDisplay::Pic18Area:
            for (int k = 0; k < 11; ++k)
                v.push_back({CfgBoxEdit(k + 1), rig.gang.units[0]->Chip().CfgArea()[k]});
            break;
        case CfgDisplay::Pic24:
            words({1, 0});
            break;
        case CfgDisplay::Pic24FJGx1:
            words({2, 1, 0});
            break;
        case CfgDisplay::Pic24FJGx2:
        case CfgDisplay::Pic24FJGx2Four:
            words({3, 2, 1, 0});
            break;
        case CfgDisplay::Pic24FJ66:
            first(9);
            break;
        case CfgDisplay::Pic24FJGPU:
            first(14);
            break;
        case CfgDisplay::Pic24E:
            first(6);
            break;
        case CfgDisplay::DsPic33EPGS:
            first(12);
            break;
        case CfgDisplay::DsPic33EV:
            first(16);
            break;
        case CfgDisplay::Pic32: {
            // DEVCFG3 to DEVCFG0 from the 16-byte boundary at or above the configuration base.
            const auto& area = rig.gang.units[0]->Chip().CfgArea();
            const unsigned base = s.CfgBaseAddr & 0xFF;
            const unsigned from = base + ((16 - (base & 15)) & 15);
            for (unsigned k = 0; k < 4 && from + 4 * k + 3 < area.size(); ++k) {
                const unsigned a = from + 4 * k;
                v.push_back({CfgBoxPic32Edit(static_cast<int>(k)),
                             area[a] | area[a + 1] << 8 | area[a + 2] << 16 |
                                 static_cast<uint32_t>(area[a + 3]) << 24});
            }
            break;
        }
        case CfgDisplay::None:
            break;
        default:
            first(8);
            break;
    }
    return v;
}

// Every shown box against the chip; returns the mismatches.
std::string Mismatches(const OpRig& rig, CfgDisplay d) {
    std::string out;
    for (const Shown& b : ChipView(rig, d)) {
        if (!rig.ui.Visible(b.box)) continue;
        const std::string text = rig.ui.Text(b.box);
        if (text.empty() || text == "---") continue;
        const auto shown = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
        if (shown != b.chip)
            out += Format(" %s shows %s, the chip has 0x%0.4x;", b.box, text, b.chip);
    }
    return out;
}

// An Auto run on the unit; false when it did not end in success.
bool Auto(OpRig& rig) {
    rig.box.shown.clear();
    const int before = rig.Count("Chip Programming Success!");
    rig.Run("AutoSpdBtn");
    rig.Pump();
    return rig.Count("Chip Programming Success!") == before + 1;
}

class DialogOk final : public cfgdlg::IConfigDialogRunner {
  public:
    void Run(cfgdlg::ConfigModel& m) override { (void)m.Ok(); }
};

// One part of each family record, in catalogue order.
std::vector<std::string> OnePartPerFamily() {
    std::vector<std::string> parts;
    std::set<const FamilyRecord*> seen;
    MemoryFormControls ui = kit::MainWindowControls();
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        State s;
        kit::ChooseEntry(s, i, ui);
        if (seen.insert(&FamilyOf(s)).second) parts.push_back(s.ChipName);
    }
    return parts;
}

// A word pattern that sets and clears bits in every byte.
constexpr uint16_t Pattern(int k) {
    return static_cast<uint16_t>(0xF9FD ^ (0x1357 * k));
}

TEST(CfgBoxes, ShowTheWordsEveryChipGets) {
    const std::vector<std::string> parts = OnePartPerFamily();
    ASSERT_GE(parts.size(), 45u);
    for (const std::string& part : parts) {
        SCOPED_TRACE(part);
        OpRig rig;
        rig.Connect(1);
        rig.Choose(part);
        State& s = rig.s;
        const FamilyRecord& family = FamilyOf(s);
        const uint32_t program = IsPic32(s.ChipFamily) ? 0x1D000000 : 0;

        // A file of code alone: the words are the erased ones the reader makes of it.
        rig.Load({{program, {0x00, 0x00, 0x00, 0x00}}});
        ASSERT_TRUE(Auto(rig));
        EXPECT_EQ(Mismatches(rig, family.display), "") << "after a load";

        // A file whose words in flash are set: the boxes show them as the chip gets them.
        if (const auto tail = FlashCfgFirstByte(s)) {
            auto filed = std::make_unique<State>(s);
            for (int k = 0; k < 8; ++k)
                filed->CfgWords[static_cast<size_t>(k)] = Pattern(k);
            for (int k = 0; k < 4; ++k) {
                filed->CfgWordsExt[static_cast<size_t>(k)] = Pattern(8 + k);
                filed->CfgWordsExt2[static_cast<size_t>(k)] = Pattern(12 + k);
            }
            WriteFlashCfg(*filed);
            const uint64_t end = uint64_t{s.ImageEnd} - s.ImageBase + 1;
            std::vector<uint8_t> bytes(end - *tail);
            filed->MainImage.read(*tail, bytes.data(), bytes.size());
            rig.Load({{program, {0x00, 0x00, 0x00, 0x00}}, {static_cast<uint32_t>(*tail), bytes}});
            ASSERT_TRUE(Auto(rig));
            EXPECT_EQ(Mismatches(rig, family.display), "") << "after a load with words";
        }

        // The dialog closed with OK, nothing changed in it.
        DialogOk runner;
        cfgdlg::ConfigDialogCtx dialog{s, runner, rig.ui, rig.memo, rig.view};
        cfgdlg::ShowConfigDialog(dialog);
        ASSERT_TRUE(Auto(rig));
        EXPECT_EQ(Mismatches(rig, family.DisplayAfterDialog()), "") << "after a dialog OK";

        // Saved as a project and opened again.
        const std::string project = rig.dir / "p.TBP";
        rig.files.answers.emplace_back(project);
        SaveTobrelPrj1Click(rig.app);
        rig.files.answers.emplace_back(project);
        OpenTobrelPrj1Click(rig.app);
        ASSERT_TRUE(Auto(rig));
        EXPECT_EQ(Mismatches(rig, FamilyOf(s).display), "") << "after a project";

        // A chip with other words read: the next chips get what the boxes then show.
        unitsim::ChipModel& chip = rig.Unit(1).Chip();
        for (int k = 0; k < 16; ++k)
            chip.SetConfigWord(Params(s), k, static_cast<uint16_t>(Pattern(k) & 0x7FBF));
        for (size_t i = 0; i < 16; ++i)
            chip.CfgArea()[(s.CfgBaseAddr & 0xF0) + i] = static_cast<uint8_t>(0x5A + i);
        rig.Run("ReadConfigByte1");
        rig.Pump();
        ASSERT_TRUE(Auto(rig));
        EXPECT_EQ(Mismatches(rig, FamilyOf(s).display), "") << "after a Read Config";
    }
}

}  // namespace
}  // namespace kalmen
