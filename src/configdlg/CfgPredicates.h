// Named rules over the chosen chip for the dialog tables: `TypeBelow<16>`,
// `AnyOf<TypeBelow<16>, TypeIs<32>>`, `NameIs<"PIC12F519">`. Each is a plain function, so a
// table holds its address as data.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/DefDIVo4In1.h"

namespace kalmen::cfgdlg {

// A text usable as a template argument.
template <size_t N>
struct Text {
    char s[N]{};
    constexpr Text(const char (&a)[N]) {
        for (size_t i = 0; i < N; ++i)
            s[i] = a[i];
    }
    constexpr std::string_view view() const { return {s, N - 1}; }
};

template <int N>
bool TypeIs(const State& s) {
    return s.ChipType == N;
}
template <int N>
bool TypeBelow(const State& s) {
    return s.ChipType < N;
}
template <int N>
bool TypeAtLeast(const State& s) {
    return s.ChipType >= N;
}
template <int Lo, int Hi>
bool TypeIn(const State& s) {
    return s.ChipType >= Lo && s.ChipType <= Hi;
}
template <int Mask>
bool TypeBits(const State& s) {
    return (s.ChipType & Mask) != 0;
}

template <int N>
bool FamilyIs(const State& s) {
    return s.ChipFamily == N;
}

template <int N>
bool FlashKIs(const State& s) {
    return s.FlashSizeK == N;
}
template <int N>
bool FlashKAbove(const State& s) {
    return s.FlashSizeK > N;
}
template <int N>
bool FlashKAtLeast(const State& s) {
    return s.FlashSizeK >= N;
}

template <int N>
bool LayoutIs(const State& s) {
    return s.CfgLayout == N;
}
template <int N>
bool Fam80Is(const State& s) {
    return s.Fam80Variant == N;
}
template <int N>
bool Fam81Is(const State& s) {
    return s.Fam81Variant == N;
}
template <int Mask>
bool JFlagsAny(const State& s) {
    return (s.JPartFlags & Mask) != 0;
}
template <int N>
bool JSeriesIs(const State& s) {
    return s.JSeries == N;
}
template <int Bit>
bool Cfg30Bit(const State& s) {
    return (s.Cfg30Features >> Bit) & 1;
}
template <int I>
bool Cfg33F(const State& s) {
    return s.Cfg33FFeatures[I] == 1;
}
template <int N>
bool WordCountAbove(const State& s) {
    return s.CfgWordCount > N;
}

template <Text T>
bool NameIs(const State& s) {
    return s.ChipName == T.view();
}
template <Text T>
bool NamePrefix(const State& s) {
    return std::string_view(s.ChipName).substr(0, T.view().size()) == T.view();
}

template <auto... P>
bool AnyOf(const State& s) {
    return (P(s) || ...);
}
template <auto... P>
bool AllOf(const State& s) {
    return (P(s) && ...);
}
template <auto P>
bool Not(const State& s) {
    return !P(s);
}

}  // namespace kalmen::cfgdlg
