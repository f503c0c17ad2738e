// Time of day and date texts, and the clock they are read from (tests fix it).
#pragma once

#include <chrono>
#include <string>

namespace kalmen {

using WallTime = std::chrono::system_clock::time_point;

class IClock {
  public:
    virtual ~IClock() = default;
    virtual WallTime Now() const = 0;
};

class SystemClock final : public IClock {
  public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until told to move.
class FixedClock final : public IClock {
  public:
    explicit FixedClock(WallTime t) : t_(t) {}
    WallTime Now() const override { return t_; }
    void Set(WallTime t) { t_ = t; }
    void Advance(std::chrono::milliseconds d) { t_ += d; }

  private:
    WallTime t_;
};

// Builds a local wall time from its parts (for tests and fixtures).
WallTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

std::string TimeText(WallTime t);       // "HH:mm:ss", local time
std::string DateText(WallTime t);       // "yyyy-MM-dd", local time
std::string DateTimeStamp(WallTime t);  // "yyyyMMdd_HHmmss", for file names

}  // namespace kalmen
