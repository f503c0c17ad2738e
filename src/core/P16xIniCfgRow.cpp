// Application of family default rows to the state.
#include "core/P16xIniCfgRow.h"

namespace kalmen::famrow {

namespace {

uint8_t& OptionByte(State& s, Opt t) {
    switch (t) {
        case Opt::ChipOptions:
            return s.ChipOptions;
        case Opt::ChipOptions2:
            return s.ChipOptions2;
        case Opt::ChipOptions3:
            return s.ChipOptions3;
        case Opt::ChipOptions4:
            return s.ChipOptions4;
        case Opt::ChipOptions5:
            return s.ChipOptions5;
        case Opt::ChipOptions6:
            return s.ChipOptions6;
        case Opt::ChipParamA:
            return s.ChipParamA;
        case Opt::ChipParamB:
            return s.ChipParamB;
        case Opt::FamilyClass:
            return s.FamilyClass;
        case Opt::CalWordMode:
            return s.CalWordMode;
        case Opt::FlashSize256:
            return s.FlashSize256;
    }
    return s.ChipOptions;
}

void ApplyExt(std::array<uint16_t, 4>& dst, const Ext& e) {
    for (size_t i = 0; i < dst.size(); ++i)
        if (e[i] != kKeep) dst[i] = static_cast<uint16_t>(e[i]);
}

}  // namespace

void ApplyEntries(std::array<uint16_t, 8>& dst, const Entries& e) {
    for (size_t i = 0; i < dst.size(); ++i)
        if (e[i] != kKeep) dst[i] = static_cast<uint16_t>(e[i]);
}

void ApplyOptions(State& s, const OptionList& options) {
    for (uint8_t i = 0; i < options.count; ++i) {
        const OptionOp& o = options.ops[i];
        uint8_t& b = OptionByte(s, o.target);
        switch (o.kind) {
            case OpKind::Set:
                b = o.value;
                break;
            case OpKind::Or:
                b |= o.value;
                break;
            case OpKind::And:
                b &= o.value;
                break;
        }
    }
}

void ApplyRow(State& s, const DefaultRow& row) {
    if (row.count != kKeep) s.CfgWordCount = static_cast<uint8_t>(row.count);
    ApplyEntries(s.CfgMask, row.masks);
    ApplyEntries(s.CfgWords, row.words);
    if (row.latch != kKeep) s.LatchSize = static_cast<uint8_t>(row.latch);
    if (row.cal != kKeep) s.CalWordMode = static_cast<uint8_t>(row.cal);
    if (row.layout != kKeep) s.CfgLayout = static_cast<uint8_t>(row.layout);
    ApplyOptions(s, row.options);
}

void ApplyFamilyRow(State& s, const FamilyRow& row) {
    ApplyRow(s, row.base);
    ApplyExt(s.CfgMaskExt, row.maskExt);
    ApplyExt(s.CfgWordsExt, row.wordsExt);
    ApplyExt(s.CfgMaskExt2, row.maskExt2);
    ApplyExt(s.CfgWordsExt2, row.wordsExt2);
    if (row.copyToSecondSet) s.CfgWords2 = s.CfgWords;
}

}  // namespace kalmen::famrow
