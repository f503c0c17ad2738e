// The message memo that is the application's log: time-stamped lines and lines added as they
// stand. The main window shows it; GUI-free code and tests use the in-memory one.
#pragma once

#include <string>
#include <vector>

#include "platform/Clock.h"

namespace kalmen {

class IInfoMemo {
  public:
    virtual ~IInfoMemo() = default;
    // Adds a line as it stands.
    virtual void AddLine(const std::string& line) = 0;
    virtual std::vector<std::string> Lines() const = 0;
    virtual void Clear() = 0;
};

// "> " + time of day + " " + text, the shape of every time-stamped memo line.
std::string InfoLineText(const IClock& clock, const std::string& text);

// Adds "> HH:mm:ss text".
inline void AddInfoLine(IInfoMemo& memo, const IClock& clock, const std::string& text) {
    memo.AddLine(InfoLineText(clock, text));
}

class MemoryInfoMemo final : public IInfoMemo {
  public:
    void AddLine(const std::string& line) override { lines_.push_back(line); }
    std::vector<std::string> Lines() const override { return lines_; }
    void Clear() override { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace kalmen
