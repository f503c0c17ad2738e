// Fuzz target: the project reader and, for inputs whose only fault is the byte sum, the whole
// open (the sum is put right so the restore runs too).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/HdlPrjRdWtRT.h"

using namespace kalmen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static State s;
    static fuzz::NullView view;
    static SeededRandom rng(1);
    fuzz::AnswerBox box;
    ScriptedFileDialog files;
    AppCtx c{s, view, box, files, rng};
    FileBytes bytes(data, data + size);
    ProjectContent p;
    if (ParseProject(bytes.data(), bytes.size(), p) == prj::BadSum && p.sumOffset + 4 <= size) {
        for (int i = 0; i < 4; ++i)
            bytes[p.sumOffset + i] = static_cast<uint8_t>(p.runningSum >> (8 * i));
    }
    LoadProjectBytes(c, bytes, size % 2 == 0);
    return 0;
}
