// The program-wide state: memory images, the selected-chip descriptor, configuration words,
// option bytes, serial-number settings, loaded-file information and the per-device tables.
// The application owns one instance; every routine takes it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ImageBuf.h"
#include "platform/Edition.h"

namespace kalmen {

class TComm;

constexpr size_t kMainImageSize = 0x220000;
constexpr size_t kEepImageSize = 0x82000;
constexpr size_t kBootImageSize = 0x40000;
constexpr size_t kSettingsBlockSize = 4096;
constexpr size_t kCfgAreaSize = 256;
constexpr size_t kIdBytesSize = 128;

constexpr int kDeviceCount = 4;
// A packet (also the decoded reply) is at most 8 KB.
constexpr size_t kPktBufSize = 8192;
// An encoded frame may double every packet byte by escaping, plus start, end and filler; the
// receive buffer holds at least one such frame.
constexpr size_t kFrameBufSize = 2 * kPktBufSize + 16;

constexpr uint8_t kErased = 0xFF;

// Operation state codes of a device (`ChanState`).
namespace op {
constexpr uint8_t Download = 3;
constexpr uint8_t DownloadMain = 5;
constexpr uint8_t DownloadBoot = 7;
constexpr uint8_t DownloadExec = 9;
constexpr uint8_t BlankCheck = 16;
constexpr uint8_t Erase = 19;
constexpr uint8_t Program = 21;
constexpr uint8_t WriteEep = 22;
constexpr uint8_t WriteBoot = 23;
constexpr uint8_t Verify = 25;
constexpr uint8_t VerifyEep = 26;
constexpr uint8_t VerifyAux = 27;
constexpr uint8_t WriteConfig = 29;
constexpr uint8_t ReadProgram = 32;
constexpr uint8_t ReadEep = 35;
constexpr uint8_t ReadBoot = 39;
constexpr uint8_t ReadConfig = 42;
constexpr uint8_t Idle = 80;
constexpr uint8_t Control = 0xF0;
}  // namespace op

// What one device keeps, device n (1 to 4) with serial port n, channel n and gauge n: its port,
// its operation and that operation's progress and time-out, the results of stand-alone runs, the
// serial number it takes in a gang, and its four buffers. A record as made is the device at
// program start.
struct DeviceRecord {
    DeviceRecord();
    // Back to program start; the port bound to the device for the run stays.
    void Reset();
    bool operator==(const DeviceRecord&) const = default;

    // The serial port, owned by the main window; gauges and the memo are reached through the
    // channels' window interface.
    TComm* ChanComm = nullptr;
    std::string ChanPortName;
    uint8_t ChanState = 0;
    uint8_t ChanBusy = 0;
    uint8_t ChanTick = 0;
    uint8_t ChanDevFound = 0;
    uint8_t ChanP32Start = 0;
    uint8_t ChanAuto = 0;
    uint16_t ChanStepMax = 0;
    uint16_t ChanBlockKB = 0;
    uint16_t ChanWatchdog = 0;
    uint16_t ChanRxCount = 0;
    int32_t ChanOkCount = 0;
    int32_t ChanNgCount = 0;
    // In a gang the device takes SnGangBase + ChanSnSlot * SnStep; -1: the number as it stands.
    int8_t ChanSnSlot = -1;
    // The packet being built (also the decoded reply), the encoded transmit frame, one received
    // frame and the raw receive buffer; sizes kPktBufSize, kFrameBufSize, kFrameBufSize,
    // kFrameBufSize.
    std::vector<uint8_t> TxPkt;
    std::vector<uint8_t> TxFrame;
    std::vector<uint8_t> RxFrame;
    std::vector<uint8_t> ChanRxBuf;
};

struct DefDIVo4In1 {
    Edition AppEdition = Edition::English;

    // Memory images and raw areas (erased value 0xFF).
    ImageBuf MainImage{kMainImageSize};
    ImageBuf EEPImage{kEepImageSize};
    ImageBuf BootImage{kBootImageSize};
    std::array<uint8_t, kSettingsBlockSize> SettingsBlockIn{};
    std::array<uint8_t, kCfgAreaSize> CfgArea{};
    std::array<uint8_t, kIdBytesSize> IdBytes{};

    // Selected-chip descriptor.
    std::string ChipName;
    uint8_t ChipFamily = 0;
    uint8_t ChipType = 0;
    uint8_t FamilyClass = 0;
    uint8_t CfgLayout = 0;
    uint8_t FlashSize256 = 0;
    uint16_t FlashSizeK = 0;
    uint16_t CatalogFlashSizeK = 0;
    uint16_t EepDataSize = 0;
    uint16_t ChipID = 0;
    uint8_t LatchSize = 0;
    uint8_t CalWordMode = 0;
    uint16_t RowWords = 0;
    uint16_t PageWords = 0;
    uint8_t Cfg30Features = 0;
    std::array<uint8_t, 4> Cfg33FFeatures{};
    uint8_t Fam80Variant = 0;
    uint8_t Fam81Variant = 0;
    uint8_t JPartFlags = 0;
    uint8_t JSeries = 0;
    uint8_t UidMode = 0;
    uint8_t DualBootChip = 0;
    uint8_t ChipSelected = 0;

