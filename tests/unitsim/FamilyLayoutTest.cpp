// The unit's table of chip families walked row by row: every code has a row, the rows nest, each
// row's layouts fit the memories and the reply they describe, and the words a family keeps in
// flash lie where the program's family record puts them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/FamilyRecord.h"
#include "platform/Format.h"
#include "unitsim/ChipModel.h"
#include "unitsim/ChipParams.h"
#include "unitsim/FamilyLayout.h"
#include "unitsim/WireDefs.h"

namespace kalmen::unitsim::test {
namespace {

std::string Name(const FamilyLayout& f) {
    return Format("row 0x%0.2x..0x%0.2x", f.first, f.last);
}

bool Holds(const FamilyLayout& outer, const FamilyLayout& inner) {
    return outer.first <= inner.first && inner.last <= outer.last;
}

TEST(UnitFamilyTable, EveryCodeHasOneNarrowestRow) {
    const auto rows = FamilyLayouts();
    for (const FamilyLayout& f : rows)
        EXPECT_LE(f.first, f.last) << Name(f);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const FamilyLayout& a = rows[i];
            const FamilyLayout& b = rows[j];
            const bool overlap = a.first <= b.last && b.first <= a.last;
            // Rows that share a code nest, so that the narrower one speaks for it.
            if (overlap) {
                EXPECT_TRUE(Holds(a, b) || Holds(b, a)) << Name(a) << " and " << Name(b);
                EXPECT_FALSE(a.first == b.first && a.last == b.last) << Name(a) << " twice";
            }
        }
    for (int code = 0; code < 256; ++code) {
        const auto family = static_cast<uint8_t>(code);
        const FamilyLayout& got = FamilyLayoutOf(family);
        EXPECT_TRUE(got.first <= family && family <= got.last) << Format("0x%0.2x", code);
        for (const FamilyLayout& f : rows) {
            if (f.first <= family && family <= f.last) {
                EXPECT_TRUE(Holds(f, got)) << Format("0x%0.2x: ", code) << Name(f);
            }
        }
    }
}

// A family row inside a range keeps the memories and the habits of its range; it differs only in
// where it keeps its configuration and how it shows it.
TEST(UnitFamilyTable, RowsInsideARangeKeepItsMemories) {
    const auto rows = FamilyLayouts();
    for (const FamilyLayout& inner : rows)
        for (const FamilyLayout& outer : rows) {
            if (&inner == &outer || !Holds(outer, inner)) continue;
            SCOPED_TRACE(Name(inner) + " in " + Name(outer));
            EXPECT_EQ(inner.flash, outer.flash);
            EXPECT_EQ(inner.bytes89, outer.bytes89);
            EXPECT_EQ(inner.aux, outer.aux);
            EXPECT_EQ(inner.boot, outer.boot);
            EXPECT_EQ(inner.calibration, outer.calibration);
            EXPECT_EQ(inner.blank, outer.blank);
            EXPECT_EQ(inner.serialEep, outer.serialEep);
            EXPECT_EQ(inner.serialFlash, outer.serialFlash);
        }
}

// The bytes of a configuration-read reply that no item or more than one item of `at` claims,
// or the item that lies outside the reply; empty when the layout is sound.
std::string ReplyClash(const CfgReply& at) {
    constexpr size_t kReplyEnd = kHeaderSize + kCfgReplyBytes;
    std::vector<int> owner(kReplyEnd, -1);
    std::string clash;
    auto place = [&](size_t from, size_t count, int item) {
        if (from < kHeaderSize || from + count > kReplyEnd) {
            clash += Format("item %d outside; ", item);
            return;
        }
        for (size_t i = from; i < from + count; ++i) {
            if (owner[i] != -1) clash += Format("byte %d of items %d, %d; ", i, owner[i], item);
            owner[i] = item;
        }
    };
    if (at.idsAt) place(at.idsAt, at.idCount, 100);
    if (at.deviceIdAt) place(at.deviceIdAt, 2, 101);
    if (at.zeroAt) place(at.zeroAt, 2, 102);
    if (at.areaAt) place(at.areaAt, at.areaCount, 103);
    if (at.fbootAt) place(at.fbootAt, 2, 104);
    for (int k = 0; k < at.wordCount; ++k)
        place(at.WordAt(k), 2, k);
    return clash;
}

// Every item of a configuration-read reply lies inside the reply, behind its header, and no two
// items share a byte; words, IDs and area fit what the chip model holds.
TEST(UnitFamilyTable, ReplyLayoutsFitTheReply) {
    const ChipModel chip;
    for (const FamilyLayout& f : FamilyLayouts()) {
        std::vector<const CfgReply*> replies = {&f.reply};
        if (f.replyExtMap) replies.push_back(&*f.replyExtMap);
        for (const CfgReply* at : replies) {
            SCOPED_TRACE(Name(f) + (at == &f.reply ? "" : " extended map"));
            EXPECT_EQ(ReplyClash(*at), "");
            EXPECT_LE(at->idCount, chip.Ids().size());
            EXPECT_LE(at->areaCount, chip.CfgArea().size());
            EXPECT_LE(at->wordCount, chip.Words().size());
            EXPECT_LE(at->headWords, at->wordCount);
            EXPECT_EQ(at->wordCount > at->headWords, at->restStride >= 2);
        }
    }
}

// Words kept in flash lie inside the flash and apart from each other; a family keeps no more of
// them than the chip has registers for.
TEST(UnitFamilyTable, WordsInFlashHaveRoom) {
    const ChipModel chip;
    for (const FamilyLayout& f : FamilyLayouts()) {
        SCOPED_TRACE(Name(f));
        const CfgInFlash& at = f.cfgFlash;
        EXPECT_LE(at.count, chip.Words().size());
        switch (at.place) {
            case CfgFlashPlace::None:
                EXPECT_EQ(at.count, 0);
                break;
            case CfgFlashPlace::Tail:
                EXPECT_GE(at.step, 2);
                EXPECT_LE(at.step * at.count, at.back);
                break;
            case CfgFlashPlace::TailPairs:
                // A 24-bit register takes four bytes: its low word and its upper byte.
                EXPECT_GE(at.step, 4);
                EXPECT_GE(at.back, 4);
                EXPECT_EQ(at.count % 2, 0);
                break;
            case CfgFlashPlace::LastRowPage:
            case CfgFlashPlace::LastPage:
                // Word 0 and then from 32 bytes on, eight bytes apart, inside one 256-byte page.
                EXPECT_GT(at.count, 0);
                EXPECT_LE(32 + 8 * (at.count - 1), 256);
                break;
        }
    }
}

// The unit was written apart from the program: a family whose words live in flash (its record
// names a writer) keeps them in flash on the unit too, each word inside the bytes at the end of
// flash that the record gives them and no two on one byte; no other family keeps words there.
TEST(UnitFamilyTable, WordsInFlashLieWhereTheProgramPutsThem) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(Format("family 0x%0.2x", code));
        const FamilyRecord& record = FamilyOf(static_cast<uint8_t>(code));
        ChipParams p;
        p.family = static_cast<uint8_t>(code);
        p.flashSizeK = 64;
        const CfgInFlash& at = p.Layout().cfgFlash;
        ASSERT_EQ(at.place != CfgFlashPlace::None, record.writeFlashCfg != nullptr);
        if (!record.writeFlashCfg) continue;
        const uint32_t end = p.MainBytes();
        std::set<uint32_t> taken;
        for (int k = 0; k < at.count; ++k) {
            const auto offset = CfgFlashOffset(p, k);
            ASSERT_TRUE(offset.has_value()) << k;
            EXPECT_GE(*offset, end - record.cfgTailBytes) << k;
            EXPECT_LE(*offset + 2, end) << k;
            EXPECT_TRUE(taken.insert(*offset).second && taken.insert(*offset + 1).second) << k;
        }
    }
}

}  // namespace
}  // namespace kalmen::unitsim::test
