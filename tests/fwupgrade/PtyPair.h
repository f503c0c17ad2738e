// A pty pair for tests: the master stands for a unit, the slave path is what the utility opens.
#pragma once

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace kalmen::fwup::test {

class PtyPair {
  public:
    PtyPair() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        path = ptsname(master);
        // Holding the slave open keeps the master from seeing a hang-up when the utility closes
        // its side; raw mode keeps the line from echoing or translating bytes.
        slave = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(slave, &t);
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return master >= 0 && slave >= 0; }
    // What has arrived at the master so far.
    std::vector<uint8_t> Drain() {
        std::vector<uint8_t> out;
        uint8_t buf[4096];
        for (;;) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) return out;
            out.insert(out.end(), buf, buf + n);
        }
    }
    bool Write(const uint8_t* data, size_t len) {
        size_t done = 0;
        while (done < len) {
            const ssize_t n = ::write(master, data + done, len - done);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    int master = -1;
    int slave = -1;
    std::string path;
};

}  // namespace kalmen::fwup::test
