// Record files of a unit.
#include "unitsim/Recorder.h"

#include <filesystem>
#include <fstream>

namespace kalmen::unitsim {

namespace fs = std::filesystem;

Recorder::Recorder(std::string folder) : folder_(std::move(folder)) {}

void Recorder::Put(const std::string& rel, std::span<const uint8_t> whole, size_t offset,
                   size_t length) {
    const fs::path path = fs::path(folder_) / rel;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const auto size = fs::file_size(path, ec);
    if (ec || size != whole.size() || offset > whole.size()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(whole.data()),
                  static_cast<std::streamsize>(whole.size()));
        return;
    }
    if (length > whole.size() - offset) length = whole.size() - offset;
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(reinterpret_cast<const char*>(whole.data() + offset),
              static_cast<std::streamsize>(length));
}

void Recorder::PutText(const std::string& rel, const std::string& text) {
    const fs::path path = fs::path(folder_) / rel;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void Recorder::Remove(const std::string& rel) {
    std::error_code ec;
    fs::remove(fs::path(folder_) / rel, ec);
}

}  // namespace kalmen::unitsim
