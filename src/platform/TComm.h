// The serial-port component each channel talks through: open, close, queued send, and the
// receive, receive-error and hang-up events, delivered on the GUI thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace kalmen {

// Raised by OpenPort when the port cannot be opened.
class ECommsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TComm {
  public:
    virtual ~TComm() = default;

    // The port's device path ("/dev/ttyUSB0", a pty link of the simulated unit, ...).
    std::string CommName;

    virtual void OpenPort() = 0;  // throws ECommsError
    virtual void ClosePort() = 0;
    // Copies the bytes and queues them for sending; returns at once.
    virtual bool WritePortData(const uint8_t* data, size_t len) = 0;
    // Non-zero while the port is open.
    virtual intptr_t PortHandle() const = 0;

    std::function<void(const uint8_t* data, size_t len)> OnReceiveData;
    std::function<void(uint32_t eventMask)> OnReceiveError;
    std::function<void()> OnRequestHangup;
};

}  // namespace kalmen
