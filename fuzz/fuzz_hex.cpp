// Fuzz target: the Intel HEX readers of every family branch over arbitrary text. The first two
// bytes choose the reader and the chip layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "app/KlxParsFilePIC.h"
#include "core/HdlPIC32xxChipS.h"

using namespace kalmen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static State s;  // the images are large: one state serves every input
    fuzz::AnswerBox box;
    constexpr ObjReader kReaders[] = {ObjReader::Hex18, ObjReader::Hex24, ObjReader::HexRel,
                                      ObjReader::Hex18Ext, ObjReader::Hex32};
    const ObjReader reader = kReaders[data[0] % 5];
    switch (data[1] % 4) {
        case 0:
            SetPic32MXDefaultCfg(s);
            break;
        case 1:
            SetPic32MZDefaultCfg(s);
            break;
        case 2:
            SetPic32MKDefaultCfg(s);
            break;
        default:
            SetPic32MMDefaultCfg(s);
            break;
    }
    s.ImageBase = reader == ObjReader::Hex32 ? 0x1D000000 : 0;
    s.EepBaseAddr = (data[1] & 0x80) ? 0x380000 : 0x310000;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    ReadObjectText(s, box, reader, text, &s.EEPImage, data[1] & 0x40 ? 0x10000 : 0);
    return 0;
}
