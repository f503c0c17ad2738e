// Every family code of the catalogue has its defaults; a code without a record has none.
#include <gtest/gtest.h>

#include <set>

#include "core/ChipCatalog.h"
#include "core/ChipSelPIC.h"
#include "core/FamilyRecord.h"

namespace kalmen {
namespace {

// The family codes the catalogue's parts store.
std::set<uint8_t> CatalogueFamilies() {
    std::set<uint8_t> codes;
    State s;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        codes.insert(s.ChipFamily);
    }
    return codes;
}

TEST(FamilyDefaults, EveryCatalogueFamilyHasThem) {
    const std::set<uint8_t> families = CatalogueFamilies();
    EXPECT_GE(families.size(), 50u);
    for (const uint8_t f : families)
        EXPECT_TRUE(HasFamilyDefaults(FamilyOf(f))) << int{f};
}

TEST(FamilyDefaults, OtherCodesHaveNone) {
    const std::set<uint8_t> families = CatalogueFamilies();
    for (int f = 0; f < 256; ++f) {
        const auto code = static_cast<uint8_t>(f);
        if (families.contains(code)) continue;
        EXPECT_FALSE(HasFamilyDefaults(FamilyOf(code))) << f;
        // Their words stay as the chip set-up cleared them.
        State s;
        s.ChipFamily = code;
        s.CfgWords.fill(0x3FFF);
        s.CfgMask.fill(0);
        s.CfgWordCount = 0xEE;
        ApplyFamilyDefaults(s);
        EXPECT_EQ(s.CfgWordCount, 0xEE) << f;
        EXPECT_EQ(s.CfgMask[0], 0) << f;
    }
}

}  // namespace
}  // namespace kalmen
