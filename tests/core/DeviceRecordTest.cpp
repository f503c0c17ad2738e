// One device's state as one record: made at its program-start values, reset as one without
// touching the other devices or the port bound to it.
#include <gtest/gtest.h>

#include "core/DefDIVo4In1.h"
#include "platform/WireComm.h"

namespace kalmen {
namespace {

// Every field of a record away from its program-start value.
void Dirty(DeviceRecord& d, TComm* port, uint8_t seed) {
    d.ChanComm = port;
    d.ChanPortName = "/dev/ttyUSB" + std::to_string(seed);
    d.ChanState = op::Verify;
    d.ChanBusy = 1;
    d.ChanTick = 1;
    d.ChanDevFound = 1;
    d.ChanP32Start = 1;
    d.ChanAuto = 1;
    d.ChanStepMax = 500;
    d.ChanBlockKB = 12;
    d.ChanWatchdog = 999;
    d.ChanRxCount = 40;
    d.ChanOkCount = 7;
    d.ChanNgCount = 2;
    d.ChanSnSlot = 3;
    d.TxPkt[0] = seed;
    d.TxFrame[kFrameBufSize - 1] = seed;
    d.RxFrame[5] = seed;
    d.ChanRxBuf[39] = seed;
}

TEST(DeviceRecord, StartsAtProgramStart) {
    State s;
    for (const DeviceRecord& d : s.Dev) {
        EXPECT_EQ(d.ChanComm, nullptr);
        EXPECT_TRUE(d.ChanPortName.empty());
        EXPECT_EQ(d.ChanState, 0);
        EXPECT_EQ(d.ChanBusy, 0);
        EXPECT_EQ(d.ChanDevFound, 0);
        EXPECT_EQ(d.ChanSnSlot, -1);
        EXPECT_EQ(d.TxPkt.size(), kPktBufSize);
        EXPECT_EQ(d.TxFrame.size(), kFrameBufSize);
        EXPECT_EQ(d.RxFrame.size(), kFrameBufSize);
        EXPECT_EQ(d.ChanRxBuf.size(), kFrameBufSize);
        EXPECT_EQ(d, DeviceRecord());
    }
    EXPECT_EQ(&s.Device(1), &s.Dev[0]);
    EXPECT_EQ(&s.Device(4), &s.Dev[3]);
    EXPECT_THROW(s.Device(5), std::out_of_range);
}

TEST(DeviceRecord, ResetOfOneDeviceKeepsItsPortAndTheOthers) {
    State s;
    std::array<WireComm, kDeviceCount> ports;
    for (int n = 1; n <= kDeviceCount; ++n)
        Dirty(s.Device(n), &ports[static_cast<size_t>(n - 1)], static_cast<uint8_t>(n));
    const auto before = s.Dev;
    ASSERT_NE(s.Device(2), DeviceRecord());

    s.Device(2).Reset();

    DeviceRecord fresh;
    fresh.ChanComm = &ports[1];
    EXPECT_EQ(s.Device(2), fresh);
    EXPECT_EQ(s.Device(2).TxFrame.size(), kFrameBufSize);
    for (int n : {1, 3, 4})
        EXPECT_EQ(s.Device(n), before[static_cast<size_t>(n - 1)]) << n;
}

}  // namespace
}  // namespace kalmen
