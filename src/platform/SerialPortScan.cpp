// FTDI port listing through sysfs.
#include "platform/SerialPortScan.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace kalmen {

namespace fs = std::filesystem;

SysfsPortScanner::SysfsPortScanner(std::string sysfsRoot, std::string devDir)
    : sysfsRoot_(std::move(sysfsRoot)), devDir_(std::move(devDir)) {}

std::vector<std::string> SysfsPortScanner::FtdiPorts() {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path ttyDir = fs::path(sysfsRoot_) / "class" / "tty";
    for (fs::directory_iterator it(ttyDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code lec;
        const fs::path driver = fs::read_symlink(it->path() / "device" / "driver", lec);
        if (!lec && driver.filename() == "ftdi_sio") names.push_back(name);
    }
    std::sort(names.begin(), names.end(), PortNameLess);
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& n : names)
        paths.push_back((fs::path(devDir_) / n).string());
    return paths;
}

bool SysfsPortScanner::TestOpen(const std::string& path) {
    // A port that another program opened through a serial-port layer is marked exclusive, so
    // this open fails for it.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool PortNameLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i]));
        const bool db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie])))
                ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je])))
                ++je;
            // Compare the runs as numbers without converting: strip leading zeros, then length.
            size_t is = i, js = j;
            while (is + 1 < ie && a[is] == '0')
                ++is;
            while (js + 1 < je && b[js] == '0')
                ++js;
            if (ie - is != je - js) return ie - is < je - js;
            const int c = a.compare(is, ie - is, b, js, je - js);
            if (c != 0) return c < 0;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;
}

}  // namespace kalmen