    // Address map of the selected chip.
    uint32_t ImageBase = 0;
    uint32_t ImageStart = 0;
    uint32_t ImageEnd = 0;
    uint32_t Pic24CfgPageAddr = 0;
    uint32_t EepBaseAddr = 0;
    uint32_t CfgBaseAddr = 0;
    uint32_t IdImageAddr = 0;
    uint32_t CfgImageAddr = 0;
    std::array<uint32_t, 6> Pic32CfgAddrs{};
    std::array<uint32_t, 4> Pic32BootLen{};
    std::array<uint32_t, 4> Pic32BootBase{};
    uint8_t Pic32BootRegions = 0;
    uint32_t BootFlashSize = 0;
    uint16_t MainFlashKB = 0;

    // Configuration words.
    uint8_t CfgWordCount = 0;
    std::array<uint16_t, 8> CfgWords{};
    std::array<uint16_t, 8> CfgWords2{};
    std::array<uint16_t, 8> CfgMask{};
    std::array<uint16_t, 4> CfgWordsExt{};
    std::array<uint16_t, 4> CfgMaskExt{};
    std::array<uint16_t, 4> CfgWordsExt2{};
    std::array<uint16_t, 4> CfgMaskExt2{};
    uint8_t PartitionMode = 0;
    uint8_t FbootLoaded = 0;
    uint8_t CfgUpdated = 0;
    uint8_t CfgWriteEnabled = 0;

    // User-ID data.
    std::array<uint8_t, 4> UserId{};
    std::array<uint8_t, 4> UserIdHi{};
    uint16_t IdMask = 0;
    uint16_t IdMaskHi = 0;

    // Option bytes sent to the programmer.
    uint8_t OpOptions = 0;
    uint8_t PartitionOpt = 0;
    uint8_t ChipOptions = 0;
    uint8_t ChipOptions2 = 0;
    uint8_t AutoDetect = 0;
    uint8_t ChipOptions3 = 0;
    uint8_t ChipOptions4 = 0;
    uint8_t ChipOptions5 = 0;
    uint8_t ChipParamA = 0;
    uint8_t ChipParamB = 0;
    uint8_t ChipOptions6 = 0;
    uint8_t Pic32ParamA = 0;
    uint8_t Pic32ParamB = 0;
    uint8_t ChipInTime = 0;
    uint8_t ChipOffTime = 0;
    uint8_t PowerUpTime = 0;
    uint16_t ShutTime = 0;
    uint16_t EepDataCount = 0;

    // Serial number and count limit.
    uint8_t SnMode = 0;
    uint8_t SnSize = 0;
    uint16_t SnStep = 0;
    uint32_t SnValue = 0;
    uint32_t SnAddr = 0;
    uint8_t SnFormShown = 0;
    uint8_t CountLimitOn = 0;
    int32_t CountLimit = 0;
    // A gang gives each chip its own number from SnGangBase (each device's ChanSnSlot);
    // SnGangCount devices took part.
    uint32_t SnGangBase = 0;
    uint8_t SnGangCount = 0;

    // Loaded file and image checks.
    uint8_t DataLoaded = 0;
    uint8_t FileInfoValid = 0;
    uint32_t FileStartAddr = 0;
    uint32_t FileEndAddr = 0;
    uint32_t FileChecksum = 0;
    uint32_t EepFileSum = 0;
    uint32_t BootFileSum = 0;
    uint32_t HexBaseRaw = 0;
    uint8_t HighImage = 0;
    uint8_t BootPresent = 0;
    std::string DataFileName;
    uint32_t MainSum32 = 0;
    uint16_t MainSum = 0;
    uint16_t MainCrc = 0;
    uint16_t EepSum = 0;
    uint16_t EepCrc = 0;
    uint16_t BootSum = 0;
    uint16_t BootCrc = 0;
    uint16_t Pic18Checksum = 0;
    std::string ProjProductName;
    uint8_t ProjProductCode = 0;
    uint8_t ProjectFlags = 0;

    // Per-device records: device n (1 to 4) at index n - 1.
    std::array<DeviceRecord, kDeviceCount> Dev;
    DeviceRecord& Device(int n) { return Dev.at(static_cast<size_t>(n - 1)); }
    const DeviceRecord& Device(int n) const { return Dev.at(static_cast<size_t>(n - 1)); }

    // Over all devices.
    int32_t TotalOk = 0;
    int32_t TotalNg = 0;
    int32_t ResultsSinceSave = 0;
    uint8_t FoundDevCount = 0;
    uint8_t ComPortCount = 0;
    uint8_t DownloadDoneCount = 0;

    // Main-window controls that the chip set-up fixes for the chosen family (the window mirrors
    // them after the set-up): the low-voltage check box `ChkBoxVolPrg`, the interface-level group
    // `RadioGpVolt` (item 0 3.3 V, 1 5.0 V), and the write-configuration button
    // `SpdBtnWrtCfgByte` with its menu item `WriteConfigByte1`.
    uint8_t VolPrgChecked = 0;
    uint8_t VolPrgEnabled = 1;
    uint8_t VoltItem = 1;
    uint8_t VoltEnabled = 1;
    uint8_t WrtCfgByteEnabled = 1;

    // Run-wide values.
    std::string AppPath;
    std::string BatchPrjFile;
    uint8_t BatchMode = 0;
    uint8_t BatchAutoClose = 0;
};

using State = DefDIVo4In1;

}  // namespace kalmen
