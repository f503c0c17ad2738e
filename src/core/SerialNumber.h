// Where a chip's serial number lies in the images, and the number each device of a gang
// writes: one image serves every device, so each device puts its own number over it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/DefDIVo4In1.h"
#include "platform/EditionTexts.h"

namespace kalmen {

// The image bytes of the chip's memory that a serial number or fixed data goes to: the main
// flash as shown (within the first MB, which is all these writers address), or the data EEPROM
// at the start of the EEP image. Empty (lo > hi) when the chip has no such memory. The flash may
// end in words of the chip's own, which data must leave alone: the configuration words of the
// families that keep them there, or the factory calibration word.
struct ChipImageRange {
    bool eep = false;
    uint64_t lo = 0, hi = 0;
    uint64_t ownFirst = UINT64_MAX;  // the first byte of those words; none when above hi
    TextId ownWhat = TextId::CfgWordsWhat;
    bool HasOwnWords() const { return ownFirst <= hi; }
    // The last byte data may take.
    uint64_t DataHi() const { return HasOwnWords() ? ownFirst - 1 : hi; }
    bool Holds(uint64_t first, uint64_t last) const { return lo <= first && last <= DataHi(); }
};
ChipImageRange ChipMemoryRange(const State& s, bool eep);
// The part keeps a factory calibration word in its last program word, which the units leave alone.
bool HasCalibrationWord(const State& s);

// The image byte that the `i`-th of a run of program bytes written from image byte `first` takes:
// PIC24/dsPIC pass over the phantom fourth byte of each instruction word, which a chip does not
// store; the other families run on byte by byte. Not wrapped into the image.
uint64_t ProgramByteIndex(uint8_t family, uint64_t first, uint64_t i);

// The message for `what` (SnWhat or FixedDataWhat) at image bytes first..last outside the
// chip's range `r`.
std::string OutsideChipText(Edition ed, TextId what, uint64_t first, uint64_t last,
                            const ChipImageRange& r);

struct SnPlacement {
    bool eep = false;                 // in EEPImage, else in MainImage
    std::array<uint32_t, 4> index{};  // image index of each byte, least significant first
};

// The four byte positions of the number, in the EEP data when `snInEep` and the part keeps its
// data EEPROM in the EEP image, else in flash (PIC10/12/16 and PIC18 the low bytes of four words,
// the others the next four program bytes a chip stores).
SnPlacement SerialNumberPlacement(const State& s, bool snInEep);
// The same for the settings in effect; nullopt when serial numbers are off.
std::optional<SnPlacement> SerialNumberPlacement(const State& s);

// The message when the bytes of the number in effect do not all fall inside the chip's memory
// they go to; nullopt when they do or serial numbers are off.
std::optional<std::string> SerialNumberOutsideChip(const State& s, Edition ed);

// Hands out the numbers for the devices about to start, in this order: the first takes the
// current number, each next one step more.
void AssignSerialSlots(State& s, std::span<const int> devices);

// The number device n writes (the current number when it has no slot).
uint32_t DeviceSerialNumber(const State& s, int n);
// The step a device's stand-alone run adds per chip: the gang's devices count in turn.
// nullopt when that step does not fit the 16-bit field.
std::optional<uint16_t> DeviceSerialStep(const State& s, int n);

// The image byte at `index` as device n writes it: its own number over the serial bytes.
uint8_t DeviceImageByte(const State& s, int n, bool eep, uint64_t index);
// Puts device n's number over `bytes`, which hold image bytes from `start` on.
void OverlayDeviceSerial(const State& s, int n, bool eep, uint64_t start, std::span<uint8_t> bytes);

// After device n programmed a chip: the next free number. A device's success never moves the
// number back below what a later device of the gang used, and a failed chip's number is not
// given again while a later one succeeded.
void AdvanceSerialNumber(State& s, int n);

}  // namespace kalmen
