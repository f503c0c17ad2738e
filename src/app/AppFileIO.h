// File access of the file commands: whole-file reads, replace-by-rename writes, and the error
// that a failed open, read or write raises up to the command boundary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DefDIVo4In1.h"
#include "platform/FileRead.h"

namespace kalmen {

using FileBytes = std::vector<uint8_t>;

// The largest file a load reads (object, EEP, boot-flash and project files). The largest image
// of any part is MainImage: as Intel HEX with 16 data bytes a record its text is about 2.8 times
// its bytes, as S-records 3 times, with records of 4 data bytes about 6 times. Eight times
// leaves room for such files and their comment lines, and refuses at once a file too large
// to be meant for any chip, before it fills the memory.
constexpr uint64_t kMaxLoadFileBytes = 8 * uint64_t{kMainImageSize};

// A file a load reads: a regular file of at most kMaxLoadFileBytes, read whole. Throws
// EFileRefused (its text in edition `ed`) for anything else, EFileError when it cannot be
// opened or read.
FileBytes ReadFileBytes(const std::string& path, Edition ed = Edition::English);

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
