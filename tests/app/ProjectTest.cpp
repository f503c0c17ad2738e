// Project files: layout, round trips for each family branch, every result code, and what an
// open or a save leaves behind.
#include "app/HdlPrjRdWtRT.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "AppTestSupport.h"
#include "app/HdlImageRT.h"
#include "app/KlxParsFilePIC.h"
#include "channels/SettingsBlock.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/HdlPIC32xxChipS.h"
#include "core/P2xxIniCfgRT.h"
#include "core/PicComRout.h"

namespace kalmen {
namespace {

using test::ChooseChip;
using test::ExpectSameFields;
using test::RecordingView;
using test::StateField;

uint32_t Get32(const FileBytes& f, size_t at) {
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
}

// A chip chosen from the catalogue, images filled with a pattern as a load would leave them,
// options set, and the sums shown.
struct Session {
    State s;
    RecordingView v;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{9};
    AppCtx c{s, v, box, files, rng};

    void Prepare(const std::string& chip) {
        InitChipDefaults(s, rng);
        ChooseChip(s, v, chip);
        s.MainImage.fillAll(0xFF);
        s.EEPImage.fillAll(0xFF);
        s.BootImage.fillAll(0xFF);
        const uint64_t n = std::min<uint64_t>(
            s.ChipFamily >= 0xF0 ? uint64_t{s.FlashSizeK} * 1024 : s.ImageEnd - s.ImageStart + 1,
            s.MainImage.size());
        for (uint64_t i = 0; i < n; i += 7)
            s.MainImage.set(i, static_cast<uint8_t>(i * 13 + 1));
        for (uint32_t i = 0; i < s.EepDataSize; i += 3)
            s.EEPImage.set(i, static_cast<uint8_t>(i + 5));
        if (s.ChipFamily >= 0xE0 && s.ChipFamily <= 0xEF)
            for (uint32_t i = 0; i < s.EepDataSize; i += 4)
                s.MainImage.set(0xE8000 + i, static_cast<uint8_t>(i / 4 + 1));
        if (s.ChipFamily >= 0xF0)
            for (uint32_t i = 0; i < s.BootFlashSize; i += 5)
                s.BootImage.set(i, static_cast<uint8_t>(i + 9));
        s.DataLoaded = s.FileInfoValid = 1;
        s.DataFileName = "image.hex";
        s.FileChecksum = 0x1234567;
        s.FileStartAddr = 0x10;
        s.FileEndAddr = 0x3FFF;
        s.SnMode = 15;
        s.SnSize = 4;
        s.SnStep = 3;
        s.SnValue = 1000;
        s.SnAddr = 0x100;
        s.CountLimitOn = 15;
        s.CountLimit = 500;
        s.ShutTime = 66;
        s.OpOptions = 0x8B;
        s.ChipInTime = 17;
        s.PowerUpTime = 10;
        s.ChipOffTime = 20;
        s.CfgWords[0] ^= 0x0001;
        // Words kept in flash are what the image holds, as a load leaves them.
        if (s.ChipOptions & chipopt::CfgInFlash) TakeCfgFromImages(s);
        if (s.ChipFamily == 0xE4) s.CfgWordsExt = {0x0059, 0x7777, 0xFFFE, 0x0003};
        if (s.ChipFamily >= 0xF0) {
            ShowBootFlashView(s, v);
            Pic32CfgToWords(s);
        }
        ShowImageChecksums(s, v, s.ImageStart, s.ImageEnd);
        ShowEEPChecksums(s, v);
        ShowBootFlashChecksums(s, v);
        s.ProjectFlags = static_cast<uint8_t>((s.BootPresent ? 0x10 : 0) | (s.UidMode ? 8 : 0) |
                                              (s.DualBootChip ? 0x20 : 0));
    }
    FileBytes Save(uint32_t seed) {
        SeededRandom r(seed);
        BuildSettingsBlock(s, r, 1);
        return BuildProjectBytes(s, r, kProjectProductCode, s.Dev[0].TxPkt.data() + 8);
    }
};

// ---- layout ----

TEST(ProjectLayout, HeaderFieldsAndSections) {
    Session a;
    a.Prepare("PIC16F877A");
    a.s.ChipOptions = 0x81;
    const FileBytes f = a.Save(1);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 6), "Tobrel");
    EXPECT_EQ(f[6], 2);
    EXPECT_EQ(f[7], 9);
    // Names are masked with one constant and zero-filled.
    const uint8_t key = f[8] ^ 'K';
    const std::string product = "Kalmen200PIC", chip = "PIC16F877A";
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(f[8 + i], i < product.size() ? static_cast<uint8_t>(product[i] ^ key) : 0);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(f[24 + i], i < chip.size() ? static_cast<uint8_t>(chip[i] ^ key) : 0);
    EXPECT_EQ(Get32(f, 124), a.s.MainSum32);
    EXPECT_EQ(Get32(f, 128), 0x1234567u);
    EXPECT_EQ(Get32(f, 156), 500u);
    EXPECT_EQ(Get32(f, 160), 0x10u);
    EXPECT_EQ(Get32(f, 164), 0x3FFFu);
    EXPECT_EQ(f[256], a.s.ProjectFlags);
    EXPECT_EQ(Get32(f, 258), 8u * 2048);
    EXPECT_EQ(f[262] | f[263] << 8, 256);
    EXPECT_EQ(Get32(f, 284), 0x4200u);
    EXPECT_EQ(f[305], 0x81);
    EXPECT_EQ(Get32(f, 306), a.s.MainSum);
    EXPECT_EQ(Get32(f, 310), a.s.MainCrc);
    for (size_t i = 0; i < 256; ++i)
        ASSERT_EQ(f[3431 + i], a.s.CfgArea[i]);
    for (size_t i = 354; i < 354 + 2049; ++i)
        ASSERT_NE(f[i], 0xFF) << "pad bytes are drawn from 0 to 254";
    // Sections: 16 KB of main image in 16 key periods, 256 EEP bytes, no boot data.
    const size_t eepTag = 3691 + 16384 + 16;
    const size_t btfTag = eepTag + 3 + 2 + 1 + 256;
    EXPECT_EQ(f.size(), btfTag + 3 + 4 + 4 + 256);
    EXPECT_EQ(Get32(f, btfTag + 3), 0u);
    uint32_t sum = 0;
    for (size_t i = 0; i < btfTag + 7; ++i)
        sum += f[i];
    EXPECT_EQ(Get32(f, btfTag + 7), sum);

