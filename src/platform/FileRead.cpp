// Whole reads of regular files of a bounded size.
#include "platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

TextId KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return TextId::FileKindFifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return TextId::FileKindDevice;
    if (S_ISDIR(mode)) return TextId::FileKindFolder;
    if (S_ISSOCK(mode)) return TextId::FileKindSocket;
    return TextId::FileKindSpecial;
}

[[noreturn]] void RefuseKind(const std::string& path, mode_t mode, Edition ed) {
    throw EFileRefused(
        Format(EditionText(TextId::FileNotRegular, ed), path, EditionText(KindOf(mode), ed)));
}

[[noreturn]] void RefuseSize(const std::string& path, uint64_t size, uint64_t limit, Edition ed) {
    throw EFileRefused(Format(EditionText(TextId::FileTooLarge, ed), path,
                              static_cast<unsigned long long>(size),
                              static_cast<unsigned long long>(limit)));
}

}  // namespace

void ThrowFileError(const char* what, const std::string& path, int err) {
    throw EFileError(Format("%s \"%s\". %s", what, path, std::strerror(err)));
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<uint8_t> ReadRegularFile(const std::string& path, uint64_t limit, Edition ed) {
    // A device is refused by its name first: opening some (a serial port) already acts on them.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) RefuseKind(path, st.st_mode, ed);
    // Non-blocking, so a FIFO put in the file's place meanwhile cannot hold up the open; what
    // the descriptor is decides.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) ThrowFileError("Cannot open file", path, errno);
    if (::fstat(fd.get(), &st) != 0) ThrowFileError("Cannot read file", path, errno);
    if (!S_ISREG(st.st_mode)) RefuseKind(path, st.st_mode, ed);
    const auto size = static_cast<uint64_t>(st.st_size);
    if (size > limit) RefuseSize(path, size, limit, ed);

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(size));
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError("Cannot read file", path, errno);
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
        // A file that grows while it is read is held to the same limit.
        if (out.size() > limit) RefuseSize(path, out.size(), limit, ed);
    }
    return out;
}

}  // namespace kalmen
