// Image maps and extraction of IDs, configuration and EEP data from loaded images. Addresses
// are used as they are, never folded into the first megabyte: the extended maps keep IDs and
// configuration at 0x200000 and 0x210000, and a fold would return program bytes there.
#include "core/PicComRout.h"

#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/P2xxIniCfgRT.h"

#include <algorithm>

namespace kalmen {

namespace {

uint16_t W(const State& s, uint32_t a) {
    return s.MainImage.get16(a);
}

}  // namespace

void SetPic16ImageMap(State& s, uint8_t family) {
    uint32_t id = 0x4000, cfg = 0x400E, eep = 0x4200;
    switch (FamilyOf(family, s.ChipType).imageMap) {
        case ImageMap::BaselineAtEnd:
            id = static_cast<uint32_t>(s.FlashSizeK) * 256 + s.FlashSize256 * 512u;
            cfg = 2 * id - 2;
            eep = 0x0FFF;
            break;
        case ImageMap::Pic10F32x:
            eep = 0x0FFF;
            break;
        case ImageMap::BaselineEep:
            id = 0x0880, cfg = 0x1FFE, eep = 0x0800;
            break;
        case ImageMap::Baseline:
            id = 0x0800, cfg = 0x1FFE, eep = 0;
            break;
        case ImageMap::Baseline2K:
            id = 0x1000, cfg = 0x1FFE, eep = 0;
            break;
        case ImageMap::Pic1xExtended:
            id = 0x10000, cfg = 0x1000E, eep = 0x1E000;
            break;
        case ImageMap::Mcp:
            eep = 0;
            break;
        default:
            break;
    }
    s.IdImageAddr = id;
    s.CfgImageAddr = cfg;
    s.EepBaseAddr = eep;
}

void SetPic18ImageMap(State& s) {
    if (IsPic18Area(s.ChipFamily)) {
        s.IdImageAddr = 0x200000, s.CfgImageAddr = 0x300000, s.EepBaseAddr = 0x380000;
    } else if (s.UidMode) {
        s.IdImageAddr = 0x200000, s.CfgImageAddr = 0x300000, s.EepBaseAddr = 0x310000;
    } else {
        s.IdImageAddr = 0x20000, s.CfgImageAddr = 0x30000, s.EepBaseAddr = 0xF0000;
    }
}

void ExtractIdAndConfig(State& s, uint32_t idAddr, uint32_t cfgAddr) {
    if (!s.DataLoaded) return;
    ReadIdFromImage(s, idAddr);
    ReadConfigFromImage(s, cfgAddr);
}

void ReadIdFromImage(State& s, uint32_t a) {
    for (uint32_t i = 0; i < 4; ++i) {
        const uint8_t lo = s.MainImage.get(a + 2 * i);
        s.UserId[i] = lo;
        if (s.UidMode) {
            const uint8_t hi = s.MainImage.get(a + 2 * i + 1);
            s.IdBytes[2 * i] = lo;
            s.IdBytes[2 * i + 1] = hi;
            s.UserIdHi[i] = hi;
        } else {
            s.UserId[i] &= static_cast<uint8_t>(s.IdMask);
            // A 14-bit ID keeps its high bits too.
            if (s.IdMask > 0xFF)
                s.UserIdHi[i] =
                    static_cast<uint8_t>(s.MainImage.get(a + 2 * i + 1) & (s.IdMask >> 8));
        }
    }
}

uint16_t Pic1xIdWordSent(const State& s, uint16_t v) {
    const FamilyRecord& f = FamilyOf(s);
    const uint32_t w = (uint32_t{v} & s.IdMask) | s.IdMaskHi;
    auto lo = static_cast<uint8_t>(w);
    auto hi = static_cast<uint8_t>(w >> 8);
    if (f.idField == IdField::UserIds7Bit) {
        lo |= 0x80;
        hi = 0x3F;
    }
    if (f.idHighNibble) hi = 0x0F;
    return static_cast<uint16_t>(lo | hi << 8);
}

void ReadConfigFromImage(State& s, uint32_t a) {
    auto& w = s.CfgWords;
    const auto& m = s.CfgMask;
    const uint32_t c = s.CfgImageAddr;
    switch (const ImageWords how = FamilyOf(s).imageWords) {
        case ImageWords::Baseline:
            w[0] = (W(s, 0x1FFE) | m[0]) & 0x0FFF;
            break;
        case ImageWords::BaselineFixed:
            w[0] = (W(s, 0x1FFE) | 0x0FF0) & 0x0FFF;
            break;
        case ImageWords::Word400E:
            w[0] = W(s, 0x400E) | m[0];
            break;
        case ImageWords::Five:
        case ImageWords::FiveUnimplemented:
            for (uint32_t i = 0; i < 5; ++i)
                w[i] = W(s, c + 2 * i);
            if (how == ImageWords::FiveUnimplemented)
                for (int i = 0; i < 5; ++i)
                    w[i] |= static_cast<uint16_t>(~m[i] & 0x3FFF);
            break;
        case ImageWords::FourMasked:
            for (uint32_t i = 0; i < 4; ++i)
                w[i] = (W(s, c + 2 * i) & 0x3FFF) | m[i];
            break;
        default:
            w[0] = W(s, a) & 0x3FFF;
            // Family 0x40 forces only its word-0 mask too: bit 13 is CP or DEBUG on most of its
            // parts.
            if (how == ImageWords::WordsMasked) w[0] |= m[0];
            w[1] = (W(s, a + 2) & 0x3FFF) | m[1];
            if (s.CfgWordCount > 2) w[2] = (W(s, a + 4) & 0x3FFF) | m[2];
            if (s.CfgWordCount > 3) w[3] = (W(s, a + 6) & 0x3FFF) | m[3];
            // The fifth word holds CP and CPD: without it a protected file would go out
            // unprotected.
            if (s.CfgWordCount > 4) w[4] = (W(s, a + 8) & 0x3FFF) | m[4];
            break;
    }
    if (s.CfgLayout == 4) w[0] &= m[0];
}

void ReadPic18CfgFromImage(State& s) {
    if (!s.DataLoaded) return;
    s.CfgUpdated = 1;
    s.MainImage.read(0x20000, s.IdBytes.data(), 16);
    auto& w = s.CfgWords;
    const auto& m = s.CfgMask;
    const ImageWords how = FamilyOf(s).imageWords;
    const uint32_t e = 16 * ((static_cast<uint32_t>(s.FlashSizeK) * 2048 - 8) / 16) + 8;
    if (how == ImageWords::Pic18FlashEnd) {
        for (uint32_t i = 0; i < 4; ++i)
            w[i] = (W(s, e + 2 * i) | 0xF000) & m[i];
    } else if (how == ImageWords::Pic18FlashEndJ) {
        // The file's words as they are, but for the top four bits that keep a word in flash a
        // NOP; the masks (implemented bits) are the dialogs' business.
        for (uint32_t i = 0; i < 4; ++i)
            w[i] = W(s, e + 2 * i) | 0xF000;
        if (s.JSeries != 0) w[0] &= 0xF7FF;
    } else if (how == ImageWords::Pic18Plain || s.UidMode) {
        for (uint32_t i = 0; i < 6; ++i)
            w[i] = W(s, 0x30000 + 2 * i);
    } else {
        for (uint32_t i = 0; i < 7; ++i)
            w[i] = W(s, 0x30000 + 2 * i) & m[i];
        if (how == ImageWords::Pic18MaskedByType && s.ChipType < 0x40) {
            if (s.ChipType & 0x08)
                w[1] &= 0xFFDF;
            else
                w[1] |= 0x20;
        }
    }
}

void ReadPic24CfgFromImage(State& s) {
    if (!s.DataLoaded) return;
    for (uint32_t i = 0; i < 8; ++i)
        s.CfgWords[i] = W(s, 0xF0000 + 4 * i);
    // The user IDs follow the eight registers in the folded configuration space; program flash
    // at 0x30020 holds user code, which must never be taken for IDs.
    for (uint32_t i = 0; i < 4; ++i)
        s.UserId[i] = s.MainImage.get(0xF0020 + 4 * i);
    for (int i = 0; i < 8; ++i)
        s.CfgWords[i] &= s.CfgMask[i];
}

void CopyIdAreaFromImage(State& s) {
    if (IsPic18Classic(s.ChipFamily)) {
        s.MainImage.read(0x200000, s.IdBytes.data(), 16);
        for (uint32_t i = 0; i < 6; ++i)
            s.CfgWords[i] = W(s, 0x210000 + 2 * i);
        return;
    }
    s.MainImage.read(0x200000, s.IdBytes.data(), 32);
    // CfgWordCount + 1 bytes, kept inside the area.
    const size_t n = std::min<size_t>(static_cast<size_t>(s.CfgWordCount) + 1, s.CfgArea.size());
    s.MainImage.read(0x210000, s.CfgArea.data(), n);
    for (size_t i = 0; i < s.CfgWordCount && 0x50 + i < s.CfgArea.size(); ++i)
        s.CfgArea[i] = static_cast<uint8_t>(s.CfgArea[i] | ~s.CfgArea[0x50 + i]);
}

// When the EEP base lies outside the main image (extended maps), the reader has stored the EEP
// data in the EEP image directly; there is nothing to copy, and erasing would lose it.
void CopyEepFromImage8(State& s) {
    const uint32_t b = s.EepBaseAddr & ~0xFu;
    if (!s.MainImage.contains(b)) return;
    s.EEPImage.fill(0, 2048, 0xFF);
    if (s.EepDataSize == 0) return;
    for (uint32_t i = 0; i < 1024; ++i)
        s.EEPImage.set(i, s.MainImage.get(b + i));
}

void CopyEepFromImage16(State& s) {
    const uint32_t b = s.EepBaseAddr & ~0xFu;
    if (!s.MainImage.contains(b)) return;
    s.EEPImage.fill(0, 2048, 0xFF);
    if (s.EepDataSize == 0) return;
    for (uint32_t i = 0; i < 1024; ++i)
        s.EEPImage.set(i, s.MainImage.get(b + 2 * i));
}

void CopyEepFromImage24(State& s) {
    s.EEPImage.fill(0, 4096, 0xFF);
    if (s.EepDataSize == 0) return;
    const uint64_t src = 2ull * s.EepBaseAddr;
    if (src < 0xF10000) return;  // no dsPIC30F EEPROM window in the image
    const uint64_t base = src - 0xF10000;
    for (uint64_t i = 0; i < 1024; ++i) {
        s.EEPImage.set(2 * i, s.MainImage.get(base + 4 * i));
        s.EEPImage.set(2 * i + 1, s.MainImage.get(base + 4 * i + 1));
    }
}

void CopyCfgAreaFromBoot(State& s) {
    const uint32_t p = s.CfgBaseAddr & 0xFF00;
    s.BootImage.read(p, s.CfgArea.data(), 256);
    if (FamilyOf(s).keepsBootCfgPage) return;
    s.CfgArea[255] &= 0x7F;
    s.BootImage.fill(p, 256, 0xFF);
    s.BootImage.set(p + 255, s.BootImage.get(p + 255) & 0x7F);
}

// --- What a load takes out of the images, by family ---

void LoadCfgPic1x(State& s) {
    CopyEepFromImage16(s);
    ExtractIdAndConfig(s, s.IdImageAddr, s.CfgImageAddr);
}

void LoadCfgPic18(State& s) {
    CopyEepFromImage8(s);
    ReadPic18CfgFromImage(s);
}

void LoadCfgPic24High(State& s) {
    if (s.HighImage) ReadPic24CfgFromImage(s);
}

void LoadCfgDsPic30(State& s) {
    ReadPic24CfgFromImage(s);
    CopyEepFromImage24(s);
}

void LoadCfgFamA8(State& s) {
    CopyEepFromImage24(s);
    ReadFlashCfgFamA8(s);
}

void LoadCfgFamE4(State& s) {
    ReadFlashCfgFamE4(s);
    const int64_t at = int64_t{s.FlashSizeK} * 2048 - 215;
    if (at >= 0)
        s.MainImage.set(static_cast<uint64_t>(at),
                        s.MainImage.get(static_cast<uint64_t>(at)) & 0x7F);
}

void TakeCfgFromImages(State& s) {
    FamilyOf(s).loadCfg(s);
    KeepFlashCfgAsShown(s);
}

}  // namespace kalmen
