// The programmer unit in boot mode: answers the upgrade utility's identity query, takes the
// firmware block by block and reports the check sums of what it holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/WireDevice.h"
#include "unitsim/boot/BootFirmware.h"
#include "unitsim/faults/WireFaults.h"

namespace kalmen::unitsim {

// Status codes the unit answers with.
constexpr uint8_t kBootOk = 0;
constexpr uint8_t kBootBadCheckWord = 35;
constexpr uint8_t kBootBadCommand = 41;
constexpr uint8_t kBootBadLength = 43;
constexpr uint8_t kBootWriteFailed = 73;

class BootUnit final : public IWireDevice {
  public:
    // The unit's fault switches, matched on the command code (the identity query counts as
    // 0xA3) and the word address of bytes 1-2; `delayMs` has no effect in boot mode, which
    // answers at once.
    struct Faults : FaultSet {
        bool wrongIdentity = false;  // answers the identity query as another model
    };

    BootUnit();

    Faults faults;

    void Attach(Sink toHost) override;
    void Receive(std::span<const uint8_t> bytes) override;
    // The boot mode has no timed behaviour: every reply leaves as soon as its packet is complete.
    void Advance(uint32_t milliseconds) override;

    // The program bytes the unit holds (erased, 0xFF, until blocks arrive).
    const std::vector<uint8_t>& Program() const { return program_; }
    // The sums recorded when the last block of an upgrade was stored.
    FwSums RecordedSums() const { return recorded_; }
    // Block indices of the program packets received, in order (refused ones included).
    const std::vector<int>& BlocksReceived() const { return blocks_; }
    // Number of identity queries and verify commands received.
    int IdentityQueries() const { return identQueries_; }
    int VerifyCommands() const { return verifyCommands_; }
    // After a hang-up the unit is gone: it reads and sends nothing more.
    bool HungUp() const { return hungUp_; }

  private:
    void HandlePacket(std::span<const uint8_t> p);
    void HandleProgram(std::span<const uint8_t> p);
    void HandleVerify(std::span<const uint8_t> p);
    void ReplyIdentity();
    void ReplyStatus(std::span<const uint8_t> cmd, uint8_t status, size_t minLen);
    void Send(std::vector<uint8_t> packet, bool withCheckWord, uint8_t cmd, uint16_t param);

    Sink toHost_;
    std::vector<uint8_t> rx_;
    bool inFrame_ = false;
    bool escape_ = false;
    bool overrun_ = false;
    std::vector<uint8_t> program_;
    FwSums recorded_;
    std::vector<int> blocks_;
    int identQueries_ = 0;
    int verifyCommands_ = 0;
    uint32_t packets_ = 0;
    bool hungUp_ = false;
    std::minstd_rand noise_{12345};
};

}  // namespace kalmen::unitsim