    ProjectContent p;
    ASSERT_EQ(ParseProject(f.data(), f.size(), p), prj::Ok);
    EXPECT_TRUE(std::equal(p.settings.begin(), p.settings.end(), a.s.Dev[0].TxPkt.begin() + 8));
    EXPECT_EQ(p.sumOffset, btfTag + 7);
}

// A 2 K-word part: four full key periods, five key bytes in its stream.
TEST(ProjectLayout, KeyBytesOfTheMainStream) {
    Session a;
    a.Prepare("PIC16F877A");
    a.s.FlashSizeK = 2;
    const FileBytes f = a.Save(2);
    const size_t eepTag = 3691 + 4096 + 4;
    ProjectContent p;
    for (const auto& [at, code] :
         std::vector<std::pair<size_t, int>>{{3690, prj::BadSum},         // first key
                                             {3691 + 1024, prj::BadSum},  // second key
                                             {eepTag - 1, prj::BadSum},   // fifth key
                                             {eepTag, prj::NoEepTag}}) {
        FileBytes g = f;
        g[at] ^= 0x01;
        EXPECT_EQ(ParseProject(g.data(), g.size(), p), code) << at;
    }
}

TEST(ProjectLayout, LongNamesAreCut) {
    Session a;
    a.Prepare("PIC16F877A");
    a.s.ChipName = std::string(25, 'C');
    a.s.DataFileName = std::string(60, 'd');
    const FileBytes f = a.Save(3);
    ProjectContent p;
    ASSERT_EQ(ParseProject(f.data(), f.size(), p), prj::Ok);
    EXPECT_EQ(p.chipName, std::string(20, 'C'));
    EXPECT_EQ(p.dataFileName, std::string(48, 'd'));
    EXPECT_EQ(p.productName, "Kalmen200PIC");
}

