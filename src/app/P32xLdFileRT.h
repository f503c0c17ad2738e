// PIC32 object-file readers and the PIC32 address map: main flash into the main image, boot flash
// (with the configuration page) into the boot image.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/ObjImageMap.h"
#include "core/DefDIVo4In1.h"
#include "platform/Dialogs.h"

namespace kalmen {

enum class P32Dest { Main, Boot, Drop };
struct P32Place {
    P32Dest dest;
    uint64_t offset;
};

// Where a PIC32 file address goes. Boot-flash region k lies in the boot image after the earlier
// regions, as the boot view and the boot programming take it, whether the file names it by its
// own address or, for the panels from 0x1FC40000, by its boot alias 256 KB lower; the rest of
// the boot space lies at its distance from the first region's base. Parts without boot regions,
// and the lower boot alias of parts whose first region lies higher, use the 64 KB-aligned window
// that holds the configuration page, which is where the configuration page is taken from.
P32Place Pic32Place(const State& s, uint64_t addr);

// Reads the text through the PIC32 map and returns what it found; the state's results stay.
ReadTally ReadPic32Text(State& s, IMessageBox& box, RecordFormat format, std::string_view text);

// The readers of the Load command: they also leave their results in the state.
ReadTally LoadHexFile32(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadS19File32(State& s, IMessageBox& box, std::string_view text);

}  // namespace kalmen
