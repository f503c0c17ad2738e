// The simulated unit: event loop, receive framing, replies and the command set.
#include "unitsim/SimUnit.h"

#include <algorithm>

#include "channels/link/SlipLink.h"
#include "platform/Format.h"
#include "unitsim/WireDefs.h"

namespace kalmen::unitsim {

namespace {

uint16_t Le16(std::span<const uint8_t> b, size_t o) {
    return static_cast<uint16_t>(b[o] | (b[o + 1] << 8));
}
void PutLe16(std::vector<uint8_t>& b, size_t o, uint16_t v) {
    b[o] = static_cast<uint8_t>(v);
    b[o + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

SimUnit::SimUnit(UnitConfig config, MaskKeys keys) : config_(std::move(config)), keys_(keys) {}

void SimUnit::Attach(Sink toHost) {
    sink_ = std::move(toHost);
}

void SimUnit::Receive(std::span<const uint8_t> bytes) {
    if (hungUp_) return;
    inbox_.insert(inbox_.end(), bytes.begin(), bytes.end());
    Pump();
}

void SimUnit::Advance(uint32_t milliseconds) {
    target_ += uint64_t{milliseconds} * 1000;
    Pump();
}

std::optional<uint64_t> SimUnit::NextEventUs() const {
    if (queue_.empty() || hungUp_) return std::nullopt;
    return queue_.top().due;
}

void SimUnit::SetRecorder(std::unique_ptr<Recorder> recorder) {
    recorder_ = std::move(recorder);
    RecordChip();
}

// One loop serves input, time and output. The host may write again from inside the sink; such
// bytes wait in the inbox for this loop, so replies and requests never nest.
void SimUnit::Pump() {
    if (busy_) return;
    busy_ = true;
    while (!hungUp_) {
        if (!inbox_.empty()) {
            std::vector<uint8_t> bytes;
            bytes.swap(inbox_);
            if (config_.pace.enabled) {
                inTail_ = std::max(inTail_, now_) + bytes.size() * config_.pace.byteUs;
                Push(inTail_, EvKind::Input, std::move(bytes));
            } else {
                Feed(bytes);
            }
            continue;
        }
        if (!queue_.empty() && queue_.top().due <= target_) {
            Event ev = queue_.top();
            queue_.pop();
            now_ = std::max(now_, ev.due);
            Dispatch(ev);
            continue;
        }
        break;
    }
    if (hungUp_) {
        inbox_.clear();
        queue_ = {};
    }
    now_ = std::max(now_, target_);
    busy_ = false;
}

void SimUnit::Push(uint64_t due, EvKind kind, std::vector<uint8_t> bytes, uint32_t gen) {
    queue_.push(Event{std::max(due, now_), seq_++, kind, gen, std::move(bytes)});
}

void SimUnit::Dispatch(Event& ev) {
    switch (ev.kind) {
        case EvKind::Output:
            if (sink_) sink_(ev.bytes);
            break;
        case EvKind::Input:
            Feed(ev.bytes);
            break;
        case EvKind::RunStep:
            if (ev.gen == runGen_) RunStep();
            break;
        case EvKind::Hangup:
            hungUp_ = true;
            if (onHangup_) onHangup_();
            break;
    }
}

// Frames start at a 0xC0 (a run of them counts as one) and end at the next; bytes between
// frames, such as the host's filler, are skipped.
void SimUnit::Feed(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) {
        if (hungUp_) return;
        if (!inFrame_) {
            if (b == kSlipEnd) {
                inFrame_ = true;
                rxPkt_.clear();
                rxEscape_ = rxBad_ = false;
            }
            continue;
        }
        if (b == kSlipEnd) {
            if (rxPkt_.empty() && !rxBad_ && !rxEscape_) continue;
            std::vector<uint8_t> pkt;
            pkt.swap(rxPkt_);
            const bool damaged = rxBad_ || rxEscape_;
            inFrame_ = false;
            OnFrame(pkt, damaged);
            continue;
        }
        uint8_t out = b;
        if (rxEscape_) {
            rxEscape_ = false;
            if (b == kSlipEscEnd) {
                out = kSlipEnd;
            } else if (b == kSlipEscEsc) {
                out = kSlipEsc;
            } else {
                rxBad_ = true;
                continue;
            }
        } else if (b == kSlipEsc) {
            rxEscape_ = true;
            continue;
        }
        if (rxPkt_.size() >= kMaxPacket)
            rxBad_ = true;
        else
            rxPkt_.push_back(out);
    }
}

void SimUnit::OnFrame(std::vector<uint8_t>& pkt, bool damaged) {
    ++packets_;
    const FaultSet& f = config_.faults;
    const bool identity = !damaged && pkt.size() == 3 &&
                          std::equal(pkt.begin(), pkt.end(), std::begin(kIdentityQuery));
    Request rq;
    rq.packet = pkt;
    if (pkt.size() >= 1) rq.cmd = pkt[0];
    if (pkt.size() >= 3) rq.param = Le16(pkt, 1);
    if (pkt.size() >= 6) {
        rq.family = pkt[4];
        rq.type = pkt[5];
    }
    const uint8_t key = identity ? cmd::Identity : rq.cmd;
    if (AnyHit(f.noReply, key, rq.param)) {
        // lost on the way: nothing done, nothing said
    } else if (identity) {
        SendIdentity();
    } else if (damaged || pkt.size() < kHeaderSize + 2) {
        ReplyStatus(rq, status::PacketDataError);
    } else {
        rq.n = Le16(pkt, 6);
        if (pkt.size() != kHeaderSize + rq.n + 2u) {
            ReplyStatus(rq, status::PacketDataError);
        } else if (PktCrc16(pkt, 0, static_cast<uint32_t>(pkt.size() - 3)) !=
                   Le16(pkt, pkt.size() - 2)) {
            ReplyStatus(rq, status::PacketError);
        } else if (const MatchValue* st = FirstHit(f.status, rq.cmd, rq.param)) {
            ReplyStatus(rq, static_cast<uint8_t>(st->value));
        } else {
            rq.payload = std::span<const uint8_t>(pkt).subspan(kHeaderSize, rq.n);
            if (mode_ == UnitMode::Application) Execute(rq);
        }
    }
    if (f.hangupAfter != 0 && packets_ == f.hangupAfter)
        Push(std::max(outTail_, now_), EvKind::Hangup);
}

// ---- sending ----

std::vector<uint8_t> SimUnit::MakeReply(const Request& rq, std::span<const uint8_t> payload) const {
    std::vector<uint8_t> r(kHeaderSize + payload.size() + 2);
    r[0] = rq.cmd;
    PutLe16(r, 1, rq.param);
    r[3] = kProductCode;
    r[4] = rq.family;
    r[5] = rq.type;
    PutLe16(r, 6, static_cast<uint16_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), r.begin() + kHeaderSize);
    PutLe16(r, r.size() - 2, PktCrc16(r, 0, static_cast<uint32_t>(r.size() - 3)));
    return r;
}

void SimUnit::Reply(const Request& rq, std::span<const uint8_t> payload, uint64_t workUs) {
    Send(MakeReply(rq, payload), true, rq.cmd, rq.param, now_ + workUs);
}

void SimUnit::ReplyStatus(const Request& rq, uint8_t code, uint64_t workUs) {
    const uint8_t b[1] = {code};
    Reply(rq, b, workUs);
}

void SimUnit::Send(std::vector<uint8_t> packet, bool hasCheck, uint8_t cmd, uint16_t param,
                   uint64_t readyUs) {
    const FaultSet& f = config_.faults;
    if (const MatchValue* d = FirstHit(f.delayMs, cmd, param)) readyUs += uint64_t{d->value} * 1000;

    // Output keeps its order: nothing overtakes what was sent before it.
    uint64_t at = std::max({readyUs, outTail_, now_});
    bool first = true;
    for (std::vector<uint8_t>& piece :
         FaultyFrame(f, std::move(packet), hasCheck, cmd, param, noise_)) {
        if (config_.pace.enabled)
            at += piece.size() * config_.pace.byteUs;
        else if (!first)
            at += 1000;  // pieces arrive as separate reads
        first = false;
        Push(at, EvKind::Output, std::move(piece));
    }
    outTail_ = at;
}

void SimUnit::SendIdentity() {
    std::string text = IdentityText();
    if (text.size() > 200) text.resize(200);
    std::vector<uint8_t> r(kIdentityNameOffset, 0);
    std::copy(std::begin(kIdentityQuery), std::end(kIdentityQuery), r.begin());
    r[3] = static_cast<uint8_t>(text.empty() ? 0 : text.size() - 1);
    r.insert(r.end(), text.begin(), text.end());
    r.push_back(0);
    Send(std::move(r), false, cmd::Identity, 0, now_);
}

void SimUnit::SendProgress(uint8_t phase, uint8_t result, uint16_t value, uint16_t max) {
    std::vector<uint8_t> p = {cmd::Progress,
                              phase,
                              result,
                              static_cast<uint8_t>(value),
                              static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(max),
                              static_cast<uint8_t>(max >> 8),
                              0};
    uint8_t sum = 0;
    for (size_t i = 0; i < 7; ++i)
        sum = static_cast<uint8_t>(sum + p[i]);
    p[7] = static_cast<uint8_t>(-sum);
    Send(std::move(p), false, cmd::Progress, phase, now_);
}

uint64_t SimUnit::BlockWorkUs() const {
    return config_.pace.enabled ? uint64_t{config_.pace.blockMs} * 1000 : 0;
}

// ---- commands ----

bool SimUnit::TakeParams(const Request& rq, ChipParams& p) {
    if (rq.payload.size() < kParamBlockSize) {
        ReplyStatus(rq, status::PacketDataError);
        return false;
    }
    p = ParseChipParams(rq.payload.first(kParamBlockSize));
    lastParams_ = p;
    if (chip_.Configure(p)) RecordChip();
    return true;
}

void SimUnit::Execute(const Request& rq) {
    ChipParams p;
    const size_t dataAt = kParamBlockSize;
    auto blockData = [&]() { return rq.payload.subspan(dataAt, kBlockSize); };
    const uint32_t offset = uint32_t{rq.param} * 1024;
    switch (rq.cmd) {
        case cmd::Settings:
            DoSettings(rq);
            return;
        case cmd::DownloadBlock:
            DoDownloadBlock(rq);
            return;
        case cmd::Control:
            DoControl(rq);
            return;
        case cmd::DownloadExec:
            ReplyStatus(rq, status::Ack);
            return;
        case cmd::Chip:
            if (TakeParams(rq, p)) DoChip(rq, p);
            return;
        case cmd::P32Start:
            if (TakeParams(rq, p)) ReplyStatus(rq, status::Ack);
            return;
        case cmd::ProgBlock:
        case cmd::BootBlock:
        case cmd::EepOrAux: {
            if (!TakeParams(rq, p)) return;
            if (rq.payload.size() < dataAt + kBlockSize) {
                ReplyStatus(rq, status::PacketDataError);
                return;
            }
            if (rq.cmd == cmd::ProgBlock) {
                chip_.WriteMain(offset, blockData());
                RecordRegion(Mem::Main, offset, kBlockSize);
            } else if (rq.cmd == cmd::BootBlock) {
                ChipModel::Write(chip_.Boot(), offset, blockData());
                RecordRegion(Mem::Boot, offset, kBlockSize);
            } else if (rq.param == kEepParam) {
                const uint32_t count = std::min<uint32_t>(p.eepDataCount, kEepCapacity);
                ChipModel::Write(chip_.Eep(), 0, rq.payload.subspan(dataAt, count));
                chip_.NoteEepCount(count);
                RecordEep();
            } else if (p.HasAux()) {
                ChipModel::Write(chip_.Aux(), offset, blockData());
                RecordRegion(Mem::Aux, offset, kBlockSize);
            } else {
                ReplyStatus(rq, status::AddressOut);
                return;
            }
            ReplyStatus(rq, status::Ack, BlockWorkUs());
            return;
        }
        case cmd::ReadMain:
        case cmd::ReadBoot:
        case cmd::ReadEepOrAux: {
            if (!TakeParams(rq, p)) return;
            std::vector<uint8_t> data(kBlockSize);
            if (rq.cmd == cmd::ReadMain) {
                ChipModel::Read(chip_.Main(), offset, data);
            } else if (rq.cmd == cmd::ReadBoot) {
                ChipModel::Read(chip_.Boot(), offset, data);
            } else if (p.HasAux()) {
                ChipModel::Read(chip_.Aux(), offset, data);
            } else {
                // EEP data: byte k at k times the family's stride.
                const uint32_t count = std::min<uint32_t>(p.eepDataCount, kEepCapacity);
                chip_.NoteEepCount(count);
                const size_t stride = p.Layout().eepReadStride;
                // At least two bytes, so a one-byte read is never taken for a status reply.
                data.assign(std::clamp<size_t>(count * stride, 2, kMaxPacket - 10), 0);
                for (uint32_t k = 0; k < count && k * stride < data.size(); ++k)
                    data[k * stride] = chip_.Eep()[k];
            }
            Reply(rq, data);
            return;
        }
        default:
            ReplyStatus(rq, status::UnknownCommand);
            return;
    }
}

void SimUnit::DoChip(const Request& rq, const ChipParams& p) {
    switch (rq.param) {
        case chipop::Erase:
            chip_.Erase();
            RecordChip();
            ReplyStatus(rq, status::Ack, BlockWorkUs());
            return;
        case chipop::BlankCheck:
            if (p.Layout().blank == BlankReply::Detailed)
                BlankCheckReply(rq, p);
            else
                ReplyStatus(rq, chip_.AllBlank() ? status::Ack : status::NotBlank);
            return;
        case chipop::ReadConfig:
            ReadConfigReply(rq, p);
            return;
        case chipop::WriteConfig:
            if (!WriteConfig(p, rq.payload)) {
                ReplyStatus(rq, status::PacketDataError);
                return;
            }
            RecordConfig();
            ReplyStatus(rq, status::Ack, BlockWorkUs());
            return;
        default:
            ReplyStatus(rq, status::UnknownCommand);
            return;
    }
}

// After the parameter block a configuration write carries the raw area, or 32 ID bytes and the
// area, or 32 bytes and then the 16 ID bytes, as the family keeps its configuration.
bool SimUnit::WriteConfig(const ChipParams& p, std::span<const uint8_t> payload) {
    const auto after = payload.subspan(std::min(payload.size(), kParamBlockSize));
    switch (p.Layout().store) {
        case CfgStore::Area:
            if (after.size() < kCfgAreaBytes) return false;
            ApplyConfig(p, {}, after.first(kCfgAreaBytes));
            return true;
        case CfgStore::IdsAndArea:
            if (after.size() < 32 + kCfgAreaBytes) return false;
            ApplyConfig(p, after.first(32), after.subspan(32, kCfgAreaBytes));
            return true;
        case CfgStore::Words:
        case CfgStore::WordsIds16:
        case CfgStore::WordsExt:
            if (after.size() < 32 + 16) return false;
            ApplyConfig(p, after.subspan(32, 16), {});
            return true;
    }
    return false;
}

// Stores configuration as a configuration write or a stand-alone run gives it: words from the
// parameter block, IDs from its identity field or the ID bytes, the raw area where the family
// uses one.
void SimUnit::ApplyConfig(const ChipParams& p, std::span<const uint8_t> idBytes,
                          std::span<const uint8_t> cfgArea) {
    auto& ids = chip_.Ids();
    const CfgStore store = p.Layout().store;
    if (store == CfgStore::Area || store == CfgStore::IdsAndArea) {
        std::copy_n(cfgArea.begin(), std::min(cfgArea.size(), kCfgAreaBytes),
                    chip_.CfgArea().begin());
        if (store == CfgStore::IdsAndArea)
            std::copy_n(idBytes.begin(), std::min<size_t>(idBytes.size(), 32), ids.begin());
        return;
    }
    for (int k = 0; k < p.WordCount(); ++k)
        chip_.SetConfigWord(p, k, p.cfgWords[k]);
    if (store == CfgStore::WordsExt) {
        for (int k = 0; k < 4; ++k)
            chip_.SetConfigWord(p, 8 + k, Le16(p.idField, 2 * k));
    } else if (store == CfgStore::WordsIds16 && idBytes.size() >= 16) {
        std::copy_n(idBytes.begin(), 16, ids.begin());
    } else {
        std::copy(p.idField.begin(), p.idField.end(), ids.begin());
    }
}

void SimUnit::BlankCheckReply(const Request& rq, const ChipParams& p) {
    std::vector<uint8_t> r(kHeaderSize + 32, kErased);
    r[8] = status::Ack;
    r[9] = 0;
    r[10] = chip_.MainBlank() ? status::Ack : status::NotBlank;
    r[11] = chip_.EepBlank() ? status::Ack : status::NotBlank;
    std::copy_n(chip_.Ids().begin(), 8, r.begin() + 12);
    PutLe16(r, 20, chip_.DeviceId());
    PutLe16(r, 26, chip_.ConfigWord(p, 0));
    PutLe16(r, 28, chip_.ConfigWord(p, 1));
    Reply(rq, std::span(r).subspan(kHeaderSize));
}

// The configuration reply puts each family's words where the host's reader for that family
// looks for them; unused bytes read as erased.
void SimUnit::ReadConfigReply(const Request& rq, const ChipParams& p) {
    std::vector<uint8_t> r(kHeaderSize + kCfgReplyBytes, kErased);
    const FamilyLayout& family = p.Layout();
    const CfgReply& at = p.ExtCfgMap() && family.replyExtMap ? *family.replyExtMap : family.reply;
    if (at.idsAt) std::copy_n(chip_.Ids().begin(), at.idCount, r.begin() + at.idsAt);
    if (at.deviceIdAt) PutLe16(r, at.deviceIdAt, chip_.DeviceId());
    if (at.zeroAt) PutLe16(r, at.zeroAt, 0);
    if (at.areaAt) std::copy_n(chip_.CfgArea().begin(), at.areaCount, r.begin() + at.areaAt);
    for (int k = 0; k < at.wordCount; ++k)
        PutLe16(r, at.WordAt(k), chip_.ConfigWord(p, k));
    if (at.fbootAt) PutLe16(r, at.fbootAt, chip_.Fboot());
    Reply(rq, std::span(r).subspan(kHeaderSize));
}

void SimUnit::DoSettings(const Request& rq) {
    DownloadStore next;
    const uint8_t st = DecodeSettingsPacket(rq.packet, keys_, next.block, next.eep, next.settings);
    if (st != 0) {
        ReplyStatus(rq, st);
        return;
    }
    next.valid = true;
    next.fresh = true;
    const ChipParams& p = next.settings.params;
    // Room for every area a download of this chip fills, so record files keep one size.
    uint32_t end = p.MainBytes() + p.BootBytes();
    if (p.HasAux()) end = std::max(end, kAuxBase + kAuxBytes);
    next.image.assign(end, kErased);
    download_ = std::move(next);
    if (recorder_) {
        recorder_->PutAll("download/settings.bin", download_.block);
        recorder_->PutAll("download/eep.bin", download_.eep);
        recorder_->PutText("download/settings.txt", SettingsText(download_.settings));
        recorder_->Remove("download/main.bin");
        recorder_->Remove("download/boot.bin");
        recorder_->Remove("download/aux.bin");
        RecordDownload(0, static_cast<uint32_t>(download_.image.size()));
    }
    ReplyStatus(rq, status::Ack);
}

void SimUnit::DoDownloadBlock(const Request& rq) {
    if (rq.payload.size() < kBlockSize) {
        ReplyStatus(rq, status::PacketDataError);
        return;
    }
    const uint32_t offset = uint32_t{rq.param} * 1024;
    if (!download_.Put(offset, rq.payload.first(kBlockSize))) {
        ReplyStatus(rq, status::AddressOut);
        return;
    }
    RecordDownload(offset, kBlockSize);
    ReplyStatus(rq, status::Ack, BlockWorkUs());
}

void SimUnit::DoControl(const Request& rq) {
    ReplyStatus(rq, status::Ack);
    // The reset ends a stand-alone run; the stored download survives it.
    ++runGen_;
    run_ = Run{};
    runsLeft_ = 0;
    if (download_.fresh) {
        download_.fresh = false;
        if (config_.autorun != 0) StartStandAlone(config_.autorun);
    }
}

// ---- records ----

void SimUnit::RecordChip() {
    if (!recorder_) return;
    recorder_->PutAll("chip/program.bin", chip_.Main());
    if (!chip_.Aux().empty())
        recorder_->PutAll("chip/aux.bin", chip_.Aux());
    else
        recorder_->Remove("chip/aux.bin");
    if (!chip_.Boot().empty())
        recorder_->PutAll("chip/boot.bin", chip_.Boot());
    else
        recorder_->Remove("chip/boot.bin");
    RecordEep();
    RecordConfig();
}

void SimUnit::RecordRegion(Mem mem, uint32_t offset, uint32_t length) {
    if (!recorder_) return;
    const std::vector<uint8_t>& m = mem == Mem::Main   ? chip_.Main()
                                    : mem == Mem::Boot ? chip_.Boot()
                                                       : chip_.Aux();
    if (offset >= m.size()) return;
    const char* file = mem == Mem::Main   ? "chip/program.bin"
                       : mem == Mem::Boot ? "chip/boot.bin"
                                          : "chip/aux.bin";
    recorder_->Put(file, m, offset, std::min<size_t>(length, m.size() - offset));
}

void SimUnit::RecordEep() {
    if (!recorder_) return;
    recorder_->PutAll("chip/eep.bin", std::span(chip_.Eep()).first(chip_.EepKnown()));
}

void SimUnit::RecordConfig() {
    if (!recorder_) return;
    const auto& g = chip_.geometry();
    std::string t;
    t += Format("family = 0x%0.2x\ntype = 0x%0.2x\n", g.family, g.type);
    t += Format("device id = 0x%0.4x\n", chip_.DeviceId());
    t += "words =";
    for (int k = 0; k < 16; ++k)
        t += Format(" %0.4x", chip_.ConfigWord(lastParams_, k));
    t += "\nids =";
    for (uint8_t b : chip_.Ids())
        t += Format(" %0.2x", b);
    t += "\ncfgarea =";
    for (uint8_t b : chip_.CfgArea())
        t += Format(" %0.2x", b);
    t += Format("\nfboot = 0x%0.4x\n", chip_.Fboot());
    if (chip_.HasCalibration()) t += Format("calibration = 0x%0.4x\n", chip_.Calibration());
    recorder_->PutText("chip/config.txt", t);
}

void SimUnit::RecordDownload(uint32_t offset, uint32_t length) {
    if (!recorder_ || !download_.valid) return;
    const ChipParams& p = download_.settings.params;
    struct Area {
        const char* file;
        uint32_t base, size;
    };
    std::vector<Area> areas = {{"download/main.bin", 0, p.MainBytes()}};
    if (p.BootBytes() != 0) areas.push_back({"download/boot.bin", p.MainBytes(), p.BootBytes()});
    if (p.HasAux()) areas.push_back({"download/aux.bin", kAuxBase, kAuxBytes});
    const std::span<const uint8_t> img = download_.image;
    for (const Area& a : areas) {
        const uint32_t lo = std::max(offset, a.base);
        const uint32_t hi = std::min(offset + length, a.base + a.size);
        if (lo >= hi || a.base + a.size > img.size()) continue;
        recorder_->Put(a.file, img.subspan(a.base, a.size), lo - a.base, hi - lo);
    }
}

void SimUnit::RecordRuns() {
    if (!recorder_) return;
    recorder_->PutText("download/runs.txt",
                       Format("OK = %d\nNG = %d\nSnValue = 0x%0.8x\n", runsOk_, runsNg_,
                              static_cast<unsigned>(download_.settings.snValue)));
}

}  // namespace kalmen::unitsim
