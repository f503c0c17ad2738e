// File access of the file commands: whole-file reads, replace-by-rename writes, and the error
// that a failed open, read or write raises up to the command boundary.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalmen {

// A file could not be opened, read or written. The command boundary shows its text in the
// application's default error box.
class EFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using FileBytes = std::vector<uint8_t>;

// The first `limit` bytes of the file (all of it by default). Throws EFileError.
FileBytes ReadFileBytes(const std::string& path, size_t limit = SIZE_MAX);

// Creates or replaces `path` with `data`. The bytes go to a temporary file in the same folder
// that is renamed over the target once complete, so a failed write leaves the old file as it
// was. A path that is a symbolic link writes the file the link points to (through any further
// links), and the link stays. Throws EFileError.
void WriteFileReplace(const std::string& path, const uint8_t* data, size_t size);
inline void WriteFileReplace(const std::string& path, const FileBytes& data) {
    WriteFileReplace(path, data.data(), data.size());
}

// The name after the last folder separator.
std::string ExtractFileName(const std::string& path);
// The extension of the file name with its dot (".hex"), or empty.
std::string ExtractFileExt(const std::string& path);
std::string UpperCase(std::string s);

// A dialog filter in the "Text|pattern;pattern|..." form turned into the dialog interface's form
// "Text (pattern pattern);;...": "*.*" means every file, as it does where the filters were
// written.
std::string DialogFilter(const std::string& pairs);

}  // namespace kalmen
