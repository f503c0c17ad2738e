// Every operation against the simulated units, one part of every family record, four devices at
// once: from the first command to the final text, with the chips, downloads and images compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SimRig.h"
#include "channels/SettingsBlock.h"
#include "core/FamilyRecord.h"
#include "core/PicComRout.h"
#include "platform/Format.h"

namespace kalmen::chantest {
namespace {

using unitsim::SimUnit;

// The first catalogue part of every family record (a family's own, or that of the variant codes
// whose parts differ), by its position in the catalogue.
std::vector<size_t> OnePartOfEveryFamilyRecord() {
    std::vector<size_t> parts;
    std::set<const FamilyRecord*> seen;
    State s;
    for (size_t i = 0; i < catalog::EntryCount(); ++i) {
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        if (seen.insert(&FamilyOf(s)).second) parts.push_back(i);
    }
    return parts;
}

// The part's name as a test name: letters and digits only.
std::string PartName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name = catalog::EntryAt(info.param).entry->name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class EveryOperation : public ::testing::TestWithParam<size_t> {};

// The image bytes a chip of this rig holds: main flash, EEP data and boot flash.
struct Images {
    std::vector<uint8_t> main, eep, boot;
};

Images Capture(const State& s) {
    auto take = [](const ImageBuf& image, size_t count) {
        std::vector<uint8_t> v(count);
        for (size_t k = 0; k < count; ++k)
            v[k] = image.get(k);
        return v;
    };
    return {take(s.MainImage, MainBytes(s)), take(s.EEPImage, s.EepDataSize),
            take(s.BootImage, s.BootFlashSize)};
}

// Empty when the bytes are the same, else where they first differ.
std::string Diff(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
    if (got.size() != want.size()) return Format("%d bytes, not %d", got.size(), want.size());
    const auto at = std::mismatch(got.begin(), got.end(), want.begin());
    if (at.first == got.end()) return {};
    return Format("at 0x%0.6x: 0x%0.2x, not 0x%0.2x", at.first - got.begin(), *at.first,
                  *at.second);
}

std::vector<uint8_t> Head(const std::vector<uint8_t>& v, size_t n) {
    return std::vector<uint8_t>(v.begin(), v.begin() + static_cast<long>(std::min(n, v.size())));
}

// Starts `start` on every device, runs to the end and checks each device's last text.
void RunAll(SimRig& rig, const std::function<void(KalmenCmdChk&)>& start, const std::string& last,
            int devices = kDeviceCount) {
    const size_t before = rig.host.memo.size();
    for (int n = 1; n <= devices; ++n)
        start(rig.Chan(n));
    ASSERT_TRUE(rig.RunUntilIdle()) << last;
    for (int n = 1; n <= devices; ++n) {
        const auto texts = rig.DevTexts(n);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), last) << "device " << n;
        EXPECT_EQ(rig.s.Device(n).ChanBusy, 0);
    }
    EXPECT_GT(rig.host.memo.size(), before);
}

// Where a family's second memory lies: the EEP data, or the auxiliary flash that the PIC24E and
// dsPIC33E parts that have one keep in the main image.
struct SecondMemory {
    bool aux = false;
    uint64_t at = 0;  // image offset
    uint32_t size = 0;

    explicit SecondMemory(const State& s)
        : aux(IsPic24E(s.ChipFamily) && s.EepDataSize > 0),
          at(aux ? s.EepBaseAddr & ~0xFu : 0),
          size(s.EepDataSize) {}
    ImageBuf& In(State& s) const { return aux ? s.MainImage : s.EEPImage; }
    std::vector<uint8_t> Of(State& s) const {
        std::vector<uint8_t> v(size);
        if (!v.empty()) In(s).read(at, v.data(), v.size());
        return v;
    }
    const std::vector<uint8_t>& On(const unitsim::ChipModel& chip) const {
        return aux ? chip.Aux() : chip.Eep();
    }
    const char* Programmed() const {
        return aux ? "Auxiliary Flash Program Success!" : "EEP Data Program Success!";
    }
    const char* Verified() const {
        return aux ? "Auxiliary Flash Verify Success!" : "EEP Data Verify Success!";
    }
    const char* Read() const {
        return aux ? "Read Chip Auxially Flash Memory Success!" : "Read EEP Data Success!";
    }
};

