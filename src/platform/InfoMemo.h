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

// The memo's lines as the log file follows them: numbered from the start of the run, so a writer
// can tell which it has written, with the oldest dropped once nobody needs them. A shift adds
// lines without end; the window shows the latest and the log file keeps them all. Clearing the
// memo clears what the window shows, not the run's lines: the log file takes every one.
class MemoLines final : public IInfoMemo {
  public:
    MemoLines() = default;
    // A memo holding `lines`.
    explicit MemoLines(std::vector<std::string> lines) : kept_(lines.begin(), lines.end()) {}

    void AddLine(const std::string& line) override { kept_.push_back(line); }
    // The lines the window shows: those since the last clearing, as far as still held.
    std::vector<std::string> Lines() const override;
    // Clears the window: its lines stay held, under their numbers, until the log has them.
    void Clear() override { shownFrom_ = Total(); }

    // Lines added in the run, and the number of the oldest one still held.
    size_t Total() const { return first_ + kept_.size(); }
    size_t First() const { return first_; }
    // The number of the first line since the last clearing.
    size_t ShownFrom() const { return shownFrom_; }
    // Line number `k` (First() <= k < Total()).
    const std::string& Line(size_t k) const { return kept_.at(k - first_); }

    // Drops the oldest lines while more than `keep` of those since the last clearing are held,
    // and the lines from before it, but none numbered `needed` or above (lines a log file has
    // yet to take).
    void Trim(size_t keep, size_t needed);

  private:
    std::deque<std::string> kept_;
    size_t first_ = 0;
    size_t shownFrom_ = 0;
};

}  // namespace kalmen
