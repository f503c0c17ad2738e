// The bit-field routine the configuration dialogs share.
#pragma once

#include <cstdint>

namespace kalmen::cfgdlg {

// Replaces the field of `width` bits at `shift` in `word` by `value`: the field is cleared and
// value shl shift added, in 16 bits. The value is not masked to the width, so a value of
// 2^width or more carries into the bits above the field: callers pass values below 2^width.
void SetBitField(uint16_t& word, int value, uint8_t width, uint8_t shift);

}  // namespace kalmen::cfgdlg
