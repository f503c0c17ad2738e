// Throughput of the check word and SLIP framing on block-sized packets.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "channels/link/SlipLink.h"

namespace {

std::vector<uint8_t> RandomPacket(size_t n, bool escapeHeavy) {
    std::mt19937 gen(5);
    std::vector<uint8_t> p(n);
    for (auto& b : p)
        b = escapeHeavy ? (gen() & 1 ? 0xC0 : 0xDB) : static_cast<uint8_t>(gen());
    return p;
}

void BM_PktCrc16(benchmark::State& st) {
    const auto pkt = RandomPacket(static_cast<size_t>(st.range(0)), false);
    for (auto _ : st)
        benchmark::DoNotOptimize(kalmen::PktCrc16(pkt, 0, static_cast<uint32_t>(pkt.size() - 1)));
    st.SetBytesProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_PktCrc16)->Arg(4106)->Arg(1 << 20);

void BM_EncodeDecode(benchmark::State& st) {
    const auto pkt = RandomPacket(4106, st.range(0) != 0);
    std::vector<uint8_t> frame(kalmen::SlipFrameMax(pkt.size(), 5)), out(8192);
    for (auto _ : st) {
        size_t len = kalmen::EncodeSlipFrame(pkt, frame);
        size_t got = 0;
        benchmark::DoNotOptimize(kalmen::DecodeSlipFrame(frame, len, out, got));
    }
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(pkt.size()));
}
BENCHMARK(BM_EncodeDecode)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
