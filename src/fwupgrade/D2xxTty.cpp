// D2XX backend for simulated units: each serial number named in KALMEN_FTDI_SIM is a tty (the pty
// of a simulated unit), listed while its path exists.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "fwupgrade/D2xx.h"

namespace kalmen::d2xx {

namespace {

constexpr uint32_t kDeviceType232R = 5;
constexpr uint32_t kFtdiVidPid = 0x04036001;

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

speed_t SpeedOf(uint32_t baud) {
    switch (baud) {
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
        case 460800:
            return B460800;
        case 921600:
            return B921600;
        case 1000000:
            return B1000000;
        case 2000000:
            return B2000000;
        case 3000000:
            return B3000000;
        default:
            return 0;
    }
}

class TtyLink final : public Link {
  public:
    explicit TtyLink(int fd) : fd_(fd) {}
    ~TtyLink() override { ::close(fd_); }

    bool SetLine(uint32_t baud, uint8_t bits, uint8_t parity, uint8_t stopBits) override {
        const speed_t speed = SpeedOf(baud);
        if (speed == 0 || (bits != 7 && bits != 8) || parity > 2) return false;
        termios t{};
        if (tcgetattr(fd_, &t) != 0) return false;
        cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
        t.c_cflag |= bits == 7 ? CS7 : CS8;
        if (stopBits == TWOSTOPBITS) t.c_cflag |= CSTOPB;
        if (parity != NOPARITY) t.c_cflag |= PARENB | (parity == 1 ? PARODD : 0);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
        return tcsetattr(fd_, TCSANOW, &t) == 0;
    }

    bool Fetch(std::vector<uint8_t>& into) override {
        uint8_t buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                into.insert(into.end(), buf, buf + n);
                continue;
            }
            // A raw tty with no minimum returns 0 when nothing is waiting; an error such as EIO
            // means the far end is gone.
            if (n == 0) return true;
            if (errno == EINTR) continue;
            return errno == EAGAIN;
        }
    }

    size_t Write(const uint8_t* data, size_t len, uint32_t timeoutMs) override {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        size_t done = 0;
        while (done < len) {
            const ssize_t n = ::write(fd_, data + done, len - done);
            if (n > 0) {
                done += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN) break;
            int wait = -1;
            if (timeoutMs) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0) break;
                wait = static_cast<int>(left.count());
            }
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, wait) <= 0) break;
        }
        return done;
    }

    void Purge(bool rx, bool tx) override {
        tcflush(fd_, rx && tx ? TCIOFLUSH : rx ? TCIFLUSH : TCOFLUSH);
    }

    bool ModemLine(uint32_t function) override {
        int bit = 0;
        unsigned long req = 0;
        switch (function) {
            case SETRTS:
                bit = TIOCM_RTS, req = TIOCMBIS;
                break;
            case CLRRTS:
                bit = TIOCM_RTS, req = TIOCMBIC;
                break;
            case SETDTR:
                bit = TIOCM_DTR, req = TIOCMBIS;
                break;
            case CLRDTR:
                bit = TIOCM_DTR, req = TIOCMBIC;
                break;
            default:
                return false;
        }
        // A pty has no modem lines; that is not an error of the link.
        return ::ioctl(fd_, req, &bit) == 0 || errno == ENOTTY || errno == EINVAL;
    }

  private:
    int fd_;
};

class TtyBackend final : public Backend {
  public:
    explicit TtyBackend(std::vector<std::pair<std::string, std::string>> map)
        : map_(std::move(map)) {}

    FT_STATUS List(std::vector<DeviceInfo>& devices) override {
        for (const auto& [serial, path] : map_) {
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0) continue;
            devices.push_back({kDeviceType232R, kFtdiVidPid, serial, path});
        }
        return FT_OK;
    }

    std::unique_ptr<Link> Open(const std::string& serial) override {
        for (const auto& [s, path] : map_) {
            if (s != serial) continue;
            const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return nullptr;
            if (!isatty(fd)) {
                ::close(fd);
                return nullptr;
            }
            return std::make_unique<TtyLink>(fd);
        }
        return nullptr;
    }

  private:
    std::vector<std::pair<std::string, std::string>> map_;
};

}  // namespace

std::unique_ptr<Backend> MakeTtyBackend(const std::string& map) {
    std::vector<std::pair<std::string, std::string>> entries;
    size_t start = 0;
    while (start <= map.size()) {
        size_t end = map.find(',', start);
        if (end == std::string::npos) end = map.size();
        const std::string entry = map.substr(start, end - start);
        const auto eq = entry.find('=');
        if (eq != std::string::npos) {
            std::string serial = Trim(entry.substr(0, eq));
            std::string path = Trim(entry.substr(eq + 1));
            if (!serial.empty() && !path.empty()) entries.emplace_back(serial, path);
        }
        start = end + 1;
    }
    return std::make_unique<TtyBackend>(std::move(entries));
}

}  // namespace kalmen::d2xx