// ---- result codes ----

TEST(ProjectRead, EveryResultCode) {
    Session a;
    a.Prepare("PIC32MX795F512L");  // boot data present: every section has data
    const FileBytes f = a.Save(4);
    const size_t n = 512 * 2048;
    const size_t eepTag = 3691 + n + n / 1024;
    const size_t btfTag = eepTag + 3 + 2;  // no EEP data on this part
    const size_t sumAt = btfTag + 3 + 4 + 1 + 0x40000 + 0x40000 / 1024;
    ASSERT_EQ(f.size(), sumAt + 4 + 256);
    struct Case {
        size_t at;
        int code;
    } cases[] = {
        {0, prj::NotProject},
        {5, prj::NotProject},
        {6, prj::BadSum},
        {100, prj::BadSum},
        // Reading goes on after a missing tag from where the file stands, so the later tags
        // are missed too and the last one decides.
        {2403, prj::NoEepTag},
        {2405, prj::NoEepTag},
        {3000, prj::BadSum},
        {3431, prj::BadSum},
        {3687, prj::NoEepTag},
        {5000, prj::BadSum},
        {eepTag + 1, prj::NoEepTag},
        {btfTag + 2, prj::NoEepTag},
        {btfTag + 100, prj::BadSum},
        {sumAt, prj::BadSum},
        {sumAt + 4, prj::Ok},
        {f.size() - 1, prj::Ok},
    };
    ProjectContent p;
    EXPECT_EQ(ParseProject(f.data(), f.size(), p), prj::Ok);
    for (const Case& k : cases) {
        FileBytes g = f;
        g[k.at] ^= 0x40;
        EXPECT_EQ(ParseProject(g.data(), g.size(), p), k.code) << k.at;
    }
    // Without its section data a missing tag leaves the rest in step: its own code stands.
    FileBytes g = f;
    g.erase(g.begin() + 2406, g.begin() + 3431);
    g[2403] ^= 1;
    EXPECT_EQ(ParseProject(g.data(), g.size(), p), prj::NoCfgTag);
    g = f;
    g.erase(g.begin() + 3690, g.begin() + static_cast<long>(eepTag));
    g[3687] ^= 1;
    EXPECT_EQ(ParseProject(g.data(), g.size(), p), prj::NoMainTag);
    // A later missing tag wins; a cut file never reads as intact.
    g = f;
    g.erase(g.begin() + 2406, g.begin() + 3431);
    g[2403] ^= 1;
    g[eepTag - 1025] ^= 1;
    EXPECT_EQ(ParseProject(g.data(), g.size(), p), prj::NoEepTag);
    EXPECT_EQ(ParseProject(f.data(), 5000, p), prj::NoEepTag);
    EXPECT_EQ(ParseProject(f.data(), sumAt + 2, p), prj::BadSum);
    EXPECT_EQ(ParseProject(f.data(), 3, p), prj::NotProject);
    EXPECT_EQ(ParseProject(f.data(), 0, p), prj::NotProject);
}

TEST(ProjectRead, Messages) {
    EXPECT_STREQ(ProjectResultText(prj::Ok), "Project File Open Success!");
    EXPECT_STREQ(ProjectResultText(prj::NotProject), "Not Valid Tobrel Project File!");
    for (int code : {prj::NoCfgTag, prj::NoMainTag, prj::NoEepTag, prj::BadSum})
        EXPECT_STREQ(ProjectResultText(code), "Project File Data Has Been Corrupted!");
}

// ---- round trips ----

