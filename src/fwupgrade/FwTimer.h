// Timers of the utility's windows, behind an interface: Qt timers in the windows, a virtual clock
// in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kalmen::fwup {

class ITimer {
  public:
    virtual ~ITimer() = default;
    // Fires every `intervalMs` from now on; restarts the period when already running.
    virtual void Start(uint32_t intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    std::function<void()> OnTimer;
};

// Virtual time for tests: timers fire only while Advance runs, in the order they fall due.
class ManualClock {
  public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    std::unique_ptr<ITimer> MakeTimer();
    // Lets `ms` milliseconds pass, one at a time; `onMillisecond` runs after each.
    void Advance(uint32_t ms);
    uint64_t Now() const { return now_; }
    std::function<void(uint32_t)> onMillisecond;

  private:
    class Timer;
    friend class Timer;
    uint64_t now_ = 0;
    std::shared_ptr<std::vector<Timer*>> timers_;
};

}  // namespace kalmen::fwup
