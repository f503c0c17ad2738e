// The command packets of a channel: header, chip parameter block, payloads per command and
// family, and the sending of each packet as one frame on the channel's port.
//
// Every builder works on channel n (1 to 4): it builds in device n's `TxPkt`, encodes into
// device n's `TxFrame` and hands the frame to device n's `ChanComm`. It returns the port's send
// result (false when the channel has no port).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/DefDIVo4In1.h"
#include "platform/Random.h"

namespace kalmen {

// Command codes (byte 0 of a packet; a reply echoes it).
namespace cmd {
constexpr uint8_t Settings = 0x53;
constexpr uint8_t Download = 0x55;
constexpr uint8_t Control = 0x8A;
constexpr uint8_t ChipOp = 0x93;
constexpr uint8_t P32ProgStart = 0x94;
constexpr uint8_t ProgBlock = 0x95;
constexpr uint8_t BootBlock = 0x96;
constexpr uint8_t EepBlock = 0x99;
constexpr uint8_t ReadMain = 0x9B;
constexpr uint8_t ReadBoot = 0x9C;
constexpr uint8_t ReadEep = 0x9D;
constexpr uint8_t ProgExec = 0xAD;
constexpr uint8_t Progress = 0xFD;
}  // namespace cmd

// Parameters of the 0x93 chip command.
namespace chipop {
constexpr uint16_t Erase = 3;
constexpr uint16_t BlankCheck = 5;
constexpr uint16_t ReadConfig = 0x33;
constexpr uint16_t WriteConfig = 0x35;
constexpr uint16_t EepData = 0x8000;  // parameter of the 0x99 EEP data write
}  // namespace chipop

constexpr uint8_t kProductCode = 9;
constexpr size_t kPktHeaderLen = 8;
constexpr size_t kChipParamBlockLen = 64;
constexpr size_t kDataBlockLen = 4096;  // one block of image data; parameters count KB

// Writes command, parameter, product code, `ChipFamily` and `ChipType` (bytes 0..5).
void PutPktHeader(State& s, int n, uint8_t code, uint16_t param);
// Sets the payload length N, closes the packet with its check word, encodes and sends it.
bool SendPkt(State& s, int n, uint16_t payloadLen);

// The 64-byte chip parameter block at `offset` of the channel's packet.
void FillChipParamBlock(State& s, IRandom& rnd, int n, size_t offset = kPktHeaderLen);
// `text` into the field [offset, offset + width), zero-filled; "?" for an empty text. A text
// longer than the field is cut to it.
void PutPktText(State& s, int n, std::string_view text, size_t offset, size_t width);
// W and the executive data of the family's table at `offset`; returns the field length 2W + 6,
// or 0 when the field does not fit the packet.
uint16_t AppendProgExec(std::span<uint8_t> packet, uint8_t family, uint16_t rowWords,
                        size_t offset);

// 0x93 with chipop::Erase or chipop::BlankCheck, or a block read 0x9B/0x9C/0x9D with its KB
// parameter. PIC32 packets carry the executive, a 0x9B one only while ChanBlockKB is 0.
bool SendChipCmd(State& s, IRandom& rnd, int n, uint8_t code, uint16_t param);
// 0x95: 4,096 bytes of MainImage from block * 1,024. Clears ChanP32Start.
bool SendProgBlock(State& s, IRandom& rnd, int n, uint8_t code, uint16_t block);
// 0x99/0x8000: the first EepDataCount bytes of EEPImage (at most 4,096).
bool SendEepBlock(State& s, IRandom& rnd, int n);
// Block ChanBlockKB of the auxiliary flash (0x99) or, PIC32, the boot flash (0x96).
bool SendAuxBootBlock(State& s, IRandom& rnd, int n);
// 0x93/0x35 with the family's configuration payload.
bool SendWriteConfig(State& s, IRandom& rnd, int n);
// 0x93/0x33.
bool SendReadConfig(State& s, IRandom& rnd, int n);
// 0x55: 4,096 bytes of MainImage from block * 1,024, no chip parameter block.
bool SendDownloadBlock(State& s, int n, uint8_t code, uint16_t block);
// 0x55 with parameter block + (eepBaseAddr >> 10): the auxiliary flash in MainImage.
bool SendDownloadAuxBlock(State& s, int n, uint8_t code, uint16_t block, uint32_t eepBaseAddr);
// 0x55 with parameter MainFlashKB + block: BootImage from block * 1,024.
bool SendDownloadBootBlock(State& s, int n, uint16_t block);
// 0xAD: the executive alone.
bool SendProgExec(State& s, int n);
// 0x94: chip parameter block and the executive.
bool SendP32ProgStart(State& s, IRandom& rnd, int n);
// The control packet "REST" (the Reset Programmer word); sets ChanState to op::Control first,
// so its reply is ignored.
bool SendCtrlCmd(State& s, IRandom& rnd, int n, uint8_t code = cmd::Control);

}  // namespace kalmen
