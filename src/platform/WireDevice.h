// A device at the far end of an in-memory serial line: the simulated programmer unit in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace kalmen {

class IWireDevice {
  public:
    using Sink = std::function<void(std::span<const uint8_t> bytes)>;
    virtual ~IWireDevice() = default;
    // Where the device's bytes to the host go; set before the first Receive.
    virtual void Attach(Sink toHost) = 0;
    // Bytes the host wrote to the line.
    virtual void Receive(std::span<const uint8_t> bytes) = 0;
    // Virtual time passes: delayed replies and timed behaviour happen here.
    virtual void Advance(uint32_t milliseconds) = 0;
};

}  // namespace kalmen