void ExpectSameChip(const State& a, const State& b) {
    ExpectSameFields(
        a, b, StateField{"ChipName", &State::ChipName},
        StateField{"ChipFamily", &State::ChipFamily}, StateField{"ChipType", &State::ChipType},
        StateField{"FlashSizeK", &State::FlashSizeK},
        StateField{"CatalogFlashSizeK", &State::CatalogFlashSizeK},
        StateField{"EepDataSize", &State::EepDataSize}, StateField{"ChipID", &State::ChipID},
        StateField{"UidMode", &State::UidMode}, StateField{"ImageBase", &State::ImageBase},
        StateField{"ImageStart", &State::ImageStart}, StateField{"ImageEnd", &State::ImageEnd},
        StateField{"Pic24CfgPageAddr", &State::Pic24CfgPageAddr},
        StateField{"EepBaseAddr", &State::EepBaseAddr},
        StateField{"IdImageAddr", &State::IdImageAddr},
        StateField{"CfgImageAddr", &State::CfgImageAddr},
        StateField{"CfgBaseAddr", &State::CfgBaseAddr},
        StateField{"Pic32CfgAddrs", &State::Pic32CfgAddrs},
        StateField{"Pic32BootLen", &State::Pic32BootLen},
        StateField{"Pic32BootBase", &State::Pic32BootBase},
        StateField{"Pic32BootRegions", &State::Pic32BootRegions},
        StateField{"BootFlashSize", &State::BootFlashSize});
    ExpectSameFields(
        a, b, StateField{"CfgWordCount", &State::CfgWordCount},
        StateField{"CfgWords", &State::CfgWords}, StateField{"CfgWords2", &State::CfgWords2},
        StateField{"CfgMask", &State::CfgMask}, StateField{"CfgArea", &State::CfgArea},
        StateField{"IdBytes", &State::IdBytes}, StateField{"ChipOptions", &State::ChipOptions},
        StateField{"ChipOptions2", &State::ChipOptions2},
        StateField{"ChipOptions3", &State::ChipOptions3},
        StateField{"ChipOptions4", &State::ChipOptions4},
        StateField{"ChipParamA", &State::ChipParamA}, StateField{"ChipParamB", &State::ChipParamB},
        StateField{"OpOptions", &State::OpOptions}, StateField{"SnValue", &State::SnValue},
        StateField{"SnAddr", &State::SnAddr}, StateField{"CountLimit", &State::CountLimit},
        StateField{"ShutTime", &State::ShutTime}, StateField{"ChipInTime", &State::ChipInTime},
        StateField{"BootPresent", &State::BootPresent}, StateField{"MainSum32", &State::MainSum32},
        StateField{"MainCrc", &State::MainCrc}, StateField{"FileChecksum", &State::FileChecksum},
        StateField{"DataFileName", &State::DataFileName});
    // Family 0xE4 keeps four further words in the parameter block only.
    if (a.ChipFamily == 0xE4) {
        EXPECT_EQ(b.CfgWordsExt, a.CfgWordsExt);
    }
    EXPECT_EQ(b.ChipSelected, 1);
    EXPECT_EQ(b.DataLoaded, 1);
    EXPECT_EQ(b.FileInfoValid, 1);
    // The main range the views show: all of it travels (PIC32: the flash, inside the image).
    const uint64_t n = a.ChipFamily >= 0xF0
                           ? std::min<uint64_t>(uint64_t{a.FlashSizeK} * 1024, a.MainImage.size())
                           : a.ImageEnd - a.ImageStart + 1;
    EXPECT_EQ(std::memcmp(a.MainImage.data(), b.MainImage.data(), n), 0);
    if (a.ChipFamily >= 0xE0 && a.ChipFamily <= 0xEF) {
        EXPECT_EQ(
            std::memcmp(a.MainImage.data() + 0xE8000, b.MainImage.data() + 0xE8000, a.EepDataSize),
            0);
    } else {
        EXPECT_EQ(std::memcmp(a.EEPImage.data(), b.EEPImage.data(), a.EepDataSize), 0);
    }
    if (a.BootPresent) {
        EXPECT_EQ(std::memcmp(a.BootImage.data(), b.BootImage.data(), a.BootImage.size()), 0);
    }
}

