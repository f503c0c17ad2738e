// The unsolicited 0xFD progress packets a unit sends while it programs chips on its own: memo
// lines, the device's gauge and the OK/NG counts.
#pragma once

#include <cstdint>

#include "channels/ChannelHost.h"

namespace kalmen {

// Progress phases (packet byte 1).
namespace phase {
constexpr uint8_t Start = 0x10;
constexpr uint8_t BlankCheck = 0x20;
constexpr uint8_t Erase = 0x30;
constexpr uint8_t MainFlash = 0x40;
constexpr uint8_t EepData = 0x50;
constexpr uint8_t VerifyMain = 0x70;
constexpr uint8_t VerifyEep = 0x80;
constexpr uint8_t Config = 0xA0;
constexpr uint8_t Done = 0xF0;
constexpr uint8_t DoneAlt = 0xF1;
}  // namespace phase

constexpr uint8_t kRunSuccess = 6;

// Handles the decoded progress packet in device n's TxPkt (at least 8 bytes). A packet whose first
// eight bytes do not add up to 0 modulo 256 is dropped.
void HandleAutoProgInfo(const ChanEnv& env, int n, ChanGauge& gauge);

}  // namespace kalmen
