// Four units programmed from one image with serial numbers on: every chip holds its own number,
// verifies against it, and a download gives each unit its own count.
#include <gtest/gtest.h>

#include "SimRig.h"
#include "core/SerialNumber.h"

namespace kalmen::chantest {
namespace {

TEST(GangSerial, AutoProgramGivesEveryChipItsOwnNumberAndVerifies) {
    SimRig rig;
    State& s = rig.s;
    ChooseChip(s, "PIC16F1847");
    s.MainImage.fill(0, MainBytes(s), 0x3F);
    s.SnMode = 15;
    s.SnStep = 1;
    s.SnValue = 0x00001000;
    s.SnAddr = 0x100;
    for (uint32_t i = 0; i < 4; ++i)  // what the window inserts before it starts
        s.MainImage.set(s.SnAddr + 2 * i, static_cast<uint8_t>(s.SnValue >> (8 * i)));
    s.DataLoaded = 1;
    rig.Connect();
    const std::vector<int> devices{1, 2, 3, 4};
    AssignSerialSlots(s, devices);
    rig.host.snOn = true;
    for (int n : devices)
        rig.Chan(n).StartAutoProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    for (int n : devices) {
        EXPECT_EQ(rig.DevTexts(n).back(), "Chip Programming Success!") << n;
        const auto& main = rig.Unit(n).Chip().Main();
        EXPECT_EQ(main[0x100], 0x00 + n - 1) << n;  // 0x1000, 0x1001, ... low byte first
        EXPECT_EQ(main[0x102], 0x10) << n;
    }
    for (int n : rig.host.snDevices)
        AdvanceSerialNumber(s, n);
    EXPECT_EQ(s.SnValue, 0x1004u);
}

TEST(GangSerial, DownloadGivesEachUnitItsStartAndTheGangStep) {
    SimRig rig;
    State& s = rig.s;
    ChooseChip(s, "PIC16F1847");
    s.MainImage.fill(0, MainBytes(s), 0x3F);
    s.SnMode = 15;
    s.SnSize = 4;
    s.SnStep = 2;
    s.SnValue = 100;
    s.SnAddr = 0x100;
    s.DataLoaded = 1;
    rig.Connect();
    const std::vector<int> devices{1, 2, 3, 4};
    AssignSerialSlots(s, devices);
    for (int n : devices)
        rig.Chan(n).StartDownload();
    ASSERT_TRUE(rig.RunUntilIdle());
    for (int n : devices) {
        const auto& d = rig.Unit(n).Download();
        ASSERT_TRUE(d.valid) << n;
        EXPECT_EQ(d.settings.snValue, 100u + 2u * static_cast<uint32_t>(n - 1)) << n;
        EXPECT_EQ(d.settings.snStep, 8) << n;
    }
}

}  // namespace
}  // namespace kalmen::chantest
