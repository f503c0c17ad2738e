// Cost of one block on a channel: building, checking and framing a program-block packet, and
// cutting, decoding and checking a 4,096-byte read reply from the receive buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "channels/CommDivo.h"
#include "channels/KalmenComm.h"
#include "channels/ParsRxPktRT.h"
#include "channels/link/SlipLink.h"
#include "core/DefDIVo4In1.h"
#include "platform/Random.h"

namespace {

using kalmen::State;

void BM_BuildProgBlock(benchmark::State& st) {
    State s;  // no port: the packet is built, closed and framed, then dropped
    kalmen::SeededRandom rnd(1);
    std::mt19937 gen(3);
    for (uint64_t a = 0; a < 0x10000; ++a)
        s.MainImage.set(a, static_cast<uint8_t>(gen()));
    uint16_t block = 0;
    for (auto _ : st) {
        kalmen::SendProgBlock(s, rnd, 1, kalmen::cmd::ProgBlock, block);
        block = static_cast<uint16_t>((block + 4) & 0x3F);
        benchmark::DoNotOptimize(s.Dev[0].TxFrame.data());
    }
    st.SetBytesProcessed(st.iterations() * 4170);
}
BENCHMARK(BM_BuildProgBlock);

void BM_ReceiveReadReply(benchmark::State& st) {
    State s;
    std::vector<uint8_t> pkt(4106);
    std::mt19937 gen(4);
    for (auto& b : pkt)
        b = st.range(0) ? 0xC0 : static_cast<uint8_t>(gen());
    pkt[0] = 0x9B;
    pkt[6] = 0x00;
    pkt[7] = 0x10;
    const uint16_t crc = kalmen::PktCrc16(pkt, 0, 4103);
    pkt[4104] = static_cast<uint8_t>(crc);
    pkt[4105] = static_cast<uint8_t>(crc >> 8);
    std::vector<uint8_t> wire(kalmen::SlipFrameMax(pkt.size(), 0));
    wire.resize(kalmen::EncodeSlipFrame(pkt, wire, 0));
    for (auto _ : st) {
        std::memcpy(s.Dev[0].ChanRxBuf.data(), wire.data(), wire.size());
        s.Dev[0].ChanRxCount = static_cast<uint16_t>(wire.size());
        uint16_t pos = 0, len = 0;
        kalmen::ExtractRxFrame(s, 1, pos, len);
        size_t frameLen = len, got = 0;
        kalmen::DecodeSlipFrame(s.Dev[0].RxFrame, frameLen, s.Dev[0].TxPkt, got);
        benchmark::DoNotOptimize(kalmen::CheckRxPkt(s, 1, static_cast<uint16_t>(got)));
    }
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(wire.size()));
}
BENCHMARK(BM_ReceiveReadReply)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
