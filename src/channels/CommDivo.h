// Link routines of a channel: the check of a command reply, the identity query and the check of
// its reply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/DefDIVo4In1.h"

namespace kalmen {

// The name every programmer unit's identity reply begins with.
constexpr const char* kDeviceModelName = "Kalmen200Pic";
// Where the device name starts in an identity reply.
constexpr size_t kIdentNameOffset = 26;

// Status codes of the link checks.
constexpr uint8_t kStatusPacketError = 0x23;  // check word mismatch
constexpr int kIdentNotIdentity = 15;

// Checks the decoded reply of length L in device n's TxPkt: 0x23 when its check word does not
// match, else its status byte (byte 8) when it carries a one-byte payload, else 0.
uint8_t CheckRxPkt(State& s, int n, uint16_t decodedLen);

// Checks a decoded identity reply (only its decoded bytes) against the expected name in `name`.
// 0 when the received name begins with it, and `name` then holds the whole received name (up to
// the first control or non-ASCII byte, or the end of the reply); 15 when the packet is not an
// identity reply or its name is empty; else non-zero.
int CheckDevIdentity(std::span<const uint8_t> packet, std::string& name,
                     size_t nameOffset = kIdentNameOffset);

// Sends the identity query C0 A3 A5 35 C0 FF FF FF on channel n (built in device n's TxFrame).
bool SendIdentQuery(State& s, int n);

}  // namespace kalmen
