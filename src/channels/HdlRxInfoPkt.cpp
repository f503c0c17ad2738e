// Progress packets of stand-alone programming.
#include "channels/HdlRxInfoPkt.h"

#include "channels/DpInfCallRT.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

// A phase that only moves the gauge to a fixed point and names the step.
struct PhaseRow {
    uint8_t phase;
    const char* text;
    int32_t progress;
    bool blue;  // the phase also turns the gauge blue
};

constexpr PhaseRow kPhases[] = {
    {phase::BlankCheck, "Chip Blank Checking....", 50, false},
    {phase::Erase, "Do Chip Erasing....", 50, false},
    {phase::EepData, "Do EEP Data Programming....", 50, false},
    {phase::VerifyMain, "Do Main Flash Verification....", 50, true},
    {phase::VerifyEep, "Do EEP Data Verification....", 80, false},
    {phase::Config, "Do Chip Configuration Byte Programming....", 50, false},
};

void Completion(const ChanEnv& env, int n, ChanGauge& gauge, uint8_t result) {
    State& s = env.s;
    const auto i = static_cast<size_t>(n - 1);
    std::string text = "Progrmming Completed : ";
    if (result == kRunSuccess) {
        text += n == 1 ? "Successed !" : "Successed!";
        ++s.Dev[i].ChanOkCount;
        ++s.TotalOk;
        gauge.SetColor(GaugeColor::Blue);
    } else {
        ++s.Dev[i].ChanNgCount;
        ++s.TotalNg;
        gauge.SetColor(GaugeColor::Red);
        text += Format("Failed : Error=0x%0.2x!", result);
    }
    AddChannelLog(env.host, n, text);
    AddChannelLog(env.host, n, Format("OK=%d, NG=%d.", s.Dev[i].ChanOkCount, s.Dev[i].ChanNgCount));
    // The gauge is filled even when saving the memo fails.
    gauge.Fill();
    CountAutoProgResult(s, env.host, env.clock);
}

}  // namespace

void HandleAutoProgInfo(const ChanEnv& env, int n, ChanGauge& gauge) {
    const uint8_t* p = env.s.Device(n).TxPkt.data();
    uint8_t sum = 0;
    for (int k = 0; k < 8; ++k)
        sum = static_cast<uint8_t>(sum + p[k]);
    if (sum != 0) return;

    const uint8_t ph = p[1];
    switch (ph) {
        case phase::Start:
            AddChannelLog(
                env.host, n,
                n == 1 ? "Initial Programming Interface ...." : "Start Auto-Programming....");
            gauge.Set(5, 100);
            gauge.SetColor(GaugeColor::Blue);
            return;
        case phase::MainFlash: {
            const auto value = static_cast<uint16_t>(p[3] | (p[4] << 8));
            const auto max = static_cast<uint16_t>(p[5] | (p[6] << 8));
            if (value == 0) AddChannelLog(env.host, n, "Do Main Flash Programming....");
            gauge.Set(value + 2, max);
            gauge.SetColor(GaugeColor::Blue);
            return;
        }
        case phase::Done:
        case phase::DoneAlt:
            Completion(env, n, gauge, p[2]);
            return;
        default:
            break;
    }
    for (const PhaseRow& row : kPhases) {
        if (row.phase != ph) continue;
        AddChannelLog(env.host, n, row.text);
        gauge.Set(row.progress, 100);
        if (row.blue) gauge.SetColor(GaugeColor::Blue);
        return;
    }
}

}  // namespace kalmen
