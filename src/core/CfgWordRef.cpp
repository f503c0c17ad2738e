// Access to the configuration words by reference.
#include "core/CfgWordRef.h"

namespace kalmen {

namespace {

uint8_t AreaAt(unsigned offset) {
    return static_cast<uint8_t>(offset & 0xFF);
}

}  // namespace

bool CfgRefValid(CfgRef r) {
    switch (r.src) {
        case CfgSrc::Words:
            return r.index < 8;
        case CfgSrc::Ext:
        case CfgSrc::Ext2:
            return r.index < 4;
        case CfgSrc::AreaByte:
        case CfgSrc::AreaWord32:
            return true;
    }
    return false;
}

uint32_t CfgRead(const State& s, CfgRef r) {
    switch (r.src) {
        case CfgSrc::Words:
            return s.CfgWords.at(r.index);
        case CfgSrc::Ext:
            return s.CfgWordsExt.at(r.index);
        case CfgSrc::Ext2:
            return s.CfgWordsExt2.at(r.index);
        case CfgSrc::AreaByte:
            return s.CfgArea[r.index];
        case CfgSrc::AreaWord32: {
            uint32_t v = 0;
            for (unsigned j = 0; j < 4; ++j)
                v |= static_cast<uint32_t>(s.CfgArea[AreaAt(r.index + j)]) << (8 * j);
            return v;
        }
    }
    return 0;
}

void CfgWrite(State& s, CfgRef r, uint32_t value) {
    const auto w16 = static_cast<uint16_t>(value);
    switch (r.src) {
        case CfgSrc::Words:
            s.CfgWords.at(r.index) = w16;
            return;
        case CfgSrc::Ext:
            s.CfgWordsExt.at(r.index) = w16;
            return;
        case CfgSrc::Ext2:
            s.CfgWordsExt2.at(r.index) = w16;
            return;
        case CfgSrc::AreaByte:
            s.CfgArea[r.index] = static_cast<uint8_t>(value);
            return;
        case CfgSrc::AreaWord32:
            for (unsigned j = 0; j < 4; ++j)
                s.CfgArea[AreaAt(r.index + j)] = static_cast<uint8_t>(value >> (8 * j));
            return;
    }
}

uint32_t CfgMaskRead(const State& s, CfgRef r) {
    switch (r.src) {
        case CfgSrc::Words:
            return s.CfgMask.at(r.index);
        case CfgSrc::Ext:
            return s.CfgMaskExt.at(CfgMaskExtIndex(r.index));
        case CfgSrc::Ext2:
            return s.CfgMaskExt2.at(r.index);
        case CfgSrc::AreaByte:
            return s.CfgArea[AreaAt(r.index + kCfgAreaMaskOffset)];
        case CfgSrc::AreaWord32:
            break;
    }
    return 0xFFFFFFFFu;
}

void CfgMaskWrite(State& s, CfgRef r, uint32_t value) {
    const auto w16 = static_cast<uint16_t>(value);
    switch (r.src) {
        case CfgSrc::Words:
            s.CfgMask.at(r.index) = w16;
            return;
        case CfgSrc::Ext:
            s.CfgMaskExt.at(CfgMaskExtIndex(r.index)) = w16;
            return;
        case CfgSrc::Ext2:
            s.CfgMaskExt2.at(r.index) = w16;
            return;
        case CfgSrc::AreaByte:
            s.CfgArea[AreaAt(r.index + kCfgAreaMaskOffset)] = static_cast<uint8_t>(value);
            return;
        case CfgSrc::AreaWord32:
            return;
    }
}

}  // namespace kalmen
