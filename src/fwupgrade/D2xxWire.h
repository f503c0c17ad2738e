// D2XX backend whose devices live in the same process (a simulated unit behind IWireDevice), for
// tests that run the utility's whole sequence without a tty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fwupgrade/D2xx.h"
#include "platform/WireDevice.h"

namespace kalmen::d2xx {

class WireBackend final : public Backend {
  public:
    // `device` must outlive every link opened to it.
    void Add(const std::string& serial, IWireDevice& device);

    FT_STATUS List(std::vector<DeviceInfo>& devices) override;
    std::unique_ptr<Link> Open(const std::string& serial) override;

    // Number of links opened so far, and the line settings last applied.
    int Opens() const { return opens_; }
    uint32_t Baud() const { return baud_; }
    uint8_t StopBits() const { return stopBits_; }

  private:
    friend class WireLink;
    struct Entry {
        std::string serial;
        IWireDevice* device;
    };
    std::vector<Entry> devices_;
    int opens_ = 0;
    uint32_t baud_ = 0;
    uint8_t stopBits_ = 0;
};

}  // namespace kalmen::d2xx
