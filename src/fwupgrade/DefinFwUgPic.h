// The upgrade utility's shared variables: one link, one unit at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fwupgrade/D2xx.h"

namespace kalmen::fwup {

constexpr size_t kPacketBufSize = 4004;
constexpr size_t kTxSlipBufSize = 4122;  // a program packet with every byte escaped, and filler
constexpr size_t kRxRawSize = 4004;
constexpr size_t kDeviceNameMax = 51;

// Operation of the progress dialog.
constexpr uint8_t kOpProgram = '%';
constexpr uint8_t kOpVerify = '\'';

struct FwUgState {
    FT_HANDLE FtHandle = nullptr;
    std::string SelectedDevice;
    uint8_t DeviceReady = 0;
    std::string DeviceName;
    std::array<uint8_t, kPacketBufSize> PacketBuf{};
    std::array<uint8_t, kTxSlipBufSize> TxSlipBuf{};
    size_t PacketLen = 0;  // length of the reply last decoded into PacketBuf
    // Raw received bytes not yet taken as a frame, and their count.
    std::array<uint8_t, kRxRawSize> RxRaw{};
    size_t RxRawLen = 0;
    // The frame the last read took out of RxRaw (leading noise included).
    std::array<uint8_t, kRxRawSize> RxFrame{};
    uint16_t FwStartAddr = 0x2000;
    uint16_t FwEndAddr = 0x67FF;
    uint16_t ExpectedSum1 = 0;
    uint16_t ExpectedSum2 = 0;
    uint16_t BlockAddr = 0x2000;
    uint16_t BlockCount = 18;
    uint8_t OpKind = kOpProgram;
    uint8_t OpResult = 0;
    uint8_t PollCount = 0;
    uint16_t ReplyMin = 0;
};

}  // namespace kalmen::fwup
