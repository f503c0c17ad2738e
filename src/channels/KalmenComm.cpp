// Command packet builders of a channel.
#include "channels/KalmenComm.h"

#include <algorithm>
#include <cstring>

#include "channels/P32xProgExcut.h"
#include "channels/link/SlipLink.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/SerialNumber.h"
#include "platform/TComm.h"

namespace kalmen {

namespace {

// The word of the control packet, as the units expect it; its last byte is replaced by 0xA8.
constexpr std::string_view kCtrlWord = "REST";
constexpr uint8_t kCtrlTail = 0xA8;

// Payload offsets shared by several commands.
constexpr size_t kAfterParamBlock = kPktHeaderLen + kChipParamBlockLen;  // 72
constexpr size_t kCfgAreaLen = 32;                                       // CfgWords2, CfgMask
constexpr size_t kExecAfterCfgArea = kAfterParamBlock + kCfgAreaLen;     // 104

std::vector<uint8_t>& Pkt(State& s, int n) {
    return s.Device(n).TxPkt;
}

void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// CfgWords2 entries 0..7, then CfgMask entries 0..7.
void PutCfgWordArea(const State& s, uint8_t* p) {
    for (size_t i = 0; i < 8; ++i) {
        Put16(p + 2 * i, s.CfgWords2[i]);
        Put16(p + 16 + 2 * i, s.CfgMask[i]);
    }
}

// Chip parameter block followed by one 4,096-byte block read from `image` at `addr`.
bool SendImageBlock(State& s, IRandom& rnd, int n, uint8_t code, uint16_t param,
                    const ImageBuf& image, uint64_t addr) {
    PutPktHeader(s, n, code, param);
    FillChipParamBlock(s, rnd, n);
    uint8_t* data = Pkt(s, n).data() + kAfterParamBlock;
    image.read(addr, data, kDataBlockLen);
    if (&image == &s.MainImage)
        OverlayDeviceSerial(s, n, false, addr, std::span<uint8_t>(data, kDataBlockLen));
    return SendPkt(s, n, static_cast<uint16_t>(kChipParamBlockLen + kDataBlockLen));
}

// One 4,096-byte block read from `image` at `addr`, without a chip parameter block.
bool SendBareBlock(State& s, int n, uint8_t code, uint16_t param, const ImageBuf& image,
                   uint64_t addr) {
    PutPktHeader(s, n, code, param);
    image.read(addr, Pkt(s, n).data() + kPktHeaderLen, kDataBlockLen);
    return SendPkt(s, n, static_cast<uint16_t>(kDataBlockLen));
}

uint64_t AuxBase(uint32_t eepBaseAddr) {
    return eepBaseAddr & ~uint32_t{0xF};
}

}  // namespace

void PutPktHeader(State& s, int n, uint8_t code, uint16_t param) {
    uint8_t* p = Pkt(s, n).data();
    p[0] = code;
    Put16(p + 1, param);
    p[3] = kProductCode;
    p[4] = s.ChipFamily;
    p[5] = s.ChipType;
}

bool SendPkt(State& s, int n, uint16_t payloadLen) {
    std::vector<uint8_t>& pkt = Pkt(s, n);
    const size_t total = kPktHeaderLen + payloadLen + 2;
    if (total > pkt.size()) return false;
    Put16(pkt.data() + 6, payloadLen);
    const auto last = static_cast<uint32_t>(kPktHeaderLen + payloadLen - 1);
    Put16(pkt.data() + kPktHeaderLen + payloadLen, PktCrc16(pkt, 0, last));
    std::vector<uint8_t>& frame = s.Device(n).TxFrame;
    const size_t len = EncodeSlipFrame(std::span<const uint8_t>(pkt.data(), total), frame);
    TComm* comm = s.Device(n).ChanComm;
    if (len == 0 || !comm) return false;
    return comm->WritePortData(frame.data(), len);
}

void FillChipParamBlock(State& s, IRandom& rnd, int n, size_t offset) {
    std::vector<uint8_t>& pkt = Pkt(s, n);
    if (offset + kChipParamBlockLen > pkt.size()) return;
    uint8_t* b = pkt.data() + offset;
    const bool pic32 = IsPic32(s.ChipFamily);
    b[0] = s.PartitionOpt;
    b[1] = s.FlashSize256;
    b[2] = s.ChipOptions3;
    b[3] = kProductCode;
    b[4] = s.ChipFamily;
    b[5] = s.ChipType;
    b[6] = static_cast<uint8_t>(rnd.Next(255));
    b[7] = s.AutoDetect;
    b[8] = pic32 ? static_cast<uint8_t>(s.RowWords) : s.LatchSize;
    b[9] = pic32 ? static_cast<uint8_t>(s.RowWords >> 8) : s.CalWordMode;
    b[10] = static_cast<uint8_t>(rnd.Next(256));
    b[11] = 0;
    b[12] = static_cast<uint8_t>(rnd.Next(255));
    b[13] = static_cast<uint8_t>(rnd.Next(255));
    b[14] = s.ChipParamB;
    b[15] = s.ChipParamA;
    Put16(b + 16, s.FlashSizeK);
    Put16(b + 18, s.EepDataCount);
    Put16(b + 20, s.CfgWords[6]);
    Put16(b + 22, s.CfgWords[7]);

    uint8_t* id = b + 24;
    const FamilyRecord& family = FamilyOf(s);
    switch (family.idField) {
        case IdField::ExtendedWords:
            for (size_t i = 0; i < 4; ++i)
                Put16(id + 2 * i, s.CfgWordsExt[i]);
            break;
        case IdField::IdBytes:
            std::memcpy(id, s.IdBytes.data(), 8);
            break;
        case IdField::UserIds7Bit:
            for (size_t i = 0; i < 4; ++i) {
                id[2 * i] = static_cast<uint8_t>(s.UserId[i] | 0x80);
                id[2 * i + 1] = 0x3F;
            }
            break;
        case IdField::UserIds:
            for (size_t i = 0; i < 4; ++i) {
                id[2 * i] = s.UserId[i];
                id[2 * i + 1] = s.UserIdHi[i];
            }
            break;
    }
    if (family.idHighNibble) {
        for (size_t i = 0; i < 4; ++i)
            id[2 * i + 1] = 0x0F;
    }

    b[32] = s.FamilyClass;
    b[33] = s.ChipOptions2;
    b[34] = s.ChipOptions;
    b[35] = s.CfgWordCount;
    for (size_t i = 0; i < 6; ++i)
        Put16(b + 36 + 2 * i, s.CfgWords[i]);
    Put16(b + 48, s.MainCrc);
    Put16(b + 50, s.MainSum);
    Put16(b + 52, s.EepCrc);
    Put16(b + 54, s.EepSum);
    b[56] = s.ChipInTime;
    b[57] = s.PowerUpTime;
    b[58] = s.ChipOffTime;
    b[59] = s.ChipOptions5;
    Put16(b + 60, s.ChipID);
    b[62] = s.ChipOptions4;
    b[63] = s.ChipOptions6;
}

void PutPktText(State& s, int n, std::string_view text, size_t offset, size_t width) {
    std::vector<uint8_t>& pkt = Pkt(s, n);
    if (offset >= pkt.size()) return;
    width = std::min(width, pkt.size() - offset);
    if (text.empty()) text = "?";
    const size_t len = std::min(text.size(), width);
    std::memcpy(pkt.data() + offset, text.data(), len);
    std::memset(pkt.data() + offset + len, 0, width - len);
}

uint16_t AppendProgExec(std::span<uint8_t> packet, uint8_t family, uint16_t rowWords,
                        size_t offset) {
    const ProgExecTable& t = ProgExec(ProgExecKindFor(family, rowWords));
    const size_t field = ProgExecFieldLen(t.count);
    if (offset + field > packet.size()) return 0;
    Put16(packet.data() + offset, t.count);
    std::memcpy(packet.data() + offset + 2, t.data.data(), t.data.size());
    return static_cast<uint16_t>(field);
}

bool SendChipCmd(State& s, IRandom& rnd, int n, uint8_t code, uint16_t param) {
    PutPktHeader(s, n, code, param);
    FillChipParamBlock(s, rnd, n);
    std::vector<uint8_t>& pkt = Pkt(s, n);
    PutCfgWordArea(s, pkt.data() + kAfterParamBlock);
    size_t len = kChipParamBlockLen + kCfgAreaLen;
    // A PIC32 read or verify of main flash sends the executive with its first block only.
    const bool exec =
        IsPic32(s.ChipFamily) && !(code == cmd::ReadMain && s.Device(n).ChanBlockKB != 0);
    if (exec) len += AppendProgExec(pkt, s.ChipFamily, s.RowWords, kExecAfterCfgArea);
    return SendPkt(s, n, static_cast<uint16_t>(len));
}

bool SendProgBlock(State& s, IRandom& rnd, int n, uint8_t code, uint16_t block) {
    s.Device(n).ChanP32Start = 0;
    return SendImageBlock(s, rnd, n, code, block, s.MainImage, uint64_t{block} * 1024);
}

bool SendEepBlock(State& s, IRandom& rnd, int n) {
    PutPktHeader(s, n, cmd::EepBlock, chipop::EepData);
    FillChipParamBlock(s, rnd, n);
    // The rest of the field is not written; the unit takes only EepDataCount bytes.
    const size_t count = std::min<size_t>(s.EepDataCount, kDataBlockLen);
    uint8_t* data = Pkt(s, n).data() + kAfterParamBlock;
    s.EEPImage.read(0, data, count);
    OverlayDeviceSerial(s, n, true, 0, std::span<uint8_t>(data, count));
    return SendPkt(s, n, static_cast<uint16_t>(kChipParamBlockLen + kDataBlockLen));
}

bool SendAuxBootBlock(State& s, IRandom& rnd, int n) {
    const uint16_t kb = s.Device(n).ChanBlockKB;
    const uint64_t off = uint64_t{kb} * 1024;
    if (IsPic32(s.ChipFamily))
        return SendImageBlock(s, rnd, n, cmd::BootBlock, kb, s.BootImage, off);
    return SendImageBlock(s, rnd, n, cmd::EepBlock, kb, s.MainImage, AuxBase(s.EepBaseAddr) + off);
}

bool SendWriteConfig(State& s, IRandom& rnd, int n) {
    PutPktHeader(s, n, cmd::ChipOp, chipop::WriteConfig);
    FillChipParamBlock(s, rnd, n);
    std::vector<uint8_t>& pkt = Pkt(s, n);
    uint8_t* p = pkt.data() + kAfterParamBlock;
    size_t len;
    if (FamilyOf(s).wideIdArea) {
        std::memcpy(p, s.IdBytes.data(), 32);
        std::memcpy(p + 32, s.CfgArea.data(), kCfgAreaSize);
        len = 0x160;
    } else if (IsPic32(s.ChipFamily)) {
        std::memcpy(p, s.CfgArea.data(), kCfgAreaSize);
        len = kChipParamBlockLen + kCfgAreaSize;
        len += AppendProgExec(pkt, s.ChipFamily, s.RowWords, kPktHeaderLen + len);
    } else {
        // Offsets 120..263 are not written and carry no meaning.
        PutCfgWordArea(s, p);
        std::memcpy(p + kCfgAreaLen, s.IdBytes.data(), 16);
        len = 0x100;
    }
    return SendPkt(s, n, static_cast<uint16_t>(len));
}

bool SendReadConfig(State& s, IRandom& rnd, int n) {
    PutPktHeader(s, n, cmd::ChipOp, chipop::ReadConfig);
    FillChipParamBlock(s, rnd, n);
    // Bytes 72..103 are not written by this command and carry no meaning.
    size_t len = kChipParamBlockLen + kCfgAreaLen;
    if (IsPic32(s.ChipFamily))
        len += AppendProgExec(Pkt(s, n), s.ChipFamily, s.RowWords, kExecAfterCfgArea);
    return SendPkt(s, n, static_cast<uint16_t>(len));
}

bool SendDownloadBlock(State& s, int n, uint8_t code, uint16_t block) {
    return SendBareBlock(s, n, code, block, s.MainImage, uint64_t{block} * 1024);
}

bool SendDownloadAuxBlock(State& s, int n, uint8_t code, uint16_t block, uint32_t eepBaseAddr) {
    const auto param = static_cast<uint16_t>(block + (eepBaseAddr >> 10));
    return SendBareBlock(s, n, code, param, s.MainImage,
                         AuxBase(eepBaseAddr) + uint64_t{block} * 1024);
}

bool SendDownloadBootBlock(State& s, int n, uint16_t block) {
    const auto param = static_cast<uint16_t>(s.MainFlashKB + block);
    return SendBareBlock(s, n, cmd::Download, param, s.BootImage, uint64_t{block} * 1024);
}

bool SendProgExec(State& s, int n) {
    PutPktHeader(s, n, cmd::ProgExec, 0);
    const uint16_t len = AppendProgExec(Pkt(s, n), s.ChipFamily, s.RowWords, kPktHeaderLen);
    return SendPkt(s, n, len);
}

bool SendP32ProgStart(State& s, IRandom& rnd, int n) {
    PutPktHeader(s, n, cmd::P32ProgStart, 0);
    FillChipParamBlock(s, rnd, n);
    const size_t len =
        kChipParamBlockLen + AppendProgExec(Pkt(s, n), s.ChipFamily, s.RowWords, kAfterParamBlock);
    return SendPkt(s, n, static_cast<uint16_t>(len));
}

bool SendCtrlCmd(State& s, IRandom& rnd, int n, uint8_t code) {
    std::vector<uint8_t>& pkt = Pkt(s, n);
    pkt[0] = code;
    // The word takes the places of parameter, product code, family and type.
    PutPktText(s, n, kCtrlWord, 1, 5);
    pkt[5] = kCtrlTail;
    pkt[8] = static_cast<uint8_t>(rnd.Next(255));
    pkt[9] = static_cast<uint8_t>(rnd.Next(255));
    s.Device(n).ChanState = op::Control;
    return SendPkt(s, n, 2);
}

}  // namespace kalmen
