// The message memo that is the application's log: time-stamped lines and lines added as they
// stand. The main window shows it; GUI-free code and tests use the in-memory ones.
#pragma once

#include <cstdint>
#include <deque>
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

// The memo's lines as the log file follows them: numbered from the last clearing, so a writer
// can tell which it has written, with the oldest dropped once nobody needs them. A shift adds
// lines without end; the window shows the latest and the log file keeps them all.
class MemoLines final : public IInfoMemo {
  public:
    MemoLines() = default;
    // A memo holding `lines`, cleared `generation` times.
    MemoLines(std::vector<std::string> lines, uint64_t generation)
        : kept_(lines.begin(), lines.end()), generation_(generation) {}

    void AddLine(const std::string& line) override { kept_.push_back(line); }
    // The lines still held.
    std::vector<std::string> Lines() const override { return {kept_.begin(), kept_.end()}; }
    void Clear() override;

    // Lines added since the last clearing, and the number of the oldest one still held.
    size_t Total() const { return first_ + kept_.size(); }
    size_t First() const { return first_; }
    // Line number `k` (First() <= k < Total()).
    const std::string& Line(size_t k) const { return kept_.at(k - first_); }
    // Grows with every clearing.
    uint64_t Generation() const { return generation_; }

    // Drops the oldest lines while more than `keep` are held, but none numbered `needed` or
    // above (lines a log file has yet to take).
    void Trim(size_t keep, size_t needed);

  private:
    std::deque<std::string> kept_;
    size_t first_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace kalmen
