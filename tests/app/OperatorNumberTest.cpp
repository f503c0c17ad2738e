// Reading operator number texts: decimal, "0x" and "$" hexadecimal, and the conversion error.
#include <gtest/gtest.h>

#include "app/OperatorNumber.h"

namespace kalmen {
namespace {

TEST(StrToInt, ReadsDecimalAndHexadecimalForms) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0},
        {"123", 123},
        {"-45", -45},
        {"+7", 7},
        {"   12", 12},  // leading blanks are skipped
        {"0x1F", 31},
        {"0X1f", 31},
        {"$ff", 255},
        {"0x0000FFF0", 0xFFF0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"0xFFFFFFFF", -1},  // hexadecimal uses all 32 bits
        {"0x80000000", INT32_MIN},
        {"0x000000000012", 0x12},  // leading zeros do not count towards the width
        {"-0x10", -16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsTextsThatAreNotNumbers) {
    for (const char* text : {"", " ", "abc", "12a", "12 ", "0x", "$", "0xG1", "-", "1.5",
                             "2147483648", "-2147483649", "0x100000000", "x12", "١٢"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt64, TakesTheWholeUnsigned32BitRangeInDecimal) {
    EXPECT_EQ(StrToInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(StrToInt64("4294967295"), 4294967295LL);
    EXPECT_EQ(StrToInt64("0xFFFFFFFF"), 0xFFFFFFFFLL);
    EXPECT_EQ(StrToInt64("0xFFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64("0x10000000000000000"), EConvertError);
    EXPECT_THROW(StrToInt64("12x"), EConvertError);
}

}  // namespace
}  // namespace kalmen
