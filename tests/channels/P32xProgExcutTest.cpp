// The PIC32 programming-executive tables and the field a packet carries.
#include "channels/P32xProgExcut.h"

#include <gtest/gtest.h>

#include <vector>

#include "channels/KalmenComm.h"

namespace kalmen {
namespace {

TEST(ProgExec, TableSizesAndChoice) {
    struct Case {
        uint8_t family;
        uint16_t rowWords;
        ProgExecKind kind;
        uint16_t count;
    } const cases[] = {
        {0xF2, 64, ProgExecKind::MxLargeRow, 2088}, {0xF2, 512, ProgExecKind::MxLargeRow, 2088},
        {0xF2, 63, ProgExecKind::MxSmallRow, 848},  {0xF2, 32, ProgExecKind::MxSmallRow, 848},
        {0xF4, 0, ProgExecKind::Mz, 2102},          {0xF3, 64, ProgExecKind::Mz, 2102},
        {0xF0, 64, ProgExecKind::Mk, 1608},         {0xF1, 32, ProgExecKind::Mm, 1046},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgExecKindFor(c.family, c.rowWords), c.kind) << int{c.family};
        const ProgExecTable& t = ProgExec(c.kind);
        EXPECT_EQ(t.count, c.count);
        EXPECT_EQ(t.data.size(), 2u * c.count + 4u);
        if (t.placeholder) {
            for (uint8_t b : t.data)
                ASSERT_EQ(b, 0xFF);
        }
    }
}

TEST(ProgExec, FieldIsCountThenDataAndNothingMore) {
    const ProgExecTable& t = ProgExec(ProgExecKind::MxSmallRow);
    std::vector<uint8_t> pkt(200 + 1702 + 4, 0xEE);
    EXPECT_EQ(AppendProgExec(pkt, 0xF2, 32, 200), 1702);
    EXPECT_EQ(pkt[200], 848 & 0xFF);
    EXPECT_EQ(pkt[201], 848 >> 8);
    EXPECT_TRUE(std::equal(t.data.begin(), t.data.end(), pkt.begin() + 202));
    EXPECT_EQ(pkt[200 + 1702], 0xEE);  // the check word's place is left alone
    EXPECT_EQ(pkt[199], 0xEE);
    std::vector<uint8_t> small(1000);
    EXPECT_EQ(AppendProgExec(small, 0xF2, 32, 10), 0);  // does not fit
}

}  // namespace
}  // namespace kalmen
