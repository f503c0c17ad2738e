// Serial-number placement and the numbers of a gang: every chip gets its own.
#include "core/SerialNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

namespace kalmen {
namespace {

TEST(SerialNumberPlacement, FamiliesAndEepWrap) {
    State s;
    s.SnAddr = 0x1FFE0;
    s.ChipFamily = 0x35;  // PIC16: low bytes of four words
    EXPECT_EQ(SerialNumberPlacement(s, false).index,
              (std::array<uint32_t, 4>{0x1FFE0, 0x1FFE2, 0x1FFE4, 0x1FFE6}));
    s.ChipFamily = 0xA4;  // PIC24: the next bytes a chip stores, past the phantom 0x1FFE3
    EXPECT_EQ(SerialNumberPlacement(s, false).index,
              (std::array<uint32_t, 4>{0x1FFE0, 0x1FFE1, 0x1FFE2, 0x1FFE4}));
    EXPECT_FALSE(SerialNumberPlacement(s, true).eep);  // no data EEPROM: stays in flash
    s.ChipFamily = 0xF2;                               // PIC32: no phantom bytes
    EXPECT_EQ(SerialNumberPlacement(s, false).index,
              (std::array<uint32_t, 4>{0x1FFE0, 0x1FFE1, 0x1FFE2, 0x1FFE3}));
    s.ChipFamily = 0x84;  // PIC18: low bytes of four words, as PIC16
    EXPECT_EQ(SerialNumberPlacement(s, false).index,
              (std::array<uint32_t, 4>{0x1FFE0, 0x1FFE2, 0x1FFE4, 0x1FFE6}));

    s.ChipFamily = 0x35;
    s.EepDataSize = 256;
    s.SnAddr = 0xFE;
    const SnPlacement eep = SerialNumberPlacement(s, true);
    EXPECT_TRUE(eep.eep);
    EXPECT_EQ(eep.index, (std::array<uint32_t, 4>{0xFE, 0xFF, 0x00, 0x01}));

    s.SnMode = 0;
    EXPECT_FALSE(SerialNumberPlacement(s).has_value());
}

// A PIC24/dsPIC instruction word is four image bytes of which the chip stores three: a run of
// program bytes passes over every fourth, wherever it starts.
TEST(ProgramByteIndex, Pic24RunsPassOverPhantomBytes) {
    const struct {
        uint8_t family;
        uint64_t first;
        std::vector<uint64_t> bytes;  // image bytes of i = 0, 1, ...
    } cases[] = {
        {0xA4, 0x2000, {0x2000, 0x2001, 0x2002, 0x2004, 0x2005, 0x2006, 0x2008}},
        {0xE2, 0x2001, {0x2001, 0x2002, 0x2004, 0x2005}},
        {0xB0, 0x2002, {0x2002, 0x2004, 0x2005, 0x2006, 0x2008}},
        {0xD0, 0x2003, {0x2004, 0x2005, 0x2006, 0x2008}},  // starting on a phantom byte
        {0xA0, 0xFFFFE, {0xFFFFE, 0x100000, 0x100001}},    // not wrapped
        {0xF2, 0x2003, {0x2003, 0x2004, 0x2005, 0x2006}},  // PIC32
        {0x84, 0x2003, {0x2003, 0x2004, 0x2005}},          // PIC18
    };
    for (const auto& c : cases) {
        for (uint64_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ(ProgramByteIndex(c.family, c.first, i), c.bytes[i])
                << "family " << int{c.family} << " from " << c.first << " byte " << i;
    }
}

TEST(GangSerialNumbers, EachDeviceItsOwnAndOverlayOnBlocks) {
    State s;
    s.ChipFamily = 0x35;
    s.SnMode = 15;
    s.SnAddr = 0x1000;
    s.SnStep = 3;
    s.SnValue = 0x11223344;
    s.MainImage.fillAll(0xFF);
    const std::vector<int> devices{1, 3, 4};
    AssignSerialSlots(s, devices);
    EXPECT_EQ(DeviceSerialNumber(s, 1), 0x11223344u);
    EXPECT_EQ(DeviceSerialNumber(s, 3), 0x11223347u);
    EXPECT_EQ(DeviceSerialNumber(s, 4), 0x1122334Au);
    EXPECT_EQ(DeviceSerialNumber(s, 2), s.SnValue);  // took no part

    // A block that holds only the last two serial bytes gets device 4's bytes there.
    std::vector<uint8_t> block(16, 0xFF);
    OverlayDeviceSerial(s, 4, false, 0x1004, block);
    EXPECT_EQ(block[0], 0x22);
    EXPECT_EQ(block[2], 0x11);
    EXPECT_EQ(block[1], 0xFF);
    EXPECT_EQ(DeviceImageByte(s, 3, false, 0x1000), 0x47);
    EXPECT_EQ(DeviceImageByte(s, 3, false, 0x1001), 0xFF);
    s.EEPImage.set(0x1000, 0x5A);  // the number is not in the EEP data
    EXPECT_EQ(DeviceImageByte(s, 3, true, 0x1000), 0x5A);

    EXPECT_EQ(DeviceSerialStep(s, 1), 9);
    s.SnStep = 30000;
    EXPECT_FALSE(DeviceSerialStep(s, 1).has_value());  // 90,000 does not fit 16 bits
}

// Each device of a gang steps over the numbers of the others, and the unit keeps that step in
// 16 bits: up to 65,535 it is taken, beyond it the run is refused (nullopt), never cut.
TEST(GangSerialNumbers, DeviceStepFillsSixteenBitsAndNoMore) {
    const struct {
        uint16_t step;
        int devices;
        std::optional<uint16_t> each;
    } cases[] = {
        {21845, 3, 65535},         // 3 x 21,845 = 65,535
        {16384, 4, std::nullopt},  // 4 x 16,384 = 65,536
        {21846, 3, std::nullopt},  // 65,538
        {65535, 1, 65535},         // alone: the step itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.devices << " x " << c.step);
        State s;
        s.SnMode = 15;
        s.SnStep = c.step;
        const std::vector<int> all{1, 2, 3, 4};
        AssignSerialSlots(s, std::span(all).first(static_cast<size_t>(c.devices)));
        for (int n = 1; n <= c.devices; ++n)
            EXPECT_EQ(DeviceSerialStep(s, n), c.each) << "device " << n;
    }
}

TEST(GangSerialNumbers, NextNumberAfterSuccessesAndFailures) {
    struct Case {
        const char* name;
        std::vector<int> succeeded;  // devices 1..4, in the order their chips finished
        uint32_t next;               // in steps from the gang's first number
    };
    const Case cases[] = {
        {"all", {2, 1, 4, 3}, 4},
        {"second failed: its number is skipped", {1, 3, 4}, 4},
        {"last failed: its number comes again", {1, 2, 3}, 3},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s;
        s.SnMode = 15;
        s.SnStep = 5;
        s.SnValue = 0xFFFFFFF0;  // the count runs past 2^32
        const std::vector<int> devices{1, 2, 3, 4};
        AssignSerialSlots(s, devices);
        for (int n : c.succeeded)
            AdvanceSerialNumber(s, n);
        EXPECT_EQ(s.SnValue, 0xFFFFFFF0u + 5 * c.next);
    }
    State one;  // a device without a slot adds one step, as a single programmer does
    one.SnStep = 2;
    one.SnValue = 7;
    AdvanceSerialNumber(one, 1);
    EXPECT_EQ(one.SnValue, 9u);
}

}  // namespace
}  // namespace kalmen
