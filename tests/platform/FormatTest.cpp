// Operator-text formatting: upper-case hex, precision as minimum digits, widths.
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kalmen {
namespace {

TEST(Format, IntegerAndTextSpecifiers) {
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {Format("Chip ID:0x%0.3x", 0x5A), "Chip ID:0x05A"},
        {Format("Chip ID:0x%0.3x", 0), "Chip ID:0x000"},
        {Format(" CONFIG1 = 0x%0.4x ", 0x3fffu), " CONFIG1 = 0x3FFF "},
        {Format("%x", 0xabcdef), "ABCDEF"},
        {Format("%X", 255), "FF"},
        {Format("Flash Memory: %d KW.", 128), "Flash Memory: 128 KW."},
        {Format("%d%%", 50), "50%"},
        {Format("%.4d", -12), "-0012"},
        {Format("[%5d]", 42), "[   42]"},
        {Format("[%-5d]", 42), "[42   ]"},
        {Format("[%02x]", 5), "[ 5]"},  // a leading 0 is a width, not zero padding
        {Format("File of %s is not found!", std::string("a.TBP")), "File of a.TBP is not found!"},
        {Format("%s-%s", "a", "b"), "a-b"},
        {Format("%x", -1), "FFFFFFFF"},
        {Format("%x", static_cast<uint8_t>(0xC0)), "C0"},
        {Format("%u", 4294967295u), "4294967295"},
        {Format("%1:s %0:s", "x", "y"), "y x"},
        {Format("Operation Failed,Error Code: 0%d/0x%0.2x", 32, 32),
         "Operation Failed,Error Code: 032/0x20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Format, MissingOrWrongArgumentsDoNotCrash) {
    EXPECT_EQ(Format("a%db"), "ab");
    EXPECT_EQ(Format("%d", "text"), "");
    EXPECT_EQ(Format("%s", 3), "");
    EXPECT_EQ(Format("end%"), "end%");
    EXPECT_EQ(Format("%q", 1), "%q");
}

}  // namespace
}  // namespace kalmen
