// Serial numbers and fixed data: the S/N page of the main window, the number written into the
// image before programming and advanced after each programmed chip, and the fixed bytes the
// operator stores at an address of the flash or EEP image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppView.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// A serial number as `SNEdit` shows it: decimal, or "0x" and eight hexadecimal digits.
std::string SerialNumberText(uint32_t value, bool decimal);

// A serial-number text that is a number its field cannot take; the message names the field and
// its range.
class ESnRangeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The S/N controls into the serial-number state (from the option collection). With serial
// numbers on, throws, with the state unchanged: EConvertError when a number text is not a
// number, ESnRangeError for a step outside 1..0xFFFF or a number outside 32 bits.
void ApplySNSettings(State& s, IFormControls& ui, IInfoMemo& memo, const IClock& clock);

// After device n programmed a chip: the next number, shown in `SNEdit`. Nothing while
// `CheckBoxSN` is unticked. Device 0 (or a device without a gang slot) adds one step.
void IncrementSN(State& s, IFormControls& ui, int device = 0);

// The current number into the image at the serial-number address (before Program and Auto),
// with the views and, for flash, the main checksum refreshed.
void InsertSNIntoImage(State& s, const IFormControls& ui, IAppView& v);

// Handlers of the S/N page.
void CheckBoxSNClick(IFormControls& ui);
void ChkBoxSNEPClick(IFormControls& ui);
// Throws EConvertError when `SNEdit` is not a number.
void ChkBoxSNDPClick(IFormControls& ui);

// Key filters of `SNEdit` and `AddrEdit`: the key itself when it may be typed, else the bell
// character 7 (the key is dropped).
constexpr char32_t kRejectedKey = 7;
char32_t SNEditKeyPress(char32_t key);
char32_t EditKey1KeyPress(char32_t key);

// Fixed data: at most this many bytes.
constexpr size_t kFixedDataMax = 255;

// Reads one token from `pos`: blanks skipped, then every character up to the next blank or the
// end. False when only blanks were left.
bool NextHexToken(std::string_view text, size_t& pos, std::string_view& token);

// A fixed-data text read: one byte per blank-separated token of one or two hexadecimal digits
// (at most kFixedDataMax), or the first token that is no such byte, with no bytes.
struct FixedData {
    std::vector<uint8_t> bytes;
    std::string badToken;
};
FixedData ParseFixedData(std::string_view text);
// The message for a token that is not a hexadecimal byte.
std::string BadFixedDataText(Edition ed, const std::string& token);
// The message when `count` bytes from `addr` (a word address for flash, an EEP address) do not
// all fall inside the chip's memory; nullopt when they do.
std::optional<std::string> FixedDataOutsideChip(const State& s, bool eep, int64_t addr,
                                                size_t count, Edition ed);

// The bytes into MainImage from word address `wordAddr`: PIC10/12/16 into the low bytes of
// consecutive words, PIC24/dsPIC into the program bytes a chip stores (phantom bytes passed
// over), the others into consecutive bytes.
void StoreFixedDataFlash(State& s, int32_t wordAddr, std::span<const uint8_t> data);
// The bytes into EEPImage from the 16-bit address `addr`.
void StoreFixedDataEep(State& s, int32_t addr, std::span<const uint8_t> data);

// After the fixed-data dialog stored its bytes: checksums and view of the image that took them
// (`SnFormShown` 1: EEP data, else flash).
void RefreshAfterFixedData(State& s, IAppView& v);

}  // namespace kalmen