TEST(ProjectRoundTrip, OneChipPerFamilyBranch) {
    for (const char* chip :
         {"PIC16F877A", "PIC12F508", "PIC18F4520", "PIC18F45K40", "PIC18F47Q43", "PIC24FJ128GA010",
          "PIC24EP512GU810", "dsPIC30F6014A", "dsPIC33EP128GS805", "PIC32MX795F512L",
          "PIC32MZ2048EFH144", "PIC32MK1024GPD064"}) {
        SCOPED_TRACE(chip);
        Session a;
        a.Prepare(chip);
        const FileBytes first = a.Save(42);

        // Open into a session that shows another chip with other images.
        Session b;
        b.Prepare("PIC18F4520");
        ASSERT_EQ(LoadProjectBytes(b.c, first, true), prj::Ok);
        ExpectSameChip(a.s, b.s);
        EXPECT_EQ(b.box.shown.back().text, "Project File Open Success!");
        EXPECT_EQ(b.v.controls.StatusBarX[2], "image.hex");

        // Saved again with the same random draws, the file is the same byte for byte.
        EXPECT_TRUE(b.Save(42) == first);
    }
}

// A 2 MB PIC32 stores twice its flash as the main section; past the image it is erased flash.
TEST(ProjectRoundTrip, LargePic32StaysInsideTheImage) {
    Session a;
    a.Prepare("PIC32MZ2048EFH144");
    const FileBytes f = a.Save(7);
    ProjectContent p;
    ASSERT_EQ(ParseProject(f.data(), f.size(), p), prj::Ok);
    EXPECT_EQ(p.mainCount, 2048u * 2048);
    EXPECT_EQ(p.main.size(), a.s.MainImage.size());
    EXPECT_EQ(std::memcmp(p.main.data(), a.s.MainImage.data(), p.main.size()), 0);
    EXPECT_EQ(p.boot.size(), 0x40000u);
}

// ---- open ----

TEST(ProjectOpen, ABadFileChangesNothing) {
    Session a;
    a.Prepare("PIC32MX795F512L");
    FileBytes f = a.Save(5);
    f[5000] ^= 1;

    Session b;
    b.Prepare("PIC16F877A");
    const State before = b.s;
    EXPECT_EQ(LoadProjectBytes(b.c, f, true), prj::BadSum);
    EXPECT_EQ(b.box.shown.back().text, "Project File Data Has Been Corrupted!");
    EXPECT_EQ(b.s.ChipName, before.ChipName);
    EXPECT_EQ(b.s.ChipFamily, before.ChipFamily);
    EXPECT_EQ(b.s.ChipSelected, 1);
    EXPECT_EQ(b.s.DataLoaded, 1);
    EXPECT_EQ(b.s.FileInfoValid, 1);
    EXPECT_EQ(std::memcmp(b.s.MainImage.data(), before.MainImage.data(), before.MainImage.size()),
              0);
    EXPECT_EQ(b.s.CfgArea, before.CfgArea);
    EXPECT_TRUE(b.v.batchErrors.empty());

    // Batch mode: the message goes to the memo and the batch error is reported.
    b.s.BatchMode = 1;
    const size_t boxes = b.box.shown.size();
    EXPECT_EQ(LoadProjectBytes(b.c, FileBytes{'x'}, false), prj::NotProject);
    EXPECT_EQ(b.box.shown.size(), boxes);
    EXPECT_EQ(b.v.memo.back(), "> Not Valid Tobrel Project File!");
    EXPECT_EQ(b.v.batchErrors, std::vector<std::string>{"Open Project File Error!"});
}