// The main flash a chip holds after `image` was programmed: a chip with a calibration word keeps
// its own.
std::vector<uint8_t> OnChip(std::vector<uint8_t> image, const unitsim::ChipModel& chip) {
    if (!chip.HasCalibration()) return image;
    const uint32_t at = chip.CalibrationOffset();
    if (at + 1 < image.size()) {
        image[at] = static_cast<uint8_t>(chip.Calibration());
        image[at + 1] = static_cast<uint8_t>(chip.Calibration() >> 8);
    }
    return image;
}

// What a family's read-configuration decoder shows: the device ID line, and whether device 1's
// read replaces the words shown.
struct ReadShows {
    bool deviceIdLine;
    bool takesWords;
};
ReadShows ShowsOf(ReadBack decoder) {
    switch (decoder) {
        case ReadBack::UserIds:
            return {true, false};
        case ReadBack::WordsCw1Cw2:
        case ReadBack::WordsCw3:
        case ReadBack::WordsCw4:
        case ReadBack::WordsKA:
        case ReadBack::WordsDsPic30:
        case ReadBack::WordsAll8:
        case ReadBack::Words:
        case ReadBack::BytesPic24E:
        case ReadBack::BytesEP81x:
            return {true, true};
        case ReadBack::FourWords:
        case ReadBack::Fboot:
        case ReadBack::Words10To14:
        case ReadBack::Pic32:
            return {false, true};
        case ReadBack::Crc:
        case ReadBack::Fdevopt:
        case ReadBack::Fdmt:
        case ReadBack::None:
            break;
    }
    return {false, false};
}

bool AnyLine(const std::vector<std::string>& lines,
             const std::function<bool(const std::string&)>& p) {
    return std::any_of(lines.begin(), lines.end(), p);
}

