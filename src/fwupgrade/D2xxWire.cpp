// In-process D2XX devices: what the host writes goes to the device at once, what the device
// sends waits in the link until fetched.
#include "fwupgrade/D2xxWire.h"

#include <memory>

namespace kalmen::d2xx {

class WireLink final : public Link {
  public:
    WireLink(WireBackend& owner, IWireDevice& dev)
        : owner_(owner), dev_(dev), pending_(std::make_shared<std::vector<uint8_t>>()) {
        dev_.Attach([p = pending_](std::span<const uint8_t> bytes) {
            p->insert(p->end(), bytes.begin(), bytes.end());
        });
    }
    ~WireLink() override {
        dev_.Attach([](std::span<const uint8_t>) {});
    }

    bool SetLine(uint32_t baud, uint8_t, uint8_t, uint8_t stopBits) override {
        owner_.baud_ = baud;
        owner_.stopBits_ = stopBits;
        return true;
    }
    bool Fetch(std::vector<uint8_t>& into) override {
        into.insert(into.end(), pending_->begin(), pending_->end());
        pending_->clear();
        return true;
    }
    size_t Write(const uint8_t* data, size_t len, uint32_t) override {
        dev_.Receive({data, len});
        return len;
    }
    void Purge(bool rx, bool) override {
        if (rx) pending_->clear();
    }
    bool ModemLine(uint32_t) override { return true; }

  private:
    WireBackend& owner_;
    IWireDevice& dev_;
    std::shared_ptr<std::vector<uint8_t>> pending_;
};

void WireBackend::Add(const std::string& serial, IWireDevice& device) {
    devices_.push_back({serial, &device});
}

FT_STATUS WireBackend::List(std::vector<DeviceInfo>& devices) {
    for (const auto& e : devices_)
        devices.push_back({5, 0x04036001, e.serial, "in-process unit"});
    return FT_OK;
}

std::unique_ptr<Link> WireBackend::Open(const std::string& serial) {
    for (const auto& e : devices_) {
        if (e.serial != serial) continue;
        ++opens_;
        return std::make_unique<WireLink>(*this, *e.device);
    }
    return nullptr;
}

}  // namespace kalmen::d2xx
