// The D2XX layer: listing and opening through KALMEN_FTDI_SIM ttys, the own receive queue, purges,
// write time-outs, handle checks, and the libftdi1 backend on a machine without units.
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FwTestSupport.h"
#include "PtyPair.h"
#include "fwupgrade/CommFwUpPic.h"
#include "fwupgrade/FTDI2xxFwUpPic.h"

namespace kalmen::fwup::test {
namespace {

// The pty with a way to wait for what the layer wrote.
class Pty : public PtyPair {
  public:
    Pty() { EXPECT_TRUE(Ok()); }
    Bytes ReadMaster() {
        Bytes out;
        for (int idle = 0; idle < 200; ++idle) {
            const Bytes got = Drain();
            if (!got.empty()) {
                out.insert(out.end(), got.begin(), got.end());
                idle = 0;
            } else if (!out.empty()) {
                break;
            }
            usleep(1000);
        }
        return out;
    }
    void WriteMaster(const Bytes& b) { ASSERT_TRUE(Write(b.data(), b.size())); }
};

TEST(D2xxTty, ListsMappedUnitsThatExistAndOpensThemBySerialNumber) {
    Pty pty;
    BackendScope scope{d2xx::MakeTtyBackend(" KLM00002=" + pty.path +
                                            ",KLM00001=/nonexistent/unit1, bad entry ,=x")};
    DeviceList list;
    ListFtdiDevices(list);
    EXPECT_EQ(list.items, std::vector<std::string>{"KLM00002"});

    FwUgState s;
    EXPECT_EQ(OpenLink(s, "KLM00001"), kResOpen);
    EXPECT_EQ(s.FtHandle, nullptr);
    ASSERT_EQ(OpenLink(s, "KLM00002"), kResOk);
    termios t{};
    ASSERT_EQ(tcgetattr(pty.slave, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B1000000));
    EXPECT_TRUE(t.c_cflag & CSTOPB);

    // Out through the tty, back into the receive queue.
    ASSERT_TRUE(SendIdentQuery(s));
    EXPECT_EQ(pty.ReadMaster(), (Bytes{0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF}));
    pty.WriteMaster(Frame(IdentityReply("Kalmen200STM8 BL", 22)));
    usleep(20000);
    EXPECT_EQ(ReadIdentReply(s), kResOk);
    EXPECT_EQ(IdentityText(s, Identity::Boot), "Kalmen200STM8 BL");
    CloseLink(s);
    EXPECT_EQ(s.FtHandle, nullptr);
}

TEST(D2xxTty, QueueCountsReadsAndPurges) {
    Pty pty;
    BackendScope scope{d2xx::MakeTtyBackend("A1=" + pty.path)};
    FT_HANDLE h = FT_W32_CreateFile("A1", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FT_OPEN_BY_SERIAL_NUMBER, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FTDCB dcb;
    ASSERT_TRUE(FT_W32_GetCommState(h, &dcb));
    dcb.BaudRate = 1000000;
    dcb.StopBits = TWOSTOPBITS;
    ASSERT_TRUE(FT_W32_SetCommState(h, &dcb));

    pty.WriteMaster({1, 2, 3, 4, 5});
    usleep(20000);
    uint32_t errors = 0;
    FTCOMSTAT stat;
    ASSERT_TRUE(FT_W32_ClearCommError(h, &errors, &stat));
    EXPECT_EQ(stat.cbInQue, 5u);
    uint8_t buf[8] = {};
    uint32_t done = 0;
    ASSERT_TRUE(FT_W32_ReadFile(h, buf, 3, &done, nullptr));
    EXPECT_EQ(done, 3u);
    EXPECT_EQ(Bytes(buf, buf + 3), (Bytes{1, 2, 3}));
    ASSERT_TRUE(FT_W32_ClearCommError(h, &errors, &stat));
    EXPECT_EQ(stat.cbInQue, 2u);
    ASSERT_TRUE(FT_W32_PurgeComm(h, PURGE_RXABORT | PURGE_RXCLEAR));
    ASSERT_TRUE(FT_W32_ClearCommError(h, &errors, &stat));
    EXPECT_EQ(stat.cbInQue, 0u);
    EXPECT_TRUE(FT_W32_CloseHandle(h));
    EXPECT_FALSE(FT_W32_CloseHandle(h));
}

TEST(D2xxTty, AWriteTheFarEndDoesNotTakeGivesUpAtItsTimeOut) {
    Pty pty;
    BackendScope scope{d2xx::MakeTtyBackend("A1=" + pty.path)};
    FT_HANDLE h = FT_W32_CreateFile("A1", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FT_OPEN_BY_SERIAL_NUMBER, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FTTIMEOUTS t;
    t.WriteTotalTimeoutConstant = 50;
    ASSERT_TRUE(FT_W32_SetCommTimeouts(h, &t));
    // Nobody reads the master: the pty fills up and the write has to stop.
    const Bytes big(1 << 20, 0x55);
    uint32_t done = 0;
    EXPECT_FALSE(
        FT_W32_WriteFile(h, big.data(), static_cast<uint32_t>(big.size()), &done, nullptr));
    EXPECT_LT(done, big.size());
    FT_W32_CloseHandle(h);
}

TEST(D2xxHandles, CallsOnForeignOrWrongHandlesFail) {
    BackendScope scope{std::make_unique<d2xx::WireBackend>()};
    int dummy = 0;
    FTCOMSTAT stat;
    uint32_t errors = 0, n = 7;
    EXPECT_FALSE(FT_W32_ClearCommError(&dummy, &errors, &stat));
    EXPECT_FALSE(FT_W32_ClearCommError(nullptr, &errors, &stat));
    EXPECT_FALSE(FT_W32_ClearCommError(INVALID_HANDLE_VALUE, &errors, &stat));
    EXPECT_EQ(FT_Close(&dummy), FT_INVALID_HANDLE);
    EXPECT_EQ(FT_ListDevices(&n, nullptr, 0), FT_INVALID_PARAMETER);
    EXPECT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    EXPECT_EQ(n, 0u);
    FT_HANDLE h = nullptr;
    EXPECT_EQ(FT_Open(0, &h), FT_DEVICE_NOT_FOUND);

    ScriptedDevice dev;
    auto b = std::make_unique<d2xx::WireBackend>();
    b->Add("LONGSERIALNUMBER1234", dev);
    BackendScope scope2{std::move(b)};
    ASSERT_EQ(FT_Open(0, &h), FT_OK);
    char serial[16];
    char description[64];
    ASSERT_EQ(FT_GetDeviceInfo(h, nullptr, nullptr, serial, description, nullptr), FT_OK);
    EXPECT_EQ(std::string(serial), "LONGSERIALNUMBE");  // 15 characters and the end
    // An information handle is no I/O handle.
    EXPECT_FALSE(FT_W32_PurgeComm(h, PURGE_RXCLEAR));
    EXPECT_EQ(FT_Close(h), FT_OK);
    EXPECT_EQ(FT_Close(h), FT_INVALID_HANDLE);
}

TEST(D2xxLibFtdi, ListsNoUnitsOnAMachineWithoutThem) {
    struct stat st {};
    if (::stat("/dev/bus/usb", &st) == 0) GTEST_SKIP() << "this machine has USB devices";
    BackendScope scope{d2xx::MakeLibFtdiBackend()};
    uint32_t n = 99;
    const FT_STATUS status = FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY);
    EXPECT_TRUE(status == FT_OK || status == FT_OTHER_ERROR) << status;
    EXPECT_EQ(n, 0u);
    DeviceList list;
    ListFtdiDevices(list);
    EXPECT_EQ(list.text, kNoDeviceText);
    FwUgState s;
    EXPECT_EQ(OpenLink(s, "FT000001"), kResOpen);
}

TEST(D2xxBackendChoice, KalmenFtdiSimSelectsTheTtyBackend) {
    Pty pty;
    d2xx::SetBackend(nullptr);
    ASSERT_EQ(setenv("KALMEN_FTDI_SIM", ("SIM42=" + pty.path).c_str(), 1), 0);
    uint32_t n = 0;
    EXPECT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    EXPECT_EQ(n, 1u);
    unsetenv("KALMEN_FTDI_SIM");
    d2xx::SetBackend(nullptr);
}

}  // namespace
}  // namespace kalmen::fwup::test
