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

// A precision cuts a text; an index chooses the argument the next ones follow; an unknown type
// takes no argument and is copied through at its width; a specifier cut off by the end stays.
TEST(Format, PrecisionIndexAndUnknownSpecifiers) {
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {Format("[%.2s]", "abcdef"), "[ab]"},
        {Format("%.0s|", "abc"), "|"},
        {Format("[%-6s|%6s]", "ab", "cd"), "[ab    |    cd]"},
        {Format("%-5.3d|", 7), "007  |"},
        {Format("%1:d %d %0:d", 7, 8), "8  7"},
        {Format("%5:d|", 1, 2), "|"},
        {Format("%q%d", 1), "%q1"},
        {Format("[%5q]"), "[  %5q]"},
        {Format("x%3"), "x%3"},
        {Format("x%-"), "x%-"},
        {Format("%0.2x%%%s", 10, "t"), "0A%t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace kalmen
