// The in-memory serial port of the tests.
#include "platform/WireComm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalmen {
namespace {

using Bytes = std::vector<uint8_t>;

// Answers every write at once with the same bytes reversed, and records what it was sent.
class EchoDevice final : public IWireDevice {
  public:
    Sink host;
    Bytes got;
    uint32_t elapsed = 0;
    void Attach(Sink s) override { host = std::move(s); }
    void Receive(std::span<const uint8_t> b) override {
        got.insert(got.end(), b.begin(), b.end());
        const Bytes back(b.rbegin(), b.rend());
        host(back);
    }
    void Advance(uint32_t ms) override { elapsed += ms; }
};

struct Events {
    std::vector<Bytes> data;
    std::vector<uint32_t> errors;
    int hangups = 0;
    void Bind(TComm& c) {
        c.OnReceiveData = [this](const uint8_t* p, size_t n) { data.emplace_back(p, p + n); };
        c.OnReceiveError = [this](uint32_t m) { errors.push_back(m); };
        c.OnRequestHangup = [this] { ++hangups; };
    }
};

TEST(WireComm, OpenAndClose) {
    EchoDevice dev;
    WireComm none, refused(&dev), a(&dev);
    none.CommName = "/tmp/unit1";
    try {
        none.OpenPort();
        FAIL() << "opened without a device";
    } catch (const ECommsError& e) {
        EXPECT_NE(std::string(e.what()).find("/tmp/unit1"), std::string::npos);
    }
    refused.SetOpenRefused(true);
    EXPECT_THROW(refused.OpenPort(), ECommsError);
    EXPECT_EQ(a.PortHandle(), 0);
    a.OpenPort();
    EXPECT_NE(a.PortHandle(), 0);
    EchoDevice other;
    WireComm b(&other);
    b.OpenPort();
    EXPECT_NE(a.PortHandle(), b.PortHandle());
    a.ClosePort();
    a.ClosePort();  // harmless on a closed port
    EXPECT_EQ(a.PortHandle(), 0);
    const uint8_t x = 1;
    EXPECT_FALSE(a.WritePortData(&x, 1));
}

TEST(WireComm, NothingMovesUntilPumped) {
    EchoDevice dev;
    WireComm c(&dev);
    Events ev;
    ev.Bind(c);
    c.OpenPort();
    // The handler writes again, as a sequencer answers a reply with the next packet.
    c.OnReceiveData = [&](const uint8_t* p, size_t n) {
        ev.data.emplace_back(p, p + n);
        const size_t before = dev.got.size();
        const uint8_t next[] = {9};
        c.WritePortData(next, 1);
        EXPECT_EQ(dev.got.size(), before);  // not passed on from inside the event
    };
    const uint8_t pkt[] = {1, 2, 3};
    ASSERT_TRUE(c.WritePortData(pkt, 3));
    EXPECT_TRUE(dev.got.empty());
    EXPECT_TRUE(ev.data.empty());
    EXPECT_EQ(c.Pump(), 1u);
    EXPECT_EQ(dev.got, (Bytes{1, 2, 3}));
    ASSERT_EQ(ev.data.size(), 1u);
    EXPECT_EQ(ev.data[0], (Bytes{3, 2, 1}));
    EXPECT_EQ(c.PumpAll(3), 3u);  // the writes of each event keep the line busy
    EXPECT_EQ(dev.got, (Bytes{1, 2, 3, 9, 9, 9}));
}

TEST(WireComm, ChunksEventsAndClosedPort) {
    EchoDevice dev;
    WireComm c(&dev);
    Events ev;
    ev.Bind(c);
    c.OpenPort();
    dev.host(Bytes(5000, 0x55));
    c.InjectReceiveError(4);
    c.InjectHangup();
    EXPECT_EQ(c.Pump(), 5u);
    ASSERT_EQ(ev.data.size(), 3u);
    EXPECT_EQ(ev.data[0].size(), 2048u);
    EXPECT_EQ(ev.data[1].size(), 2048u);
    EXPECT_EQ(ev.data[2].size(), 904u);
    EXPECT_EQ(ev.errors, std::vector<uint32_t>{4});
    EXPECT_EQ(ev.hangups, 1);

    c.ClosePort();
    dev.host(Bytes{1, 2});  // a closed port hears nothing
    c.OpenPort();
    EXPECT_EQ(c.Pump(), 0u);
    EXPECT_TRUE(c.Idle());
}

TEST(WireComm, HandlerMayPumpOrClose) {
    EchoDevice dev;
    WireComm c(&dev);
    c.OpenPort();
    int seen = 0;
    c.OnReceiveData = [&](const uint8_t*, size_t) {
        if (++seen == 1)
            c.Pump();  // a modal box lets further events run
        else
            c.ClosePort();
    };
    dev.host(Bytes{1});
    dev.host(Bytes{2});
    dev.host(Bytes{3});
    c.Pump();
    EXPECT_EQ(seen, 2);  // the third event went with the closed port
}

TEST(WireComm, DeviceOutlivesItsPort) {
    EchoDevice dev;
    {
        WireComm c(&dev);
        c.OpenPort();
    }
    dev.host(Bytes{1});  // dropped, no crash
    WireComm d;
    d.SetDevice(&dev);
    d.OpenPort();
    dev.host(Bytes{2});
    Events ev;
    ev.Bind(d);
    d.Pump();
    ASSERT_EQ(ev.data.size(), 1u);
    EXPECT_EQ(ev.data[0], Bytes{2});
}

}  // namespace
}  // namespace kalmen
