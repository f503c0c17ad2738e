// Readers and writers of the configuration words kept at the end of program flash.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FamilyDefaultsFixture.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"
#include "core/P2xxIniCfgRT.h"
#include "platform/Format.h"

namespace kalmen {
namespace {

using namespace kalmen::testing;

using Ext4 = std::array<uint16_t, 4>;
using Routine = void (*)(State&);

// A chosen and shown chip with a loaded, erased image.
void Loaded(State& s, const Catalogue& c) {
    Choose(s, c);
    s.Pic24CfgPageAddr = uint32_t{c.flashK} * 1024 - 1;
    s.MainImage.fillAll(0xFF);
    s.DataLoaded = 1;
}

// Past the last flash word; the PIC24/dsPIC parts with a half-K end 0x400 image bytes further.
int64_t FlashEnd(const State& s) {
    const bool halfK = s.ChipFamily >= 0xA0 && s.ChipFamily < 0xF0 && s.FlashSize256 != 0;
    return int64_t{s.FlashSizeK} * 2048 + (halfK ? 0x400 : 0);
}

// An instruction word: low, middle, upper and phantom byte.
void PutInstr(State& s, int64_t a, uint16_t w, uint8_t upper = 0x12, uint8_t phantom = 0x34) {
    s.MainImage.set16(a, w);
    s.MainImage.set(a + 2, upper);
    s.MainImage.set(a + 3, phantom);
}

std::vector<uint8_t> Bytes(const State& s, int64_t a, size_t n) {
    std::vector<uint8_t> v(n);
    s.MainImage.read(a, v.data(), n);
    return v;
}

bool SameImage(const ImageBuf& a, const ImageBuf& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// Bytes outside [from, to) are as in `before`.
bool UnchangedOutside(const ImageBuf& before, const ImageBuf& after, int64_t from, int64_t to) {
    for (size_t i = 0; i < before.size(); ++i) {
        if (static_cast<int64_t>(i) >= from && static_cast<int64_t>(i) < to) continue;
        if (before.get(i) != after.get(i)) return false;
    }
    return true;
}

TEST(P2xxFlashConfig, FamilyA0ReadsTheLastTwoWords) {
    State s;
    Loaded(s, {0xA0, 0, 22, "PIC24FJ32GA002"});
    PutInstr(s, 0xAFF8, 0x12F4);
    PutInstr(s, 0xAFFC, 0xFFFF);
    ReadFlashCfgFamA0(s);
    EXPECT_EQ(s.CfgWords[0], 0x12F4);  // bit 6 is FCKSM's low bit
    EXPECT_EQ(s.CfgWords[1], 0x7FFF);
}

TEST(P2xxFlashConfig, FamilyA3SetsTheBitsNoControlCovers) {
    for (const auto& [type, word1] : {std::pair<uint8_t, uint16_t>{0x0B, 0x7808}, {0x20, 0x0004}}) {
        State s;
        Loaded(s, {0xA3, type, 64, "PIC24FJ128GA106"});
        for (int64_t a : {FlashEnd(s) - 12, FlashEnd(s) - 8, FlashEnd(s) - 4})
            PutInstr(s, a, 0x0000);
        ReadFlashCfgFamA3(s);
        EXPECT_EQ(s.CfgWords[0], 0x1E00);  // bit 8 is the boundary page's, bits 12..9 unused
        EXPECT_EQ(s.CfgWords[1], word1);
        EXPECT_EQ(s.CfgWords[2], 0x0420);
    }
}

TEST(P2xxFlashConfig, FamilyA4ReaderAndWriterImageBytes) {
    State s;
    Loaded(s, {0xA4, 0, 86, "PIC24FJ128GA202"});
    const int64_t b = FlashEnd(s) - 16;
    for (int i = 0; i < 4; ++i)
        PutInstr(s, b + 4 * i, 0xFFFF);
    ReadFlashCfgFamA4(s);
    EXPECT_EQ(s.CfgWords[3], 0x7FFF);
    EXPECT_EQ(s.MainImage.get(b + 13), 0x7F);  // cleared in the image after reading

    s.CfgWords = Pad<0>(0x1201, 0x4081, 0x4C05, 0xF123);
    WriteFlashCfgFamA4(s);
    EXPECT_EQ(Bytes(s, b, 16),
              (std::vector<uint8_t>{0x01, 0x12, 0xFF, 0x34, 0x81, 0x40, 0xFF, 0x34, 0x05, 0x4C,
                                    0xFF, 0x34, 0x23, 0x71, 0xFF, 0x34}));
}

// The words are what the chip gets: the image keeps the file's bits, so the reader sets none
// that the file leaves clear (CW2 bit 14 is clear in the compiler's GB2 files, B9BF); only
// CW1 bit 15, which the reader also clears in the image, is masked.
TEST(P2xxFlashConfig, FamilyA4WordsAreWhatTheChipGets) {
    const struct {
        const char* chip;
        uint16_t flashK;
        std::array<uint16_t, 4> file;  // CW4, CW3, CW2, CW1 as the image holds them
        std::array<uint16_t, 4> words;
    } cases[] = {
        {"PIC24FJ128GB202", 86, {0xFFDF, 0xFF7F, 0xB9BF, 0x7FFF}, {0xFFDF, 0xFF7F, 0xB9BF, 0x7FFF}},
        // ALTRB6 (CW2 bit 11 of the GA2 parts) on, CW2 bits 14 and 2, CW3 bit 7, CW4 bit 9 clear.
        {"PIC24FJ128GA204", 86, {0x0DDF, 0x3F7F, 0xB3F9, 0x3F6A}, {0x0DDF, 0x3F7F, 0xB3F9, 0x3F6A}},
        {"PIC24FJ64GB204", 43, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF, 0x7FFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        State s;
        Loaded(s, {0xA4, 0, c.flashK, c.chip});
        const int64_t b = FlashEnd(s) - 16;
        for (int i = 0; i < 4; ++i)
            PutInstr(s, b + 4 * i, c.file[i]);
        ReadFlashCfgFamA4(s);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.CfgWords[i], c.words[i]) << i;
            // What the image sends for the word agrees with the word shown.
            EXPECT_EQ(s.MainImage.get16(b + 4 * i), c.words[i]) << i;
        }
    }
}

// The 128 KB dsPIC33EP GM parts end half a K below the GP/MC parts: their configuration row is
// the last eight instruction words before 0x15600.
TEST(P2xxFlashConfig, FamilyE2HalfKEndsTheFlashHalfAKLower) {
    State s;
    Loaded(s, {0xE2, 0, 85, "dsPIC33EP128GM304"});
    s.FlashSize256 = 2;
    const int64_t r = 2 * 0x155F0;
    const uint8_t row[6] = {0xCF, 0xFF, 0x7F, 0x5F, 0x38, 0xFF};
    for (int i = 0; i < 6; ++i)
        PutInstr(s, r + 4 * i, row[i]);
    ReadFlashCfgFamE2(s);
    EXPECT_EQ(s.CfgWords[0], 0xFFCF);
    EXPECT_EQ(s.CfgWords[2], 0xFF7F);
    EXPECT_EQ(s.CfgWords[4], 0xFF38);
    s.CfgWords[3] = 0xFF47;
    WriteFlashCfgFamE2(s);
    EXPECT_EQ(s.MainImage.get(r + 12), 0x47);
    EXPECT_EQ(s.MainImage.get(2 * 0x157F6), 0xFF);  // where a GP part's FOSC would lie
}

TEST(P2xxFlashConfig, FamilyA5ReadsFourWordsUnmasked) {
    State s;
    Loaded(s, {0xA5, 33, 22, "PIC24FJ32GA306"});
    s.CfgMask.fill(0);
    for (int i = 0; i < 4; ++i)
        PutInstr(s, FlashEnd(s) - 16 + 4 * i, static_cast<uint16_t>(0x1111 * (i + 1)));
    ReadFlashCfgFamA5(s);
    EXPECT_EQ(s.CfgWords, Pad<0>(0x1111, 0x2222, 0x3333, 0x4444));
}

// Families 0xA6 and 0xA7 keep nine words in the last page: slot 0 at its base, slot 1 at +32,
// the others every 8 bytes.
TEST(P2xxFlashConfig, FamiliesA6A7ReadTheLastPage) {
    const int64_t slot[] = {0, 32, 40, 48, 56, 64, 72, 80, 88};
    const uint16_t values[] = {0x0A0A, 0x1B1B, 0x8123, 0x0323, 0x4444,
                               0x5555, 0x6666, 0x7777, 0xABCD};
    for (const uint8_t family : {uint8_t{0xA6}, uint8_t{0xA7}}) {
        SCOPED_TRACE(int{family});
        State s;
        Loaded(s, {family, 3, 172, "PIC24FJ256GA606"});
        const int64_t b = FlashEnd(s) - 512;  // 2 * (P and 0xFFF00)
        for (int k = 0; k < 9; ++k)
            PutInstr(s, b + slot[k], values[k]);
        s.CfgMaskExt[0] = 0x00FF;  // not the mask of extension word 0
        (family == 0xA6 ? ReadFlashCfgFamA6 : ReadFlashCfgFamA7)(s);

        // The words as the chip gets them: read after the two bit clears.
        EXPECT_EQ(s.CfgWords,
                  (Words8{0x0A0A, 0x1B1B, 0x0123, 0x0023, 0x4444, 0x5555, 0x6666, 0x7777}));
        EXPECT_EQ(s.CfgWordsExt[0], 0xABCD);
        EXPECT_EQ(s.MainImage.get(b + 41), 0x01);  // bit 7 cleared
        EXPECT_EQ(s.MainImage.get(b + 49), 0x00);  // bits 0 and 1 cleared
        EXPECT_EQ(s.MainImage.get(b + 40), 0x23);
    }
}

TEST(P2xxFlashConfig, FamilyACReaderFixedBits) {
    State s;
    Loaded(s, {0xAC, 16, 44, "PIC24FJ64GP202"});
    const int64_t b = FlashEnd(s) - 512;
    s.MainImage.fill(b, 512, 0x00);
    ReadFlashCfgFamAC(s);
    EXPECT_EQ(s.CfgWords, (Words8{0x7010, 0xE000, 0x0000, 0xFF00, 0xFF00, 0x9400, 0xFFF0, 0xFFDC}));
    EXPECT_EQ(s.CfgWordsExt, (Ext4{0, 0, 0, 0}));
    EXPECT_EQ(s.CfgWordsExt2[0], 0xFFFE);
    EXPECT_EQ(s.CfgWordsExt2[1], 0xFBC1);
}

TEST(P2xxFlashConfig, FamiliesA8E8ReadTheFoldedConfigurationArea) {
    State s;
    Loaded(s, {0xA8, 4, 11, "PIC24F16KA301"});
    for (int i = 0; i < 9; ++i)
        PutInstr(s, 0xF0000 + 4 * i, static_cast<uint16_t>(0xFF10 + i));
    s.DataLoaded = 0;
    ReadFlashCfgFamA8(s);
    EXPECT_EQ(s.CfgWords[0], 0xFF0F);  // the defaults: nothing read without data
    s.DataLoaded = 1;
    ReadFlashCfgFamA8(s);
    // 0xF0004 is skipped; every word is masked.
    EXPECT_EQ(s.CfgWords, (Words8{0xFF00, 0xFF02, 0xFF03, 0xFF14, 0xFF15, 0xFF16, 0xFF03, 0xFF18}));

    State e;
    Loaded(e, {0xE8, 0, 172, "PIC24EP256GU810"});
    for (int i = 0; i < 8; ++i)
        PutInstr(e, 0xF0008 + 4 * i, 0x0000);
    PutInstr(e, 0xF0008 + 4 * 6, 0xFFFF);
    e.UserId.fill(0x12);
    e.DataLoaded = 0;
    ReadFlashCfgFamE8(e);
    EXPECT_EQ(e.UserId[0], 0x12);
    e.DataLoaded = 1;
    ReadFlashCfgFamE8(e);
    EXPECT_EQ(e.CfgWords, (Words8{0xFFCC, 0xFF78, 0xFF18, 0xFF00, 0xFFC0, 0xFFD8, 0xFFCF, 0xFF00}));
    EXPECT_EQ(e.UserId, (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(P2xxFlashConfig, FamilyE0RowNormalisedByTheReader) {
    State s;
    Loaded(s, {0xE0, 0, 22, "PIC24EP32GP202"});
    const int64_t r = FlashEnd(s) - 32;
    const uint8_t low[8] = {0x00, 0x00, 0x5A, 0x00, 0x00, 0x01, 0x77, 0x88};
    for (int i = 0; i < 8; ++i)
        PutInstr(s, r + 4 * i, static_cast<uint16_t>(0xAB00 | low[i]));
    ReadFlashCfgFamE0(s);
    EXPECT_EQ(s.CfgWords, (Words8{0xFFCC, 0xFF0F, 0xFF5A, 0xFF18, 0xFF38, 0xFFFD, 0xFFFF, 0xFFFF}));
    const uint8_t expectLow[8] = {0xCC, 0x0F, 0x5A, 0x18, 0x38, 0xFD, 0x77, 0x88};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Bytes(s, r + 4 * i, 4), (std::vector<uint8_t>{expectLow[i], 0xFF, 0xFF, 0x00}))
            << i;
    }

    // After the dialog: the low bytes of all eight words into the row.
    const ImageBuf before = s.MainImage;
    s.CfgWords = Words8{0x12EF, 0x34FF, 0x56FF, 0x78FF, 0x9AFF, 0xBCFF, 0xDE11, 0xF022};
    WriteCfgRowFamE0(s);
    EXPECT_EQ(Bytes(s, r + 24, 8),
              (std::vector<uint8_t>{0x11, 0xFF, 0xFF, 0x00, 0x22, 0xFF, 0xFF, 0x00}));
    EXPECT_EQ(s.MainImage.get(r), 0xEF);
    EXPECT_TRUE(UnchangedOutside(before, s.MainImage, r, FlashEnd(s)));
}

// FICD of the PIC24EP and dsPIC33EP GP, MC and GM parts holds only ICS<1:0> and JTAGEN: bit 4
// stays as the file has it (a compiler's DE reaches the chip as DE, not CE), in the word and in
// the row the image sends.
TEST(P2xxFlashConfig, FamiliesE0E2KeepFicdBit4OfTheFile) {
    const struct {
        uint8_t family;
        uint16_t flashK;
        uint8_t flash256;
        const char* chip;
        uint8_t file, word;
    } cases[] = {
        {0xE0, 342, 0, "dsPIC33EP512GP502", 0xDE, 0xDE},
        {0xE0, 342, 0, "dsPIC33EP512GP502", 0xCE, 0xCE},
        {0xE0, 22, 0, "PIC24EP32GP202", 0x10, 0xDC},  // bits 7, 6, 3, 2 set as before
        {0xE2, 85, 2, "dsPIC33EP128GM304", 0xDE, 0xDE},
        {0xE2, 85, 2, "dsPIC33EP128GM304", 0x00, 0x88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%s 0x%0.2x", c.chip, c.file));
        State s;
        Loaded(s, {c.family, 0, c.flashK, c.chip});
        s.FlashSize256 = c.flash256;
        const int64_t r = FlashEnd(s) - 32;
        PutInstr(s, r, c.file);
        (c.family == 0xE0 ? ReadFlashCfgFamE0 : ReadFlashCfgFamE2)(s);
        EXPECT_EQ(s.CfgWords[0], 0xFF00 | c.word);
        EXPECT_EQ(s.MainImage.get(r), c.word);
    }
}

TEST(P2xxFlashConfig, FamilyE2WriterKeepsOnlyLowBytes) {
    State s;
    Loaded(s, {0xE2, 0, 44, "dsPIC33EP64GM304"});
    const int64_t r = FlashEnd(s) - 32;
    for (int i = 0; i < 8; ++i)
        PutInstr(s, r + 4 * i, 0x5A5A);
    const ImageBuf before = s.MainImage;
    s.CfgWords = Words8{0xFFAB, 0xFF12, 0xFF34, 0xFF56, 0xFF78, 0xFF9A, 0xFFBC, 0xFFDE};
    WriteFlashCfgFamE2(s);
    const uint8_t expectLow[8] = {0xAB, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x5A};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Bytes(s, r + 4 * i, 4), (std::vector<uint8_t>{expectLow[i], 0xFF, 0xFF, 0x00}))
            << i;
    }
    EXPECT_TRUE(UnchangedOutside(before, s.MainImage, r, FlashEnd(s)));

    ReadFlashCfgFamE2(s);
    EXPECT_EQ(s.CfgWords, (Words8{0xFFAB, 0xFF12, 0xFF34, 0xFF56, 0xFF78, 0xFF9A, 0xFF00, 0xFF00}));
}

// Family 0xE4 reads its words where the compiler puts them: FSEC 0x80 program addresses below
// the end of flash, the next word 0x10 above it, the rest one every four; on the parts with boot
// words FBTSEQ lies four program addresses below the end and FBOOT comes from the boot image.
TEST(P2xxFlashConfig, FamilyE4ReaderTakesTheCompilersAddresses) {
    struct E4Case {
        Catalogue chip;
        bool bootWords, fbootInFile;
    };
    for (const E4Case& c : {E4Case{{0xE4, 0, 22, "dsPIC33EP32GS202"}, false, false},
                            E4Case{{0xE4, 33, 22, "dsPIC33EP32GS502"}, true, false},
                            E4Case{{0xE4, 43, 44, "dsPIC33EP64GS506"}, true, true}}) {
        SCOPED_TRACE(c.chip.name);
        State s;
        Loaded(s, c.chip);
        s.CfgMask.fill(0);
        s.CfgMaskExt = {0, 0x0F00, 0, 0};
        s.CfgWordsExt = {0x7777, 0x7777, 0x7777, 0x7777};
        const int64_t f = FlashEnd(s), b = f - 0x100;
        s.MainImage.set(b - 1, 0x42);
        PutInstr(s, b, 0x0100);
        int64_t a = b + 0x20;
        for (int i = 1; i < 8; ++i, a += 8)
            PutInstr(s, a, static_cast<uint16_t>(0x0100 + i));
        for (int i = 0; i < 2; ++i, a += 8)
            PutInstr(s, a, static_cast<uint16_t>(0x0200 + i));
        PutInstr(s, a, 0x0BAD);  // where the Part's reading took FBTSEQ from
        PutInstr(s, f - 8, 0xA005);
        s.BootImage.set16(0, 0xFFFD);
        s.FbootLoaded = c.fbootInFile ? 1 : 0;

        s.DataLoaded = 0;
        const ImageBuf untouched = s.MainImage;
        ReadFlashCfgFamE4(s);
        EXPECT_EQ(s.CfgUpdated, 0);
        EXPECT_TRUE(SameImage(untouched, s.MainImage));

        s.DataLoaded = 1;
        ReadFlashCfgFamE4(s);
        EXPECT_EQ(s.CfgUpdated, 1);
        EXPECT_EQ(s.CfgWords,
                  (Words8{0x0100, 0x0101, 0x0102, 0x0103, 0x0104, 0x0105, 0x0106, 0x0107}));
        // Extension word 0 takes mask 1.
        EXPECT_EQ(s.CfgWordsExt[0], 0x0F00);
        EXPECT_EQ(s.CfgWordsExt[1], 0x0201);
        EXPECT_EQ(s.CfgWordsExt[2], c.bootWords ? 0xA005 : 0x7777);
        EXPECT_EQ(s.CfgWordsExt[3], c.fbootInFile ? 0xFFFD : 0x7777);
        // The whole configuration page is erased in the image, FBTSEQ's word with it.
        for (int64_t i = 0; i < 0x40; ++i)
            ASSERT_EQ(Bytes(s, b + 4 * i, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x00})) << i;
        EXPECT_EQ(s.MainImage.get(b - 1), 0x42);
    }
}

// A writer puts the words where the family's reader takes them from: write, forget, read back.
struct RoundTrip {
    const char* what;
    Catalogue chip;
    Routine write, read;
    Words8 words;
    Ext4 ext, ext2;
    uint8_t wordsRead;  // bit i: the reader takes word i
    int extRead, ext2Read;
};

// clang-format off
const RoundTrip kRoundTrips[] = {
    {"A0", {0xA0, 0, 22, "PIC24FJ32GA002"}, WriteFlashCfgFamA0, ReadFlashCfgFamA0,
     Pad<0x3FFF>(0x3F8F, 0x7ABC), {}, {}, 0x03, 0, 0},
    {"A1", {0xA1, 0, 22, "PIC24FJ32MC102"}, WriteFlashCfgFamA1, ReadFlashCfgFamA1,
     Pad<0x3FFF>(0xBEEF, 0x00FF, 0x1234, 0x00FF), {}, {}, 0x05, 0, 0},
    {"A3", {0xA3, 0x20, 64, "PIC24FJ128GB106"}, WriteFlashCfgFamA3, ReadFlashCfgFamA3,
     Pad<0x3FFF>(0x1F55, 0x1234, 0x5421), {}, {}, 0x07, 0, 0},
    {"A4", {0xA4, 0, 86, "PIC24FJ128GA202"}, WriteFlashCfgFamA4, ReadFlashCfgFamA4,
     Pad<0x3FFF>(0x1201, 0x4081, 0x4C05, 0x7123), {}, {}, 0x0F, 0, 0},
    {"A5", {0xA5, 50, 86, "PIC24FJ128GC006"}, WriteFlashCfgFamA5, ReadFlashCfgFamA5,
     Pad<0x3FFF>(0x1111, 0x2222, 0x3333, 0x4444), {}, {}, 0x0F, 0, 0},
    {"AC", {0xAC, 16, 44, "PIC24FJ64GP202"}, WriteFlashCfgFamAC, ReadFlashCfgFamAC,
     Words8{0x7F1F, 0xE123, 0x3456, 0xFF12, 0xFF34, 0xB756, 0xFFF7, 0xFFFD},
     Ext4{0x1111, 0x2222, 0x3333, 0x4444}, Ext4{0xFFFE, 0xFFE5, 0xFFFF, 0xFFFF}, 0xFF, 4, 2},
    {"E0", {0xE0, 0, 44, "PIC24EP64GP202"}, WriteFlashCfgFamE0, ReadFlashCfgFamE0,
     Words8{0xFFED, 0xFF1F, 0xFF5A, 0xFF3C, 0xFF7A, 0xFFFD, 0xFFFF, 0xFFFF}, {}, {}, 0xFF, 0, 0},
    {"E1", {0xE1, 0, 86, "dsPIC33EV128GM006"}, WriteFlashCfgFamE1, ReadFlashCfgFamE1,
     Words8{0x7F1F, 0xE123, 0x7FFF, 0xFF79, 0xFE1F, 0xFC0F, 0xFFFF, 0xFFDD},
     Ext4{0x0100, 0x0200, 0x0300, 0x0400}, Ext4{0xFFFF, 0xFFF7, 0xFF89, 0xFFFF}, 0xFF, 4, 3},
    {"E2", {0xE2, 0, 44, "dsPIC33EP64GM304"}, WriteFlashCfgFamE2, ReadFlashCfgFamE2,
     Words8{0xFFAB, 0xFF12, 0xFF34, 0xFF56, 0xFF78, 0xFF9A, 0xFF00, 0xFF00}, {}, {}, 0xFF, 0, 0},
};
// clang-format on

TEST(P2xxFlashConfig, WriterAndReaderAgree) {
    for (const RoundTrip& t : kRoundTrips) {
        SCOPED_TRACE(t.what);
        State s;
        Loaded(s, t.chip);
        s.CfgWords = t.words;
        s.CfgWordsExt = t.ext;
        s.CfgWordsExt2 = t.ext2;
        t.write(s);

        for (int i = 0; i < 8; ++i)
            if (t.wordsRead & (1 << i)) s.CfgWords[i] = 0;
        for (int i = 0; i < t.extRead; ++i)
            s.CfgWordsExt[i] = 0;
        for (int i = 0; i < t.ext2Read; ++i)
            s.CfgWordsExt2[i] = 0;
        t.read(s);
        EXPECT_EQ(s.CfgWords, t.words);
        EXPECT_EQ(s.CfgWordsExt, t.ext);
        EXPECT_EQ(s.CfgWordsExt2, t.ext2);
    }
}

// Family 0xA1 keeps CW1 in the last instruction word of flash and CW2 in the one before; the
// end-of-flash writer puts them back there, and neither touches the rest of the image.
TEST(P2xxFlashConfig, FamilyA1WordsLiveInTheLastTwoInstructionWords) {
    State s;
    Loaded(s, {0xA1, 0, 22, "PIC24FJ32MC102"});
    const int64_t f = FlashEnd(s);
    for (int64_t a = 0; a < f; ++a)
        s.MainImage.set(a, static_cast<uint8_t>(a * 7));
    PutInstr(s, f - 8, 0x5678, 0x00, 0x00);
    PutInstr(s, f - 4, 0xCDEF, 0x3F, 0x00);
    const ImageBuf before = s.MainImage;

    ReadFlashCfgFamA1(s);
    EXPECT_EQ(s.CfgWords[0], 0xCDEF);
    EXPECT_EQ(s.CfgWords[2], 0x5678);
    EXPECT_EQ(s.CfgWords[1], 0x00FF);  // the upper entries keep their defaults
    EXPECT_EQ(s.CfgWords[3], 0x00FF);
    EXPECT_EQ(Bytes(s, f - 8, 8),
              (std::vector<uint8_t>{0x78, 0x56, 0xFF, 0x00, 0xEF, 0xCD, 0xFF, 0x00}));
    EXPECT_TRUE(UnchangedOutside(before, s.MainImage, f - 8, f));

    s.CfgWords[0] = 0x1357;
    s.CfgWords[2] = 0x2468;
    const ImageBuf read = s.MainImage;
    WriteFlashCfg(s);
    EXPECT_EQ(Bytes(s, f - 8, 8),
              (std::vector<uint8_t>{0x68, 0x24, 0xFF, 0x00, 0x57, 0x13, 0xFF, 0x00}));
    EXPECT_TRUE(UnchangedOutside(read, s.MainImage, f - 8, f));
}

TEST(P2xxFlashConfig, EndOfFlashWriterPositions) {
    struct EndCase {
        uint8_t family;
        std::vector<int64_t> fromEnd;  // where words 0, 1, ... go
        int stride;                    // 2 for PIC18, 4 for PIC24
    };
    const EndCase cases[] = {
        {0x87, {8, 6, 4, 2}, 2},
        {0x8A, {8, 6, 4, 2}, 2},
        {0xA0, {8, 4}, 4},
        {0xA3, {12, 8, 4}, 4},
        {0xA5, {16, 12, 8, 4}, 4},
        {0xB0, {}, 4},
        {0xC0, {}, 4},
        {0xA8, {}, 4},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(int{c.family});
        State s;
        Prepare(s, c.family, 0, 64, "");
        s.MainImage.fillAll(0x5A);
        const ImageBuf before = s.MainImage;
        s.CfgWords = Words8{0x1100, 0x2201, 0x3302, 0x4403, 0x5504, 0x6605, 0x7706, 0x8807};
        WriteFlashCfg(s);
        const int64_t f = FlashEnd(s);
        for (size_t i = 0; i < c.fromEnd.size(); ++i)
            EXPECT_EQ(s.MainImage.get16(f - c.fromEnd[i]), s.CfgWords[i]) << i;
        if (c.stride == 4) {
            for (const int64_t d : c.fromEnd) {
                EXPECT_EQ(s.MainImage.get(f - d + 2), 0x5A);  // upper and phantom untouched
                EXPECT_EQ(s.MainImage.get(f - d + 3), 0x5A);
            }
        }
        EXPECT_TRUE(UnchangedOutside(before, s.MainImage, c.fromEnd.empty() ? 0 : f - 16, f));
        if (c.fromEnd.empty()) {
            EXPECT_TRUE(SameImage(before, s.MainImage));
        }
    }
}

// The reader erases the configuration page; the configuration must then count as updated so
// that the writer puts the words back before the image is sent or saved.
TEST(P2xxFlashConfig, FamilyE1ReaderErasesThePageAndMarksTheWordsForWriteBack) {
    State s;
    Loaded(s, {0xE1, 0, 86, "dsPIC33EV128GM006"});
    const int64_t f = FlashEnd(s);
    const int64_t b = f - 256;
    s.MainImage.fill(b, 256, 0x00);
    s.MainImage.set(b - 1, 0x42);
    PutInstr(s, b + 32, 0x0123);
    PutInstr(s, b + 136, 0x0004);

    ReadFlashCfgFamE1(s);
    EXPECT_EQ(s.CfgUpdated, 1);
    EXPECT_EQ(s.CfgWords[0], 0x7010);      // 0 ORed with the mask
    EXPECT_EQ(s.CfgWords[1], 0xE123);      // slot 1 at +32
    EXPECT_EQ(s.CfgWordsExt2[2], 0xFF8C);  // the last slot, +136
    EXPECT_EQ(Bytes(s, b, 256), std::vector<uint8_t>(256, 0xFF));
    EXPECT_EQ(s.MainImage.get(b - 1), 0x42);

    // What the image merge does before an operation when the words count as updated.
    if ((s.ChipOptions & chipopt::CfgInFlash) && s.CfgUpdated) WriteFlashCfgFamE1(s);
    EXPECT_EQ(s.MainImage.get16(b), 0x7010);
    EXPECT_EQ(s.MainImage.get16(b + 32), 0xE123);
    EXPECT_EQ(s.MainImage.get16(b + 136), 0xFF8C);
    EXPECT_EQ(s.MainImage.get(b + 34), 0xFF);
}

// A family that keeps its words in flash names the bytes they take at the end of flash; its
// load routine and writer touch nothing before them, so data there (a serial number) is refused
// exactly where the words lie.
// The families whose catalogue parts keep their words in flash, as their defaults say.
std::set<uint8_t> FamiliesWithWordsInFlash() {
    std::set<uint8_t> codes;
    State s;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        s.ChipOptions &= chipopt::OperatorBits;
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        ChipPanelView v;
        ApplyChipSelection(s, v);
        SelectConfigDefaults(s);
        if (s.ChipOptions & chipopt::CfgInFlash) codes.insert(s.ChipFamily);
    }
    return codes;
}