TEST_P(EveryOperation, FromFirstCommandToFinalText) {
    SimRig rig;
    State& s = rig.s;
    ChooseEntry(s, GetParam());
    const uint8_t fam = s.ChipFamily;
    const bool pic32 = IsPic32(fam);
    const SecondMemory second(s);
    FillPattern(s.MainImage, 0, MainBytes(s), fam);
    FillPattern(second.In(s), second.at, second.size, fam + 1u);
    // Words kept in flash stand in the image as a load leaves them.
    const bool wordsInFlash = (s.ChipOptions & chipopt::CfgInFlash) != 0;
    if (wordsInFlash) TakeCfgFromImages(s);
    if (pic32) {
        FillPattern(s.BootImage, 0, s.BootFlashSize, fam + 2u);
        s.BootPresent = 1;
        Pic32CfgToWords(s);
    }
    // A PIC32MK keeps EEP data beside its boot flash: a program writes both.
    s.EepDataCount = s.EepDataSize;
    const bool withSecond = s.EepDataCount > 0;
    s.DataLoaded = 1;
    Images want = Capture(s);
    const std::vector<uint8_t> wantSecond = second.Of(s);

    rig.Connect();
    EXPECT_EQ(s.FoundDevCount, 4);
    EXPECT_EQ(rig.DevTexts(1), std::vector<std::string>{"Found Device 1: Kalmen200Pic V3.0!"});
    EXPECT_EQ(rig.DevTexts(3), std::vector<std::string>{"Found Device: Kalmen200Pic V3.0!"});
    EXPECT_EQ(rig.host.infoPanel, "Kalmen200Pic V3.0");
    for (const GaugeState& g : rig.host.gauges)
        EXPECT_TRUE(g.Enabled);

    // Download: the unit keeps the settings and every block.
    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartDownload(); }, "Data Download Success!");
    EXPECT_EQ(s.DownloadDoneCount, 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(s.Device(n).ChanState, op::Control);
        const unitsim::DownloadStore& d = rig.Unit(n).Download();
        ASSERT_TRUE(d.valid);
        EXPECT_EQ(d.settings.chipName, s.ChipName.substr(0, 16));
        EXPECT_EQ(Diff(Head(d.image, want.main.size()), want.main), "");
        if (pic32) {
            std::vector<uint8_t> boot(want.boot.size());
            d.Get(static_cast<uint32_t>(want.main.size()), boot);
            EXPECT_EQ(Diff(boot, want.boot), "");
        }
        if (second.aux) {
            std::vector<uint8_t> aux(second.size);
            d.Get(static_cast<uint32_t>(second.at & ~0x3FFu), aux);
            EXPECT_EQ(Diff(aux, wantSecond), "");
        }
    }

    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartErase(); }, "Erase Chip Success!");
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(rig.Unit(n).Chip().MainBlank());

    if (Is8Bit(fam)) {
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartBlankCheck(); }, "Config Data is Blank!");
        EXPECT_TRUE(rig.HasDevText(2, "Program Memory is Blank!"));
        EXPECT_EQ(rig.HasDevText(2, "Data Memory is Blank!"), withSecond);
    } else {
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartBlankCheck(); }, "Chip is Blank!");
    }
    EXPECT_EQ(rig.host.gauges[0].ForeColor, GaugeColor::Blue);

    // Program: main flash, then boot flash, EEP data or auxiliary flash.
    std::string programmed = "Main Flash Program Success!";
    if (pic32) programmed = "Auxiliary Flash Program Success!";
    if (withSecond) programmed = second.Programmed();
    rig.host.snOn = true;  // every programmed chip steps the serial number
    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartProgram(); }, programmed);
    EXPECT_EQ(rig.host.snIncrements, 4);
    EXPECT_EQ(rig.HasDevText(1, "Boot Flash Program success, Start to Program EEP Data......"),
              pic32 && withSecond);
    for (int n = 1; n <= 4; ++n) {
        const auto& chip = rig.Unit(n).Chip();
        EXPECT_EQ(Diff(Head(chip.Main(), want.main.size()), OnChip(want.main, chip)), "") << n;
        if (pic32) {
            EXPECT_EQ(Diff(Head(chip.Boot(), want.boot.size()), want.boot), "") << n;
        }
        if (withSecond) {
            EXPECT_EQ(Diff(Head(second.On(chip), wantSecond.size()), wantSecond), "") << n;
        }
    }

    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartVerify(); },
        withSecond ? second.Verified() : "Main Flash Verify Success!");

    if (Is8Bit(fam)) {
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartBlankCheck(); }, "Config Data is Blank!");
        EXPECT_TRUE(rig.HasDevText(4, "Program Memory is not Blank!"));
        EXPECT_EQ(rig.host.gauges[3].ForeColor, GaugeColor::Blue);
    } else {
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartBlankCheck(); }, "Chip is not Blank!");
        EXPECT_EQ(rig.host.gauges[3].ForeColor, GaugeColor::Red);
    }

    // Configuration written, then read back through the family's decoder: a word, or the first
    // byte of the configuration area where the family keeps its configuration there.
    const size_t area = pic32 ? s.CfgBaseAddr & 0xFF : 0;
    if (pic32 || IsPic18Area(fam))
        s.CfgArea[area] = 0x5A;
    else
        s.CfgWords[0] = 0x2E4A;
    if (s.CfgWriteEnabled)
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartWriteConfig(); },
            "Configuration Data Programming Success!");
    const std::array<uint16_t, 8> written = s.CfgWords;
    s.CfgWords.fill(0);
    const size_t memoBefore = rig.host.memo.size();
    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartReadConfig(); }, "Read Config Byte Scuuess!");
    EXPECT_EQ(rig.host.Lines("...........................................").size(), 8u);
    const std::vector<std::string> cfgLines(rig.host.memo.begin() + static_cast<long>(memoBefore),
                                            rig.host.memo.end());
    const ReadShows shows = ShowsOf(FamilyOf(s).readBack);
    EXPECT_EQ(rig.host.Lines("> Chip 4 Device ID=0x").size(), shows.deviceIdLine ? 1u : 0u);
    if (pic32) {
        EXPECT_EQ(s.CfgWords[6] & 0xFF, 0x5A);
        EXPECT_EQ(rig.host.Lines("> The Chip Device ID is : ").size(), 4u);
        EXPECT_EQ(
            rig.host.Lines(Format("> Config Word 3 = 0x%0.4x%0.4x", s.CfgWords[7], s.CfgWords[6]))
                .size(),
            4u);
    } else if (IsPic18Area(fam)) {
        EXPECT_TRUE(AnyLine(cfgLines, [](const std::string& l) {
            return l.starts_with("> Read Config 1-") && l.find(": 5A") != std::string::npos;
        }));
    } else if (s.CfgWriteEnabled) {
        if (shows.takesWords) {
            EXPECT_EQ(s.CfgWords[0], written[0]);
        }
        EXPECT_TRUE(AnyLine(cfgLines, [](const std::string& l) {
            return l.find("= 0x2E4A.") != std::string::npos;
        }));
    }
    // Words kept in flash: device 1's read puts the chip's words back into the image, which is
    // the image the chips were programmed with.
    if (wordsInFlash && shows.takesWords) {
        EXPECT_EQ(Diff(Capture(s).main, want.main), "");
    }
    s.CfgWords = written;

    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartAutoProgram(); }, "Chip Programming Success!");
    EXPECT_EQ(rig.host.snIncrements, 8);
    EXPECT_EQ(rig.host.memo.back(), "---------------------------------------------");
    EXPECT_TRUE(rig.HasDevText(3, "Chip Erased, Start Programming..."));

    if (withSecond)
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartWriteEep(); }, second.Programmed());

    // Read-backs on device 1 equal what was programmed.
    s.MainImage.fill(0, MainBytes(s), 0x00);
    second.In(s).fill(second.at, second.size, 0x00);
    s.BootImage.fill(0, s.BootFlashSize, 0x00);
    s.DataLoaded = 0;
    rig.host.calls.clear();
    RunAll(
        rig, [](KalmenCmdChk& c) { c.StartReadProgram(); }, "Read Main Flash Memory Success!", 1);
    EXPECT_EQ(Diff(Capture(s).main, OnChip(want.main, rig.Unit(1).Chip())), "");
    EXPECT_EQ(s.DataLoaded, 1);
    EXPECT_EQ(s.FileStartAddr, s.ImageBase);
    EXPECT_EQ(s.FileEndAddr, s.ImageEnd);
    EXPECT_EQ(rig.host.calls, (std::vector<std::string>{"ShowImageChecksums", "UpdateHexView"}));
    if (withSecond) {
        RunAll(
            rig, [](KalmenCmdChk& c) { c.StartReadEep(); }, second.Read(), 1);
        EXPECT_EQ(Diff(second.Of(s), wantSecond), "");
    }
    if (pic32) {
        RunAll(
            rig, [](KalmenCmdChk& c) { EXPECT_TRUE(c.StartReadBoot()); },
            "Read Chip Boot Flash Memory Success!", 1);
        EXPECT_EQ(Diff(Capture(s).boot, want.boot), "");
        EXPECT_EQ(rig.host.calls.back(), "ShowBootFlashView");
    } else {
        EXPECT_FALSE(rig.Chan(1).StartReadBoot());
        EXPECT_EQ(s.Dev[0].ChanBusy, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamilyRecord, EveryOperation,
                         ::testing::ValuesIn(OnePartOfEveryFamilyRecord()), PartName);

// The auxiliary flash of family 0xE8: written after main flash, verified after it, read back
// into the image from 0xE8000, and downloaded behind the main blocks.
TEST(AuxiliaryFlash, ProgramVerifyReadAndDownload) {
    SimRig rig;
    State& s = rig.s;
    ChooseChip(s, "PIC24EP256GU810");
    ASSERT_EQ(s.ChipFamily, 0xE8);
    FillPattern(s.MainImage, 0, MainBytes(s), 1);
    const uint64_t aux = s.EepBaseAddr & ~0xFu;
    FillPattern(s.MainImage, aux, s.EepDataSize, 2);
    s.EepDataCount = s.EepDataSize;
    rig.Connect(2);

    for (int n = 1; n <= 2; ++n)
        rig.Chan(n).StartAutoProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    for (int n = 1; n <= 2; ++n) {
        const auto t = rig.DevTexts(n);
        const std::vector<std::string> chain(t.end() - 7, t.end());
        EXPECT_EQ(chain,
                  (std::vector<std::string>{
                      "Chip Erased, Start Programming...",
                      "Main Flash Program Success,Start to program Auxiliary Flash......",
                      "Auxiliary Flash Program success,start to verify Data......",
                      "Main Flash Verify success, start to verify Auxiliary Flash......",
                      "Auxiliary Flash Verify success, write Configuration Data......",
                      "Configuration Data Programming Success!", "Chip Programming Success!"}));
        std::vector<uint8_t> want(s.EepDataSize);
        s.MainImage.read(aux, want.data(), want.size());
        EXPECT_EQ(Head(rig.Unit(n).Chip().Aux(), want.size()), want);
    }

    std::vector<uint8_t> want(s.EepDataSize);
    s.MainImage.read(aux, want.data(), want.size());
    rig.Chan(1).StartReadEep();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Read Chip Auxially Flash Memory Success!");
    std::vector<uint8_t> got(s.EepDataSize);
    s.MainImage.read(0xE8000, got.data(), got.size());
    EXPECT_EQ(got, want);

    rig.Chan(2).StartDownload();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_TRUE(rig.HasDevText(2, "Download Auxiliary Flash Data......"));
    std::vector<uint8_t> stored(s.EepDataSize);
    rig.Unit(2).Download().Get(static_cast<uint32_t>(aux & ~0x3FFu), stored);
    EXPECT_EQ(stored, want);
}

// Family 0x16 carries one EEP byte in every second reply byte.
TEST(EepData, Family16TakesEverySecondReplyByte) {
    SimRig rig;
    State& s = rig.s;
    ChooseChip(s, "PIC12F519");
    ASSERT_EQ(s.ChipFamily, 0x16);
    FillPattern(s.MainImage, 0, MainBytes(s), 6);
    FillPattern(s.EEPImage, 0, s.EepDataSize, 7);
    s.EepDataCount = s.EepDataSize;
    rig.Connect(1);
    rig.Chan(1).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "EEP Data Verify Success!");

    const std::vector<uint8_t> want = Capture(s).eep;
    s.EEPImage.fill(0, s.EepDataSize, 0);
    rig.Chan(1).StartReadEep();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Read EEP Data Success!");
    EXPECT_EQ(Capture(s).eep, want);
    EXPECT_EQ(rig.host.calls, (std::vector<std::string>{"ShowEEPChecksums", "ShowEEPView"}));

    rig.Unit(1).Chip().Eep()[63] ^= 0x10;
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "EEP Data Verify Failed!");
}

