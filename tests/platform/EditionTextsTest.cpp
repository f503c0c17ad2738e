// The edition table: every key has both editions' texts, the texts that stay the same in both
// are exactly those the editions share, the columns are not swapped, and each text takes the
// same values in both editions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/EditionTexts.h"

namespace kalmen {
namespace {

// The texts both editions write alike: English in both, or Chinese in the English edition too.
const std::set<TextId> kSame = {
    TextId::DownloadBoot,     TextId::DownloadAux,
    TextId::Greeting,         TextId::PleaseConnectReadConfig,
    TextId::StartDownload,    TextId::StartAuto,
    TextId::StartBlank,       TextId::StartErase,
    TextId::StartProgram,     TextId::StartVerify,
    TextId::StartWriteConfig, TextId::StartWriteAux,
    TextId::StartWriteEep,    TextId::SnMainChecksum,
    TextId::SnChipChecksum,
};

// The memo lines the English edition adds as they stand and the Chinese one with the time.
const std::set<TextId> kTimedInChinese = {TextId::TimeOut, TextId::FindDevice, TextId::ReadConfig};

bool Ascii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
}

// The conversions of a format text, in order: "%", flags, width, precision, the letter.
std::vector<std::string> Conversions(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i)) {
        size_t j = i + 1;
        while (j < text.size() && !std::isalpha(static_cast<unsigned char>(text[j])) &&
               text[j] != '%')
            ++j;
        out.push_back(text.substr(i, j + 1 - i));
        i = j + 1;
    }
    return out;
}

TEST(EditionTexts, EveryKeyHasBothTexts) {
    const auto table = EditionTable();
    ASSERT_FALSE(table.empty());
    for (size_t i = 0; i < table.size(); ++i) {
        const EditionRow& row = table[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<size_t>(row.id), i);
        ASSERT_NE(row.en, nullptr);
        ASSERT_NE(row.cn, nullptr);
        EXPECT_STRNE(row.en, "");
        EXPECT_STRNE(row.cn, "");
        EXPECT_EQ(EditionText(row.id, Edition::English), std::string(row.en));
        EXPECT_EQ(EditionText(row.id, Edition::Chinese), std::string(row.cn));
    }
}

TEST(EditionTexts, OnlyTheSharedTextsAreTheSameAndNoColumnIsSwapped) {
    for (const EditionRow& row : EditionTable()) {
        const std::string en = row.en, cn = row.cn;
        SCOPED_TRACE(en);
        if (kSame.count(row.id)) {
            EXPECT_EQ(en, cn);
            continue;
        }
        EXPECT_NE(en, cn);
        EXPECT_TRUE(Ascii(en));
        EXPECT_FALSE(Ascii(cn));
    }
}

TEST(EditionTexts, BothEditionsTakeTheSameValues) {
    for (const EditionRow& row : EditionTable()) {
        SCOPED_TRACE(row.en);
        EXPECT_EQ(Conversions(row.en), Conversions(row.cn));
    }
    EXPECT_EQ(Conversions(EditionText(TextId::OutsideChipMemory, Edition::Chinese)),
              (std::vector<std::string>{"%s", "%0.6x", "%0.6x", "%s", "%0.6x", "%0.6x"}));
}

TEST(EditionTexts, LinesWrittenWithTheTimeInTheChineseEditionOnly) {
    for (const EditionRow& row : EditionTable()) {
        SCOPED_TRACE(row.en);
        const bool timed = kTimedInChinese.count(row.id) != 0;
        EXPECT_EQ(row.cnTimed, timed);
        EXPECT_FALSE(EditionMemoLine(row.id, Edition::English).timed);
        const EditionLine cn = EditionMemoLine(row.id, Edition::Chinese);
        EXPECT_EQ(cn.timed, timed);
        EXPECT_STREQ(cn.text, row.cn);
        // Added as it stands, the English line brings its own prompt.
        if (timed) {
            EXPECT_EQ(std::string(row.en).rfind("> ", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace kalmen