TEST(P2xxFlashConfig, ConfigurationTailHoldsWhatTheReaderAndWriterTouch) {
    std::set<uint8_t> families;
    for (const FamilyRecord& f : FamilyRecords()) {
        const bool inFlash = f.writeFlashCfg != nullptr || f.code == 0xE4;
        EXPECT_EQ(f.cfgTailBytes != 0, inFlash) << int{f.code};
        if (!inFlash) continue;
        for (const uint8_t type : {uint8_t{0x00}, uint8_t{0x30}}) {
            SCOPED_TRACE(Format("family 0x%0.2x type 0x%0.2x", f.code, type));
            State s;
            Prepare(s, f.code, type, 64, "PIC24FJ256GB406");
            s.FlashSize256 = 0;
            RunDefaults(s);
            s.Pic24CfgPageAddr = uint32_t{s.FlashSizeK} * 1024 - 1;
            s.DataLoaded = 1;
            s.MainImage.fillAll(0x5A);
            const ImageBuf before = s.MainImage;
            const auto first = FlashCfgFirstByte(s);
            ASSERT_TRUE(first.has_value());
            EXPECT_EQ(int64_t(*first), FlashEnd(s) - FamilyOf(s).cfgTailBytes);
            FamilyOf(s).loadCfg(s);
            s.CfgWords.fill(0);
            s.CfgWordsExt.fill(0);
            s.CfgWordsExt2.fill(0);
            WriteFlashCfg(s);
            EXPECT_TRUE(UnchangedOutside(before, s.MainImage, int64_t(*first), FlashEnd(s)));
            EXPECT_FALSE(SameImage(before, s.MainImage));
        }
        families.insert(f.code);
    }
    // Family 0xE4 keeps its words at the end of flash too, though its parts' settings say not.
    std::set<uint8_t> want = FamiliesWithWordsInFlash();
    want.insert(0xE4);
    EXPECT_EQ(families, want);
}