// The chain of a PIC16 auto-program with EEP data, state by state and text by text.
TEST(AutoProgram, Pic16WithEepRunsEveryStepInOrder) {
    // Every reply takes two ticks, so each state can be seen.
    unitsim::UnitConfig slow;
    slow.faults.delayMs.push_back({{}, 20});
    SimRig rig({slow});
    State& s = rig.s;
    ChooseChip(s, "PIC16F1847");
    FillPattern(s.MainImage, 0, MainBytes(s), 3);
    FillPattern(s.EEPImage, 0, s.EepDataSize, 4);
    s.EepDataCount = s.EepDataSize;
    ASSERT_EQ(s.CfgWriteEnabled, 1);
    rig.Connect(1);
    rig.host.memo.clear();

    std::vector<uint8_t> states;
    rig.Chan(1).StartAutoProgram();
    states.push_back(s.Dev[0].ChanState);
    for (int t = 0; t < 5000 && s.Dev[0].ChanBusy; ++t) {
        rig.Tick();
        if (states.back() != s.Dev[0].ChanState) states.push_back(s.Dev[0].ChanState);
    }
    EXPECT_EQ(states, (std::vector<uint8_t>{19, 21, 22, 25, 26, 29, 80}));
    EXPECT_EQ(rig.DevTexts(1),
              (std::vector<std::string>{
                  "Chip Erased, Start Programming...",
                  "Main Flash Program success, Start to Program EEP Data......",
                  "EEP Data Program success,start to verify Data......",
                  "Main Flash Verify success, start to verify EEP Data......",
                  "EEP Data Verify success, write Configuration Data......",
                  "Configuration Data Programming Success!", "Chip Programming Success!"}));
    EXPECT_EQ(rig.host.memo.back(), "---------------------------------------------");
}

