// Order of the PIC24/dsPIC configuration registers and the crossed mask pairing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "FamilyDefaultsFixture.h"
#include "core/P2xxIniCfgRT.h"
#include "core/P2xxIniCfgRegs.h"

namespace kalmen {
namespace {

using namespace kalmen::testing;

constexpr uint8_t kFamiliesWithNamedRegisters[] = {0xA0, 0xA1, 0xA3, 0xA4, 0xA5, 0xA8, 0xAC, 0xB0,
                                                   0xC0, 0xD0, 0xE0, 0xE1, 0xE2, 0xE4, 0xE8};

TEST(P2xxCfgRegisters, EveryTableFitsTheWordBanks) {
    for (const uint8_t family : kFamiliesWithNamedRegisters) {
        SCOPED_TRACE(int{family});
        const auto regs = CfgRegisterOrder(family);
        ASSERT_FALSE(regs.empty());
        std::set<std::tuple<CfgSrc, uint8_t>> slots;
        for (const CfgRegister& r : regs) {
            EXPECT_FALSE(r.name.empty());
            EXPECT_TRUE(CfgRefValid(r.ref)) << r.name;
            EXPECT_NE(r.ref.src, CfgSrc::AreaByte) << r.name;
            EXPECT_TRUE(slots.insert({r.ref.src, r.ref.index}).second)
                << r.name << " shares its entry";
        }
    }
    EXPECT_TRUE(CfgRegisterOrder(0xA6).empty());  // no dialog names them
    EXPECT_TRUE(CfgRegisterOrder(0x80).empty());
}

TEST(P2xxCfgRegisters, OrderOfTheDialogs) {
    auto names = [](uint8_t family) {
        std::string out;
        for (const CfgRegister& r : CfgRegisterOrder(family)) {
            out += std::string(r.name);
            if (r.part == CfgPart::Low16) out += ".L";
            if (r.part == CfgPart::UpperByte) out += ".U";
            out += r.ref.src == CfgSrc::Words ? "/" : r.ref.src == CfgSrc::Ext ? "/x" : "/y";
            out += std::to_string(r.ref.index) + " ";
        }
        return out;
    };
    EXPECT_EQ(names(0xA0), "CW2/0 CW1/1 ");
    EXPECT_EQ(names(0xA1), "CW1.L/0 CW1.U/1 CW2.L/2 CW2.U/3 ");
    EXPECT_EQ(names(0xA3), "CW3/0 CW2/1 CW1/2 ");
    EXPECT_EQ(names(0xA5), "CW4/0 CW3/1 CW2/2 CW1/3 ");
    EXPECT_EQ(names(0xB0), "FOSC/0 FWDT/1 FBORPOR/2 FBS/3 FSS/4 FGS/5 FICD/6 ");
    EXPECT_EQ(names(0xE2), "FICD/0 FPOR/1 FWDT/2 FOSC/3 FOSCSEL/4 FGS/5 ");
    EXPECT_EQ(names(0xE4),
              "FSEC/0 FBSLIM/1 FSIGN/2 FOSCSEL/3 FOSC/4 FWDT/5 FPOR/6 FICD/7 "
              "FDEVOPT/x0 FALTREG/x1 FBTSEQ/x2 FBOOT/x3 ");
    EXPECT_EQ(names(0xE1),
              "FSEC/0 FBSLIM/1 FSIGN/2 FOSCSEL/3 FOSC/4 FWDT/5 FPOR/6 FICD/7 "
              "FDMTINTVL/x0 FDMTINTVH/x1 FDMTCNTL/x2 FDMTCNTH/x3 "
              "FDMT/y0 FDEVOPT/y1 FALTREG/y2 spare/y3 ");
}

TEST(P2xxCfgRegisters, ExtensionWordsPairCrosswiseWithTheirMasks) {
    EXPECT_EQ(CfgMaskExtIndex(0), 1);
    EXPECT_EQ(CfgMaskExtIndex(1), 0);
    EXPECT_EQ(CfgMaskExtIndex(2), 3);
    EXPECT_EQ(CfgMaskExtIndex(3), 2);

    State s;
    s.CfgMaskExt = {0x1000, 0x2000, 0x3000, 0x4000};
    s.CfgMaskExt2 = {0x5000, 0x6000, 0x7000, 0x8000};
    const uint16_t expected[] = {0x2000, 0x1000, 0x4000, 0x3000};
    for (const CfgRegister& r : CfgRegisterOrder(0xAC)) {
        if (r.ref.src == CfgSrc::Ext) {
            EXPECT_EQ(CfgMaskRead(s, r.ref), expected[r.ref.index]) << r.name;
        } else if (r.ref.src == CfgSrc::Ext2) {
            EXPECT_EQ(CfgMaskRead(s, r.ref), s.CfgMaskExt2[r.ref.index]) << r.name;
        }
    }
    const CfgRegister fboot = CfgRegisterOrder(0xE4).back();
    CfgWrite(s, fboot.ref, 0xABCD);
    EXPECT_EQ(s.CfgWordsExt[3], 0xABCD);
    CfgMaskWrite(s, CfgExt(0), 0x1234);
    EXPECT_EQ(s.CfgMaskExt[1], 0x1234);
}

// The defaults of the families that OR their masks in hold every mask bit in its register, with
// the pairing the register table gives.
TEST(P2xxCfgRegisters, DefaultsHoldTheirMaskBitsThroughThePairing) {
    for (const Catalogue& c :
         {Catalogue{0xE1, 0, 86, "dsPIC33EV128GM006"}, Catalogue{0xE4, 0, 11, "dsPIC33EP16GS202"},
          Catalogue{0xE4, 33, 22, "dsPIC33EP32GS502"},
          Catalogue{0xE4, 160, 86, "dsPIC33EP128GS702"}}) {
        SCOPED_TRACE(c.name);
        State s;
        Choose(s, c);
        for (const CfgRegister& r : CfgRegisterOrder(c.family)) {
            const uint32_t mask = CfgMaskRead(s, r.ref);
            EXPECT_EQ(CfgRead(s, r.ref) & mask, mask) << r.name;
        }
    }
}

}  // namespace
}  // namespace kalmen
