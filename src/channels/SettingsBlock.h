// The 512-byte settings block (stored by a download and in project files) and the masked
// settings packet 0x53 that opens a download.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "channels/link/MaskKeys.h"
#include "core/DefDIVo4In1.h"
#include "platform/EditionTexts.h"
#include "platform/Random.h"

namespace kalmen {

constexpr size_t kSettingsBlockLen = 512;
constexpr size_t kSettingsBlockOffset = 8;      // where the block lies in the packet buffer
constexpr uint16_t kSettingsPayloadLen = 2048;  // two copies of the block and 1,024 EEP bytes
constexpr size_t kSettingsEepLen = 1024;

// Writes the settings block into device n's TxPkt from byte 8 (channel 1 for the project writer,
// which takes its bytes from there). Block bytes 140..143 keep what the buffer held. With
// `forDevice` the serial number and step are device n's own in its gang (a download), else the
// settings as they stand (a project).
void BuildSettingsBlock(State& s, IRandom& rnd, int n = 1, bool forDevice = false);

// Builds and sends the 0x53 packet on channel n: header with the random `param`, the block
// twice and EEPImage bytes 0..1,023, all masked with the bytes derived from `param` and `keys`.
bool SendSettingsBlock(State& s, IRandom& rnd, int n, uint8_t code, uint16_t param,
                       MaskKeys keys = CurrentMaskKeys());

// The memo line that tells which EEP data a download leaves out: the packet carries the first
// 1,024 bytes, and a part with more (dsPIC30F, PIC32MK: 4 KB) would run stand-alone without the
// rest. Nothing when every byte beyond is erased.
std::optional<std::string> EepBeyondDownload(const State& s, Edition ed);

}  // namespace kalmen
