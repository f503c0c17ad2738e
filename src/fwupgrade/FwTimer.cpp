// The virtual clock of the utility's tests.
#include "fwupgrade/FwTimer.h"

#include <algorithm>

namespace kalmen::fwup {

class ManualClock::Timer final : public ITimer {
  public:
    Timer(ManualClock& clock, std::shared_ptr<std::vector<Timer*>> list)
        : clock_(&clock), list_(std::move(list)) {
        list_->push_back(this);
    }
    ~Timer() override { std::erase(*list_, this); }

    void Start(uint32_t intervalMs) override {
        interval_ = intervalMs ? intervalMs : 1;
        due_ = clock_->now_ + interval_;
        active_ = true;
    }
    void Stop() override { active_ = false; }
    bool Active() const override { return active_; }

    bool Due(uint64_t now) const { return active_ && due_ <= now; }
    void Fire() {
        due_ += interval_;
        if (OnTimer) OnTimer();
    }

  private:
    ManualClock* clock_;
    std::shared_ptr<std::vector<Timer*>> list_;
    uint32_t interval_ = 1;
    uint64_t due_ = 0;
    bool active_ = false;
};

ManualClock::ManualClock() : timers_(std::make_shared<std::vector<Timer*>>()) {}
ManualClock::~ManualClock() = default;

std::unique_ptr<ITimer> ManualClock::MakeTimer() {
    return std::make_unique<Timer>(*this, timers_);
}

void ManualClock::Advance(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
        ++now_;
        // A timer stopped or started by another one's tick is looked at afresh.
        for (bool fired = true; fired;) {
            fired = false;
            for (Timer* t : std::vector<Timer*>(*timers_)) {
                if (std::find(timers_->begin(), timers_->end(), t) == timers_->end()) continue;
                if (t->Due(now_)) {
                    t->Fire();
                    fired = true;
                }
            }
        }
        if (onMillisecond) onMillisecond(1);
    }
}

}  // namespace kalmen::fwup
