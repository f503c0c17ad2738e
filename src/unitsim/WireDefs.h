// The unit's side of the programmer link: command codes, parameters, status codes and packet
// offsets, as the unit reads and writes them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kalmen::unitsim {

// Commands the host sends (the reply echoes the code).
namespace cmd {
constexpr uint8_t Settings = 0x53;       // download: settings block and first EEP bytes
constexpr uint8_t DownloadBlock = 0x55;  // download: one 4 KB block of the image space
constexpr uint8_t Control = 0x8A;        // reset the unit
constexpr uint8_t Chip = 0x93;           // erase, blank check, configuration read/write
constexpr uint8_t P32Start = 0x94;       // start programming with the executive
constexpr uint8_t ProgBlock = 0x95;      // program one main-flash block
constexpr uint8_t BootBlock = 0x96;      // program one boot-flash block
constexpr uint8_t EepOrAux = 0x99;       // program EEP data (0x8000) or an auxiliary block
constexpr uint8_t ReadMain = 0x9B;
constexpr uint8_t ReadBoot = 0x9C;
constexpr uint8_t ReadEepOrAux = 0x9D;
constexpr uint8_t DownloadExec = 0xAD;
// Not commands, but keys the fault switches match on.
constexpr uint8_t Identity = 0xA3;  // the identity query
constexpr uint8_t Progress = 0xFD;  // stand-alone progress packets / the run's result
}  // namespace cmd

// Parameters of cmd::Chip.
namespace chipop {
constexpr uint16_t Erase = 3;
constexpr uint16_t BlankCheck = 5;
constexpr uint16_t ReadConfig = 0x33;
constexpr uint16_t WriteConfig = 0x35;
}  // namespace chipop

constexpr uint16_t kEepParam = 0x8000;

// Status bytes the unit answers with.
namespace status {
constexpr uint8_t Ack = 6;  // success; also "blank" in blank-check results
constexpr uint8_t NotBlank = 21;
constexpr uint8_t PacketError = 0x23;  // check word mismatch
constexpr uint8_t UnknownCommand = 37;
constexpr uint8_t PacketDataError = 0x2A;  // damaged or malformed packet
constexpr uint8_t VerifyError = 49;
constexpr uint8_t ChecksumError = 52;  // settings block failed its checks
constexpr uint8_t CountLimit = 0x3C;   // stand-alone run refused: programming-count limit reached
constexpr uint8_t AddressOut = 85;     // block beyond what the unit can store
}  // namespace status

// Stand-alone progress phases.
namespace phase {
constexpr uint8_t Start = 0x10;
constexpr uint8_t BlankCheck = 0x20;
constexpr uint8_t Erase = 0x30;
constexpr uint8_t Program = 0x40;
constexpr uint8_t Eep = 0x50;
constexpr uint8_t Verify = 0x70;
constexpr uint8_t VerifyEep = 0x80;
constexpr uint8_t Config = 0xA0;
constexpr uint8_t DoneOk = 0xF0;
constexpr uint8_t DoneFail = 0xF1;
}  // namespace phase

constexpr uint8_t kProductCode = 9;
constexpr size_t kHeaderSize = 8;
constexpr size_t kParamBlockSize = 64;
constexpr size_t kBlockSize = 4096;
constexpr size_t kCfgReplyBytes = 264;  // payload of the configuration-read reply
constexpr size_t kSettingsBlockSize = 512;
constexpr size_t kSettingsEepBytes = 1024;
constexpr size_t kSettingsPayload = 2048;
// The largest packet either side handles.
constexpr size_t kMaxPacket = 8192;

constexpr uint8_t kIdentityQuery[3] = {0xA3, 0xA5, 0x35};
constexpr size_t kIdentityNameOffset = 26;

// Erased value of every memory.
constexpr uint8_t kErased = 0xFF;

}  // namespace kalmen::unitsim