// Addresses derived from the flash size may lie before or beyond the image: such bytes read as
// erased and are not written.
TEST(P2xxFlashConfig, FlashSizesOutsideTheImageChangeNothing) {
    const std::pair<const char*, Routine> routines[] = {
        {"ReadA0", ReadFlashCfgFamA0},   {"ReadA1", ReadFlashCfgFamA1},
        {"ReadA3", ReadFlashCfgFamA3},   {"ReadA4", ReadFlashCfgFamA4},
        {"ReadA5", ReadFlashCfgFamA5},   {"ReadE0", ReadFlashCfgFamE0},
        {"ReadE1", ReadFlashCfgFamE1},   {"ReadE2", ReadFlashCfgFamE2},
        {"ReadE4", ReadFlashCfgFamE4},   {"WriteA4", WriteFlashCfgFamA4},
        {"WriteE0", WriteFlashCfgFamE0}, {"WriteE1", WriteFlashCfgFamE1},
        {"WriteE2", WriteFlashCfgFamE2}, {"RowE0", WriteCfgRowFamE0},
        {"EndA0", WriteFlashCfgFamA0},
    };
    for (const uint16_t k : {uint16_t{0}, uint16_t{1}, uint16_t{0x0440}, uint16_t{0xFFFF}}) {
        for (const auto& [what, routine] : routines) {
            SCOPED_TRACE(::testing::Message() << what << " K=" << k);
            State s;
            Prepare(s, 0xA0, 0x11, k, "");
            s.FlashSize256 = 0;  // no half-K: the end of flash is K x 2048 exactly
            s.Pic24CfgPageAddr = uint32_t{k} * 1024 - 1;
            s.DataLoaded = 1;
            s.MainImage.fillAll(0x5A);
            const ImageBuf before = s.MainImage;
            routine(s);
            // 0x440 K: the end of flash is the end of the image (last bytes inside).
            if (k == 0x0440) {
                EXPECT_TRUE(UnchangedOutside(before, s.MainImage, FlashEnd(s) - 256, FlashEnd(s)));
            } else if (k != 1) {
                EXPECT_TRUE(SameImage(before, s.MainImage));
            }
        }
    }
    // The last-page families stay inside the image whatever the last address.
    for (const Routine r :
         {ReadFlashCfgFamA6, ReadFlashCfgFamA7, ReadFlashCfgFamAC, WriteFlashCfgFamAC}) {
        State s;
        Prepare(s, 0xAC, 0, 0xFFFF, "");
        s.Pic24CfgPageAddr = 0xFFFFFFFF;
        r(s);
    }
}

}  // namespace
}  // namespace kalmen
