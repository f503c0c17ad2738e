// Reading a file the operator named, whole, without letting what the file is decide how long that
// takes or how much memory it fills: only a regular file up to a size limit is read; a FIFO, a
// device, a folder or a larger file is refused before a byte of it is read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Edition.h"

namespace kalmen {

// A file could not be opened, read or written. The command boundary shows its text in the
// application's default error box.
class EFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file refused unread: not a regular file, or larger than its limit. The text names the file
// and why, in the edition asked for.
class EFileRefused : public EFileError {
  public:
    using EFileError::EFileError;
};

// Raises EFileError: `what` ("Cannot open file"), the path in quotes, and the system's text for
// `err`.
[[noreturn]] void ThrowFileError(const char* what, const std::string& path, int err);

// An open file descriptor, closed when it goes.
class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor over; it is no longer closed here.
    int release() {
        const int f = fd_;
        fd_ = -1;
        return f;
    }

  private:
    int fd_;
};

// The bytes of the regular file `path`, which may hold at most `limit` bytes. Throws
// EFileRefused (text in edition `ed`) for anything else, EFileError when it cannot be opened or
// read.
std::vector<uint8_t> ReadRegularFile(const std::string& path, uint64_t limit, Edition ed);

}  // namespace kalmen
