// Keeps files under one folder in step with what a unit holds, so end-to-end checks can read
// the chip's memories and the last download after every operation.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kalmen::unitsim {

class Recorder {
  public:
    // Files go under `folder` (created when missing).
    explicit Recorder(std::string folder);

    const std::string& Folder() const { return folder_; }

    // The file `rel` holds `whole`; of it only [offset, offset + length) changed. A file that
    // is missing or of another size is written whole, else only the changed part.
    void Put(const std::string& rel, std::span<const uint8_t> whole, size_t offset, size_t length);
    void PutAll(const std::string& rel, std::span<const uint8_t> whole) {
        Put(rel, whole, 0, whole.size());
    }
    void PutText(const std::string& rel, const std::string& text);
    void Remove(const std::string& rel);

  private:
    std::string folder_;
};

}  // namespace kalmen::unitsim
