// The utility's packets: identity query and checks, command and program packets, and the readers
// of the unit's acknowledgements and verify reply.
#pragma once

#include <cstdint>
#include <string>

#include "fwupgrade/DefinFwUgPic.h"

namespace kalmen::fwup {

constexpr uint8_t kCmdProgramBlock = 0xB7;
constexpr uint8_t kCmdVerify = 0xBA;
constexpr size_t kCommandPacket = 10;
constexpr size_t kProgramPacket = 2058;

inline constexpr char kAppName[] = "Kalmen200Pic";
inline constexpr char kBootName[] = "Kalmen200STM8";

// Which identity a decoded identity reply carries.
enum class Identity { None, Application, Boot };

bool SendIdentQuery(FwUgState& s);
// Takes the reply to the identity query: 13 when none has arrived, else the decode result.
uint8_t ReadIdentReply(FwUgState& s);
// 0 when PacketBuf holds an identity reply with "Kalmen200STM8" at bytes 22 to 34; 15 when it is no
// identity reply or its byte 3 is 0; else non-zero.
uint8_t MatchBootName(const FwUgState& s);
// The application identity ("Kalmen200Pic" at byte 26) or the boot identity.
Identity MatchIdentity(const FwUgState& s);
// The identity text of the reply in PacketBuf: from byte 26 (the boot identity: from byte 22) to
// the end of its name field, at most 51 characters, never past the decoded reply.
std::string IdentityText(const FwUgState& s, Identity kind);
// Takes the reply to an identity query sent before: 15 when none has arrived (`received` false),
// a decode error, 95 when it names no programmer unit, else 0.
uint8_t CheckBootIdentity(FwUgState& s, bool* received = nullptr);

// Builds the 10-byte command packet in PacketBuf.
void BuildCommand(FwUgState& s, uint8_t code, uint16_t wordAddr);
bool SendCommand(FwUgState& s, uint8_t code, uint16_t wordAddr);
// Builds the 2,058-byte program packet of the block at `wordAddr` in PacketBuf; false when the
// address names no block of the carried image.
bool BuildProgramBlock(FwUgState& s, uint8_t code, uint16_t wordAddr, uint16_t blockCount);
bool SendProgramBlock(FwUgState& s, uint8_t code, uint16_t wordAddr, uint16_t blockCount);

// The readers: `received` tells whether a reply was taken off the link at all.
uint8_t ReadBlockAck(FwUgState& s, bool* received = nullptr);
uint8_t ReadVerifyReply(FwUgState& s, size_t minimum, bool* received = nullptr);

uint16_t PacketWord(const FwUgState& s, size_t at);

}  // namespace kalmen::fwup
