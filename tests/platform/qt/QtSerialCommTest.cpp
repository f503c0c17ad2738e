// The QSerialPort backend on a real pty pair.
#include "platform/qt/QtSerialComm.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "QtTestApp.h"

namespace kalmen {
namespace {

using Bytes = std::vector<uint8_t>;

using test::App;

// Runs the event loop until `done` holds; bounded so a fault fails instead of hanging.
bool SpinUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000; ++i) {
        if (done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ::poll(nullptr, 0, 1);
    }
    return done();
}

class Pty {
  public:
    Pty() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
            path_ = name;
            ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
            // Raw master side: no echo or line editing between the two ends.
            termios t{};
            ::tcgetattr(slave_, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(slave_, TCSANOW, &t);
            ::close(slave_);  // the port under test opens its own descriptor
            slave_ = -1;
        }
    }
    ~Pty() { CloseMaster(); }
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    void Write(const Bytes& b) {
        ASSERT_EQ(::write(master_, b.data(), b.size()), ssize_t(b.size()));
    }
    // What the port sent, once `count` bytes arrived or the wait gave up; the event loop runs
    // meanwhile, since the port writes from it.
    Bytes ReadSent(size_t count) {
        Bytes out;
        SpinUntil([&] {
            uint8_t buf[4096];
            ssize_t n;
            while ((n = ::read(master_, buf, sizeof buf)) > 0)
                out.insert(out.end(), buf, buf + n);
            return out.size() >= count;
        });
        return out;
    }
    void CloseMaster() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

  private:
    int master_ = -1, slave_ = -1;
    std::string path_;
};

TEST(QtSerialComm, WorksOnAPty) {
    App();
    Pty pty;
    ASSERT_TRUE(pty.ok());
    QtSerialComm port;
    Bytes received;
    std::vector<size_t> chunks;
    int hangups = 0, errors = 0;
    port.OnReceiveData = [&](const uint8_t* p, size_t n) {
        received.insert(received.end(), p, p + n);
        chunks.push_back(n);
    };
    port.OnRequestHangup = [&] {
        ++hangups;
        port.ClosePort();
    };
    port.OnReceiveError = [&](uint32_t) { ++errors; };
    // Opened through a link, as the simulated units are listed.
    const std::string link =
        (std::filesystem::temp_directory_path() / ("kalmen_unit_" + std::to_string(::getpid())))
            .string();
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink(pty.path().c_str(), link.c_str()), 0);
    port.CommName = link;
    EXPECT_EQ(port.PortHandle(), 0);
    port.OpenPort();  // DTR/RTS refused by the pty must not fail the open
    ASSERT_NE(port.PortHandle(), 0);

    // The line settings as the kernel holds them.
    termios t{};
    ASSERT_EQ(::tcgetattr(static_cast<int>(port.PortHandle()), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), speed_t(B1000000));
    EXPECT_EQ(::cfgetispeed(&t), speed_t(B1000000));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & PARENB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));

    // Exclusive, whatever name the second opener uses; the message names the port.
    QtSerialComm second;
    second.CommName = pty.path();
    try {
        second.OpenPort();
        ADD_FAILURE() << "second open succeeded";
    } catch (const ECommsError& e) {
        EXPECT_NE(std::string(e.what()).find(pty.path()), std::string::npos);
    }

    // Writes are queued and reach the far end through the event loop.
    Bytes frame(3000);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<uint8_t>(i * 31);
    EXPECT_TRUE(port.WritePortData(frame.data(), frame.size()));
    EXPECT_EQ(pty.ReadSent(frame.size()), frame);

    // Received bytes arrive as events of at most 2,048 bytes.
    Bytes reply(5000);
    for (size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<uint8_t>(i * 7 + 3);
    pty.Write(reply);
    EXPECT_TRUE(SpinUntil([&] { return received.size() >= reply.size(); }));
    EXPECT_EQ(received, reply);
    for (size_t n : chunks)
        EXPECT_LE(n, QtSerialComm::kMaxChunk);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(hangups, 0);

    // The unit goes away: the port reports a hang-up.
    pty.CloseMaster();
    EXPECT_TRUE(SpinUntil([&] { return hangups > 0; }));
    EXPECT_EQ(port.PortHandle(), 0);
    ::unlink(link.c_str());
}

// The unit answers a request and goes away at once. Its line is hung up before the port reads
// from it again, so that read finds no data and QSerialPort takes the reason from whatever errno
// the program left behind: the hang-up must be seen whichever it was.
TEST(QtSerialComm, AUnitLostRightAfterAnsweringIsAHangup) {
    App();
    for (const int staleErrno : {0, ENOTTY, EINVAL, EINTR, EAGAIN, EIO}) {
        SCOPED_TRACE("errno " + std::to_string(staleErrno));
        Pty pty;
        ASSERT_TRUE(pty.ok());
        QtSerialComm port;
        Bytes received;
        int hangups = 0, errors = 0;
        port.OnReceiveData = [&](const uint8_t* p, size_t n) {
            received.insert(received.end(), p, p + n);
        };
        port.OnRequestHangup = [&] {
            ++hangups;
            port.ClosePort();
        };
        port.OnReceiveError = [&](uint32_t) { ++errors; };
        port.CommName = pty.path();
        port.OpenPort();
        ASSERT_NE(port.PortHandle(), 0);

        const Bytes request = {0xC0, 0x01, 0x02, 0xC0};
        ASSERT_TRUE(port.WritePortData(request.data(), request.size()));
        ASSERT_EQ(pty.ReadSent(request.size()), request);
        const Bytes reply = {0xC0, 0x81, 0x00, 0xC0};
        pty.Write(reply);
        ASSERT_TRUE(SpinUntil([&] { return received.size() >= reply.size(); }));
        pty.CloseMaster();

        errno = staleErrno;
        EXPECT_TRUE(SpinUntil([&] { return hangups > 0; }));
        EXPECT_EQ(hangups, 1);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(port.PortHandle(), 0);
    }
}

TEST(QtSerialComm, OpenFailureNamesThePort) {
    App();
    QtSerialComm port;
    port.CommName = "/nonexistent/unit9";
    try {
        port.OpenPort();
        FAIL() << "opened a missing port";
    } catch (const ECommsError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/unit9"), std::string::npos);
    }
    EXPECT_EQ(port.PortHandle(), 0);
    const uint8_t b = 0;
    EXPECT_FALSE(port.WritePortData(&b, 1));
}

}  // namespace
}  // namespace kalmen