// The Chinese edition writes the step texts in Chinese and the status texts from its column.
TEST(Editions, ChineseStepAndStatusTexts) {
    SimRig rig;
    State& s = rig.s;
    s.AppEdition = Edition::Chinese;
    ChooseChip(s, "PIC16F1847");
    FillPattern(s.MainImage, 0, MainBytes(s), 5);
    rig.Connect(2);
    EXPECT_EQ(rig.DevTexts(1).back(), "找到设备：Kalmen200Pic V3.0!");
    EXPECT_EQ(rig.DevTexts(2).back(), "找到设备：Kalmen200Pic V3.0!");
    rig.Chan(1).StartProgram();
    rig.Chan(2).StartErase();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash编程完成!");
    EXPECT_EQ(rig.DevTexts(2).back(), "擦除芯片操作成功！");
    rig.Unit(1).Config().faults.status.push_back({{0x93, 3}, 0x40});
    rig.Chan(1).StartErase();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "命令执行超时");
}

// The settings packet the application builds reaches the unit as the same settings.
TEST(SettingsPacket, DecodesInTheUnitToTheApplicationsSettings) {
    for (const char* chip : {"PIC16F1847", "PIC18F26Q83", "PIC32MX795F512L"}) {
        SCOPED_TRACE(chip);
        SimRig rig;
        State& s = rig.s;
        ChooseChip(s, chip);
        s.DataFileName = "firmware_with_a_name_longer_than_the_field_of_48_chars.hex";
        s.SnMode = 15;
        s.SnSize = 4;
        s.SnStep = 3;
        s.SnAddr = 0x1FFE0;
        s.SnValue = 0x12345678;
        s.CountLimitOn = 15;
        s.CountLimit = 5000;
        s.OpOptions = 0x0B;
        s.ShutTime = 66;
        for (size_t k = 0; k < 8; ++k) {
            s.CfgWords2[k] = static_cast<uint16_t>(0x1100 + k);
            s.CfgMask[k] = static_cast<uint16_t>(0x2200 + k);
        }
        for (size_t k = 0; k < 32; ++k)
            s.IdBytes[k] = static_cast<uint8_t>(0x40 + k);
        for (size_t k = 0; k < 256; ++k)
            s.CfgArea[k] = static_cast<uint8_t>(k * 7);
        FillPattern(s.EEPImage, 0, 1024, 9);
        rig.Connect(1);
        rig.Chan(1).StartDownload();
        ASSERT_TRUE(rig.RunUntilIdle());
        ASSERT_TRUE(rig.HasDevText(1, "Data Download Success!"));

        const unitsim::DownloadSettings& d = rig.Unit(1).Download().settings;
        EXPECT_EQ(d.chipName, s.ChipName);
        EXPECT_EQ(d.dataFileName, s.DataFileName.substr(0, 48));
        EXPECT_EQ(d.snMode, 15);
        EXPECT_EQ(d.snSize, 4);
        EXPECT_EQ(d.snStep, 3);
        EXPECT_EQ(d.snAddr, 0x1FFE0u);
        EXPECT_EQ(d.snValue, 0x12345678u);
        EXPECT_EQ(d.countLimitOn, 15);
        EXPECT_EQ(d.countLimit, 5000);
        EXPECT_EQ(d.opOptions, 0x0B);
        EXPECT_EQ(d.shutTime, 66);
        EXPECT_EQ(d.cfgWords2, s.CfgWords2);
        EXPECT_EQ(d.cfgMask, s.CfgMask);
        const size_t ids = s.ChipFamily == 0x90 ? 32 : 16;
        EXPECT_TRUE(std::equal(s.IdBytes.begin(), s.IdBytes.begin() + static_cast<long>(ids),
                               d.idBytes.begin()));
        const size_t area = s.ChipFamily == 0x90 ? 172 : 256;
        EXPECT_TRUE(std::equal(s.CfgArea.begin(), s.CfgArea.begin() + static_cast<long>(area),
                               d.cfgArea.begin()));
        EXPECT_EQ(d.params.family, s.ChipFamily);
        EXPECT_EQ(d.params.type, s.ChipType);
        EXPECT_EQ(d.params.flashSizeK, s.FlashSizeK);
        EXPECT_EQ(d.params.cfgWordCount, s.CfgWordCount);
        EXPECT_EQ(d.params.chipId, s.ChipID);
        std::vector<uint8_t> eep(1024);
        s.EEPImage.read(0, eep.data(), eep.size());
        EXPECT_TRUE(std::equal(eep.begin(), eep.end(), rig.Unit(1).Download().eep.begin()));
    }
}

}  // namespace
}  // namespace kalmen::chantest
