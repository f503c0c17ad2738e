// Whole-file reads and replace-by-rename writes.
#include "app/AppFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kalmen {

namespace {

// The file a path stands for: symbolic links are followed to their last target (which need not
// exist yet), so that a save replaces that file and leaves the links as they are.
std::string LinkTarget(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
        if (n < 0) ThrowFileError("Cannot create file", path, errno);
        if (static_cast<size_t>(n) >= target.size())
            ThrowFileError("Cannot create file", path, ENAMETOOLONG);
        target.resize(static_cast<size_t>(n));
        const size_t slash = p.rfind('/');
        if (target.front() == '/' || slash == std::string::npos) {
            p = target;
        } else {
            p.resize(slash + 1);
            p += target;
        }
    }
    ThrowFileError("Cannot create file", path, ELOOP);
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path, Edition ed) {
    return ReadRegularFile(path, kMaxLoadFileBytes, ed);
}

void WriteFileReplace(const std::string& named, const uint8_t* data, size_t size) {
    const std::string path = LinkTarget(named);
    const size_t slash = path.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    std::string tmpl = (slash == std::string::npos ? std::string() : dir) + "." +
                       ExtractFileName(path) + ".XXXXXX";
    UniqueFd fd(::mkstemp(tmpl.data()));
    if (fd.get() < 0) ThrowFileError("Cannot create file", path, errno);
    const std::string tmp = tmpl;
    auto abandon = [&](int err) {
        ::close(fd.release());
        ::unlink(tmp.c_str());
        ThrowFileError("Cannot write file", path, err);
    };
    // Keep the permissions of a file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0) abandon(errno);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd.get(), data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0) abandon(errno);
    if (::close(fd.release()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        ThrowFileError("Cannot write file", path, err);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        ThrowFileError("Cannot create file", path, err);
    }
}

std::string ExtractFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& path) {
    const std::string name = ExtractFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string UpperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string DialogFilter(const std::string& pairs) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t bar = pairs.find('|', from);
        parts.push_back(
            pairs.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    std::string out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string text = parts[i];
        // The text usually repeats the patterns in brackets; the dialog takes them from there.
        const size_t open = text.rfind('(');
        if (open != std::string::npos && text.back() == ')') text.erase(open);
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        std::string pats;
        size_t p = 0;
        const std::string& list = parts[i + 1];
        for (;;) {
            const size_t semi = list.find(';', p);
            std::string pat =
                list.substr(p, semi == std::string::npos ? std::string::npos : semi - p);
            if (pat == "*.*") pat = "*";
            if (!pat.empty()) pats += (pats.empty() ? "" : " ") + pat;
            if (semi == std::string::npos) break;
            p = semi + 1;
        }
        if (!out.empty()) out += ";;";
        out += text;
        out += " (";
        out += pats;
        out += ')';
    }
    return out;
}

}  // namespace kalmen
