// Fuzz target: bytes from a unit through the receive path of a device: chunking and framing,
// the check word, the identity and reply handlers, the read-back decoders and the operation's
// state machine, with the 10 ms tick between chunks. The input chooses the part, the operation
// and the chunk sizes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "channels/KalmenCmdChk.h"
#include "channels/RecordingHost.h"
#include "core/ChipCatalog.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"
#include "platform/Clock.h"
#include "platform/Random.h"

using namespace kalmen;

namespace {

// A port that takes every packet and sends nothing back by itself.
class SinkComm final : public TComm {
  public:
    void OpenPort() override { open_ = true; }
    void ClosePort() override { open_ = false; }
    bool WritePortData(const uint8_t*, size_t) override { return true; }
    intptr_t PortHandle() const override { return open_ ? 1 : 0; }

  private:
    bool open_ = true;
};

constexpr std::string_view kParts[] = {"PIC16F877",        "PIC16F1847",      "PIC18F45K22",
                                       "PIC18F47Q43",      "PIC24FJ64GA002",  "dsPIC30F4013",
                                       "dsPIC33EP16GS202", "PIC24EP512GU810", "PIC32MX110F016B"};

void Choose(State& s, std::string_view name) {
    const auto index = catalog::FindEntry(name);
    if (!index) return;
    ClearForCatalog(s);
    SelectCatalogEntry(s, *index);
    ChipPanelView v;
    ApplyChipSelection(s, v);
    SelectConfigDefaults(s);
    ShowMemoryInfo(s, v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static State s;
    s = State();
    Choose(s, kParts[data[0] % std::size(kParts)]);
    s.EepDataCount = 16;
    FixedClock clock(MakeLocalTime(2024, 5, 17, 9, 30, 15));
    SeededRandom rnd(1);
    RecordingHost host(clock);
    KalmenChannels chans({s, host, rnd, clock});
    SinkComm comm;
    KalmenCmdChk& ch = chans.Chan(1);
    ch.AttachPort(&comm);
    const uint8_t op = data[1];
    if (op & 0x80) {  // connected: the reply handler takes the frames
        s.Dev[0].ChanDevFound = 1;
        ++s.FoundDevCount;
        switch (op % 12) {
            case 0:
                ch.StartDownload();
                break;
            case 1:
                ch.StartAutoProgram();
                break;
            case 2:
                ch.StartBlankCheck();
                break;
            case 3:
                ch.StartErase();
                break;
            case 4:
                ch.StartProgram();
                break;
            case 5:
                ch.StartVerify();
                break;
            case 6:
                ch.StartWriteConfig();
                break;
            case 7:
                ch.StartWriteEep();
                break;
            case 8:
                ch.StartReadEep();
                break;
            case 9:
                ch.StartReadProgram();
                break;
            case 10:
                ch.StartReadConfig();
                break;
            default:
                break;
        }
    }
    // The rest in chunks: a length byte, then that many bytes (at most what is left).
    size_t at = 2;
    while (at < size) {
        const size_t len = std::min<size_t>(data[at] + 1u, size - at - 1);
        ++at;
        if (len == 0) break;
        ch.OnReceiveData(data + at, len);
        at += len;
        chans.Timer1Timer();
        if (at < size && data[at - 1] == 0xDB) ch.OnReceiveError();
    }
    return 0;
}
