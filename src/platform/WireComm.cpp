// The in-memory serial port of the tests.
#include "platform/WireComm.h"

#include <algorithm>
#include <memory>

namespace kalmen {

WireComm::WireComm(IWireDevice* device) {
    SetDevice(device);
}

WireComm::~WireComm() {
    if (self_) *self_ = nullptr;
}

void WireComm::SetDevice(IWireDevice* device) {
    if (self_) *self_ = nullptr;
    self_ = std::make_shared<WireComm*>(this);
    device_ = device;
    if (!device_) return;
    std::weak_ptr<WireComm*> link = self_;
    device_->Attach([link](std::span<const uint8_t> bytes) {
        if (auto p = link.lock(); p && *p) (*p)->FromDevice(bytes.data(), bytes.size());
    });
}

void WireComm::OpenPort() {
    if (open_) return;
    if (!device_ || openRefused_) throw ECommsError("Cannot open port " + CommName);
    open_ = true;
}

void WireComm::ClosePort() {
    open_ = false;
    outbox_.clear();
    events_.clear();
}

bool WireComm::WritePortData(const uint8_t* data, size_t len) {
    if (!open_ || len == 0) return false;
    outbox_.emplace_back(data, data + len);
    return true;
}

void WireComm::FromDevice(const uint8_t* data, size_t len) {
    if (!open_) return;  // a closed port hears nothing
    for (size_t off = 0; off < len; off += kMaxChunk) {
        const size_t n = std::min(kMaxChunk, len - off);
        events_.push_back(Event{Kind::Data, std::vector<uint8_t>(data + off, data + off + n)});
    }
}

void WireComm::InjectReceiveError(uint32_t mask) {
    if (open_) events_.push_back(Event{Kind::Error, {}, mask});
}

void WireComm::InjectHangup() {
    if (open_) events_.push_back(Event{Kind::Hangup, {}});
}

size_t WireComm::Pump() {
    if (!device_) outbox_.clear();  // nothing at the far end of the line
    while (!outbox_.empty()) {
        std::vector<uint8_t> bytes = std::move(outbox_.front());
        outbox_.pop_front();
        device_->Receive(bytes);
    }
    size_t due = events_.size();
    size_t delivered = 0;
    // A handler may pump again or close the port; each event is taken off the queue first.
    while (due-- > 0 && !events_.empty() && open_) {
        Event ev = std::move(events_.front());
        events_.pop_front();
        ++delivered;
        switch (ev.kind) {
            case Kind::Data:
                if (OnReceiveData) OnReceiveData(ev.bytes.data(), ev.bytes.size());
                break;
            case Kind::Error:
                if (OnReceiveError) OnReceiveError(ev.mask);
                break;
            case Kind::Hangup:
                if (OnRequestHangup) OnRequestHangup();
                break;
        }
    }
    return delivered;
}

size_t WireComm::PumpAll(size_t maxRounds) {
    size_t total = 0;
    for (size_t r = 0; r < maxRounds && open_ && !Idle(); ++r)
        total += Pump();
    return total;
}

}  // namespace kalmen
