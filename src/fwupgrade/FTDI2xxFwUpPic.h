// The utility's link: device listing, opening a unit by serial number, SLIP-framed sending and
// taking received frames off the link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fwupgrade/DefinFwUgPic.h"

namespace kalmen::fwup {

// Result codes of the link and the sequence.
constexpr uint8_t kResOk = 0;
constexpr uint8_t kResNoResult = 3;
constexpr uint8_t kResOpen = 5;
constexpr uint8_t kResSetup = 7;
constexpr uint8_t kResPurge = 9;
constexpr uint8_t kResState = 11;
constexpr uint8_t kResNoIdent = 13;
constexpr uint8_t kResNoReply = 15;
constexpr uint8_t kResCheckWord = 35;
constexpr uint8_t kResShort = 37;
constexpr uint8_t kResFormat = 39;
constexpr uint8_t kResZeroLength = 43;
constexpr uint8_t kResSumMismatch = 77;
constexpr uint8_t kResIdentMismatch = 95;

// Write time-out of the link: any frame of this utility (at most 4,122 bytes, 45 ms on the wire)
// leaves well inside it, and a stalled link gives up instead of holding the window.
constexpr uint32_t kWriteTimeoutMs = 500;

inline constexpr char kNoDeviceText[] = "无可用的USB设备";

// The device combo box as the link fills it: sorted items and the text it shows.
struct DeviceList {
    std::vector<std::string> items;
    std::string text;
};

void ListFtdiDevices(DeviceList& combo);
uint8_t ListAndOpenDevice(FwUgState& s, DeviceList& combo);
uint8_t OpenLink(FwUgState& s, const std::string& serial);
void CloseLink(FwUgState& s);
// Frames packet[0..n) with four filler bytes and writes it; true when every byte was written.
bool SendSlipFrame(FwUgState& s, const uint8_t* packet, size_t n);
// When at least `minimum` received bytes are there (kept ones included), takes what is waiting
// and moves the first complete frame, with any noise before it, into RxFrame; returns its length,
// or 0 while no complete frame has arrived. Bytes behind the frame stay for the next read.
size_t ReadAvailable(FwUgState& s, size_t minimum);
// Decodes the first frame of raw[0..len) into PacketBuf and sets PacketLen. Returns 0, 37 (no
// frame start) or 39 (bad escape).
uint8_t DecodeSlipReply(FwUgState& s, const uint8_t* raw, size_t len);

}  // namespace kalmen::fwup
