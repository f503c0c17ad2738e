// Decoders of the read-configuration reply: memo lines per family and, for most families, the
// values stored into the configuration words and shown in the configuration boxes.
#pragma once

#include <cstddef>

#include "channels/ChannelHost.h"

namespace kalmen {

// Runs the decoder of the chip's family on the reply in device n's TxPkt.
void ShowReadConfig(State& s, int n, ChannelHost& host);

// The reply bytes (from byte 0, check word not counted) the family's decoder reads; a shorter
// reply carries no configuration to show.
size_t ReadConfigReplyNeed(const State& s);

// The decoders, by family (see ShowReadConfig for the choice).
void ShowRdCfgP32(State& s, int n, ChannelHost& host);
void ShowRdCfgFdmt(State& s, int n, ChannelHost& host);
void ShowRdCfgFdevopt(State& s, int n, ChannelHost& host);
void ShowRdCfg4Words(State& s, int n, ChannelHost& host);
void ShowRdCfgFboot(State& s, int n, ChannelHost& host);
void ShowRdCfgWords10To14(State& s, int n, ChannelHost& host);
void ShowRdCfgBytes(State& s, int n, ChannelHost& host);
void ShowRdCfgWords(State& s, int n, ChannelHost& host);
void ShowRdCfgCrc(State& s, int n, ChannelHost& host);
void ShowRdCfgUserIds(State& s, int n, ChannelHost& host);

}  // namespace kalmen
