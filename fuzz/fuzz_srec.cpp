// Fuzz target: the Motorola S-record readers over arbitrary text, with the PIC18 and PIC24 maps
// of the HEX files. The first byte chooses the reader and the chip layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "app/KlxParsFilePIC.h"
#include "core/HdlPIC32xxChipS.h"

using namespace kalmen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static State s;
    fuzz::AnswerBox box;
    const bool pic32 = data[0] & 1;
    if (data[0] & 2)
        SetPic32MZDefaultCfg(s);
    else
        SetPic32MXDefaultCfg(s);
    s.ImageBase = pic32 ? 0x1D000000 : 0;
    s.EepBaseAddr = (data[0] & 16) ? 0x380000 : 0x310000;
    const ObjReader reader = pic32            ? ObjReader::S19_32
                             : (data[0] & 8)  ? ObjReader::S19_18Ext
                             : (data[0] & 32) ? ObjReader::S19_18
                             : (data[0] & 64) ? ObjReader::S19_24
                                              : ObjReader::S19;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    ReadObjectText(s, box, reader, text, &s.MainImage, data[0] & 4 ? 0x1000 : 0);
    return 0;
}
