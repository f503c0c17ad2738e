// The family records: every catalogue part's family has a complete one, and a code without one
// takes its range's.
#include <gtest/gtest.h>

#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"
#include "core/FamilyRecord.h"
#include "core/HdlChipSetRT.h"

namespace kalmen {
namespace {

// The dialog table, object map and reader kind that the family's range asks for.
struct RangeKind {
    CfgDialogs dialogs;
    ObjectMap objects;
    bool readsOwn;  // the load routine reads the words itself
};
RangeKind KindOf(uint8_t family) {
    if (IsPic1x(family)) return {CfgDialogs::Pic16, ObjectMap::Relative, false};
    if (IsPic18Classic(family)) return {CfgDialogs::Pic18, ObjectMap::Pic18, false};
    if (IsPic18Area(family)) return {CfgDialogs::Pic18, ObjectMap::Pic18Ext, false};
    if (IsPic24(family)) return {CfgDialogs::Pic24, ObjectMap::Pic24, true};
    return {CfgDialogs::Pic32, ObjectMap::Pic32, true};
}

// Every part, chosen as the chip button chooses it, finds its family's own record with every
// behaviour named, and what its range asks for.
TEST(FamilyRecord, EveryCataloguePartHasACompleteRecord) {
    State s;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        SCOPED_TRACE(catalog::EntryAt(i).entry->name);
        s.ChipOptions &= 5;
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        ChipPanelView v;
        ApplyChipSelection(s, v);
        SelectConfigDefaults(s);

        const FamilyRecord& f = FamilyOf(s);
        EXPECT_TRUE(IsOwnRecord(f)) << int{s.ChipFamily};
        EXPECT_TRUE(HasFamilyDefaults(f));
        EXPECT_NE(f.imageMap, ImageMap::None);
        EXPECT_NE(f.loadCfg, nullptr);
        EXPECT_NE(f.display, CfgDisplay::None);
        EXPECT_NE(f.DisplayAfterDialog(), CfgDisplay::None);
        EXPECT_NE(f.readBack, ReadBack::None);
        const RangeKind kind = KindOf(s.ChipFamily);
        EXPECT_EQ(f.dialogs, kind.dialogs);
        EXPECT_EQ(f.objectMap, kind.objects);
        EXPECT_EQ(f.imageWords == ImageWords::Own, kind.readsOwn);
        // Words kept in flash go back there before the image is sent or saved.
        if (s.ChipOptions & chipopt::CfgInFlash) {
            EXPECT_NE(f.writeFlashCfg, nullptr);
        }
        const bool pic32 = IsPic32(s.ChipFamily);
        EXPECT_EQ(f.setUpCfgArea != nullptr, pic32);
        EXPECT_EQ(f.exec != Pic32Exec::None, pic32);
    }
}

// Codes no part has behave as their range: a project may carry any code.
TEST(FamilyRecord, CodesWithoutARecordTakeTheirRange) {
    struct Case {
        uint8_t code;
        CfgDisplay display;
        ReadBack readBack;
        UserIdMask ids;
        bool uidPanel;
    };
    const Case cases[] = {
        {0x11, CfgDisplay::Pic1x, ReadBack::UserIds, {0x7F, 0x3F80}, false},
        {0x8E, CfgDisplay::Pic18, ReadBack::UserIds, {0x7F, 0x3F80}, false},
        {0x91, CfgDisplay::Pic18Area, ReadBack::Crc, {0xFF, 0xFFFF}, false},
        {0xA2, CfgDisplay::None, ReadBack::Words, {0xFF, 0xFFFF}, false},
        {0xB1, CfgDisplay::None, ReadBack::Words, {0xFF, 0xFFFF}, true},
        {0xDF, CfgDisplay::None, ReadBack::Words, {0xFF, 0xFFFF}, true},
        {0xE3, CfgDisplay::None, ReadBack::BytesEP81x, {0xFF, 0xFFFF}, false},
        {0xF3, CfgDisplay::Pic32, ReadBack::Pic32, {0xFF, 0xFFFF}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.code});
        const FamilyRecord& f = FamilyOf(c.code);
        EXPECT_FALSE(IsOwnRecord(f));
        EXPECT_FALSE(HasFamilyDefaults(f));
        EXPECT_EQ(f.display, c.display);
        EXPECT_EQ(f.readBack, c.readBack);
        EXPECT_EQ(f.idMask.lo, c.ids.lo);
        EXPECT_EQ(f.idMask.hi, c.ids.hi);
        EXPECT_EQ(f.uidPanel, c.uidPanel);
    }
}

}  // namespace
}  // namespace kalmen