TEST(ProjectOpen, MenuCommandAndBatchLoad) {
    test::TempDir dir;
    Session a;
    a.Prepare("PIC18F4520");
    WriteFileReplace(dir / "p.TBP", a.Save(6));

    Session b;
    b.files.answers = {std::nullopt, dir / "p.TBP"};
    OpenTobrelPrj1Click(b.c);  // cancelled
    EXPECT_TRUE(b.v.memo.empty());
    b.s.FoundDevCount = 3;
    OpenTobrelPrj1Click(b.c);
    EXPECT_EQ(b.v.memo.front(), "> Load Tobrel Project file of \"" + (dir / "p.TBP") + "\" at ");
    EXPECT_EQ(b.s.ChipName, "PIC18F4520");
    EXPECT_EQ(b.s.FoundDevCount, 0);  // the open resets every run value first
    EXPECT_TRUE(b.v.Called("ApplySettingsToUI"));

    Session batch;
    batch.s.BatchMode = 1;
    batch.s.FoundDevCount = 2;
    EXPECT_EQ(LoadProject(batch.c, dir / "p.TBP"), prj::Ok);
    EXPECT_EQ(batch.s.FoundDevCount, 2);
    EXPECT_TRUE(batch.v.HasLine("> Project File Open Success!"));
    EXPECT_TRUE(batch.box.shown.empty());
    EXPECT_EQ(batch.s.ChipSelected, 1);
    EXPECT_THROW(LoadProject(batch.c, dir / "none.TBP"), EFileError);
}

// Reopening the chip already shown still sets its address map up.
TEST(ProjectOpen, SameChipAsShown) {
    Session a;
    a.Prepare("PIC32MX795F512L");
    const FileBytes f = a.Save(8);
    Session b;
    b.Prepare("PIC32MX795F512L");
    ASSERT_EQ(LoadProjectBytes(b.c, f, true), prj::Ok);
    EXPECT_EQ(b.s.Pic24CfgPageAddr, 0x1D07FFFFu);
    EXPECT_EQ(b.s.ImageEnd, 0x1D07FFFFu);
    EXPECT_EQ(b.v.controls.HexViewer.RowCount(), 1 + 512 * 1024 / 16);
}

// The chip panel names the project's chip ID, the one its units are given, and not the ID of
// the chip shown before (or none in a window that has shown no chip yet).
TEST(ProjectOpen, ShowsTheProjectsChipId) {
    Session a;
    a.Prepare("PIC24FJ64GA002");
    ASSERT_EQ(a.s.ChipID, 0x447);
    const FileBytes f = a.Save(3);
    for (const char* before : {"PIC18F87K22", ""}) {
        SCOPED_TRACE(before);
        Session b;
        if (*before != '\0') b.Prepare(before);
        ASSERT_EQ(LoadProjectBytes(b.c, f, true), prj::Ok);
        EXPECT_EQ(b.s.ChipID, 0x447);
        EXPECT_EQ(b.v.panel.LabelCID.Caption, "Chip ID:0x447");
        EXPECT_TRUE(b.v.panel.LabelCID.Visible);
    }
}

