// The shared bit-field routine.
#include "configdlg/ConfigComnRT.h"

namespace kalmen::cfgdlg {

void SetBitField(uint16_t& word, int value, uint8_t width, uint8_t shift) {
    const auto mask = static_cast<uint16_t>(((1u << width) - 1) << shift);
    word = static_cast<uint16_t>((word & ~mask) + (static_cast<unsigned>(value) << shift));
}

}  // namespace kalmen::cfgdlg