TEST(UnpackSettingsBlock, FamilyAreas) {
    State s;
    for (size_t i = 0; i < 512; ++i)
        s.SettingsBlockIn[i] = static_cast<uint8_t>(i);
    s.SettingsBlockIn[8] = 0x3A;
    UnpackSettingsBlock(s);
    EXPECT_EQ(s.UserId[1], 30 & 0x7F);
    EXPECT_EQ(s.CfgArea[0], 144);
    EXPECT_EQ(s.CfgArea[52], static_cast<uint8_t>(304));
    EXPECT_EQ(s.CfgArea[255], static_cast<uint8_t>(507));
    EXPECT_EQ(s.ShutTime, 90 | 91 << 8);
    EXPECT_EQ(s.CountLimit, static_cast<int32_t>(86 | 87 << 8 | 88 << 16 | 89u << 24));

    s.SettingsBlockIn[8] = 0x90;
    UnpackSettingsBlock(s);
    EXPECT_EQ(s.IdBytes[31], static_cast<uint8_t>(335));
    EXPECT_EQ(s.CfgArea[0], static_cast<uint8_t>(336));
    EXPECT_EQ(s.CfgArea[171], static_cast<uint8_t>(507));

    s.SettingsBlockIn[8] = 0xF2;
    UnpackSettingsBlock(s);
    EXPECT_EQ(s.RowWords, 12 | 13 << 8);

    s.DualBootChip = s.FbootLoaded = 1;
    for (const auto& [opt, mode] : {std::pair{0x1F, 1}, {0x3F, 2}, {0x0F, 0}, {0x20, 0}}) {
        s.SettingsBlockIn[4] = static_cast<uint8_t>(opt);
        UnpackSettingsBlock(s);
        EXPECT_EQ(s.PartitionMode, mode) << opt;
    }
}

// ---- save ----

TEST(ProjectSave, GuardsFlagsAndMessages) {
    test::TempDir dir;
    Session a;
    a.s.ChipSelected = 0;
    SaveTobrelPrj1Click(a.c);
    a.s.AppEdition = Edition::Chinese;
    SaveTobrelPrj1Click(a.c);
    a.Prepare("PIC24FJ128GA010");
    a.s.AppEdition = Edition::English;
    a.s.DataLoaded = 0;
    SaveTobrelPrj1Click(a.c);
    ASSERT_EQ(a.box.shown.size(), 3u);
    EXPECT_EQ(a.box.shown[0].text, "Please Select Chip Tye!");
    EXPECT_EQ(a.box.shown[0].type, MsgType::Information);
    EXPECT_EQ(a.box.shown[1].text, "请选择并确认芯片型号！");
    EXPECT_EQ(a.box.shown[2].text, "Please load object data!");

    a.s.DataLoaded = 1;
    a.files.answers = {std::nullopt};
    SaveTobrelPrj1Click(a.c);
    EXPECT_FALSE(a.v.Called("CollectSettings"));

    // Configuration words kept in flash go into the image first.
    a.s.CfgUpdated = 1;
    a.s.CfgWords[0] = 0x1234;
    a.v.snDecimal = true;
    a.s.DualBootChip = 1;
    a.s.FbootLoaded = 1;
    a.files.answers = {dir / "x.TBP"};
    a.v.memo.clear();
    SaveTobrelPrj1Click(a.c);
    EXPECT_TRUE(a.v.Called("CollectSettings"));
    EXPECT_EQ(a.s.ProjectFlags, prjflag::SnDecimal | prjflag::DualBootChip | prjflag::FbootLoaded);
    const uint32_t f = uint32_t{a.s.FlashSizeK} * 2048;
    EXPECT_EQ(a.s.MainImage.get16(f - 8), 0x1234);
    EXPECT_TRUE(a.v.HasLine(Format("> Main Flash ACC CheckSum = 0x%0.4x", a.s.MainSum)));
    const std::string done = "Created Project File : " + (dir / "x.TBP");
    EXPECT_EQ(a.box.shown.back().text, done);
    EXPECT_EQ(a.v.memo.back(), "> " + done);
    ProjectContent p;
    const FileBytes bytes = ReadFileBytes(dir / "x.TBP");
    EXPECT_EQ(ParseProject(bytes.data(), bytes.size(), p), prj::Ok);
    EXPECT_EQ(p.projectFlags, 0x61);
}

// A save that fails halfway leaves the previous file as it was, and no stray file.
TEST(ProjectSave, FailureKeepsThePreviousFile) {
    test::TempDir dir;
    Session a;
    a.Prepare("PIC16F877A");
    const std::string path = dir / "keep.TBP";
    test::WriteText(path, "previous");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 10000;  // the project needs about 20 KB
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteProject(a.c, path, kProjectProductCode), EFileError);
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(test::ReadText(path), "previous");
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace kalmen
