// The real programs started with a project on the command line, offscreen, against simulated
// units over ptys: the downloads, the result file, the self-close, and the texts of both
// editions.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/AppFileIO.h"
#include "app/HdlPrjRdWtRT.h"
#include "platform/Format.h"

namespace kalmen::e2e {
namespace {

const fs::path kDemo = KALMEN_DEMO_DIR;

ProjectContent ReadProjectFile(const fs::path& path) {
    ProjectContent p;
    const FileBytes bytes = ReadFileBytes(path.string());
    EXPECT_EQ(ParseProject(bytes.data(), bytes.size(), p), 0) << path;
    return p;
}

// A log line against a pattern in which "~T" stands for a time of day "HH:mm:ss".
bool LineMatches(const std::string& line, const std::string& pattern) {
    size_t i = 0, j = 0;
    while (j < pattern.size()) {
        if (pattern.compare(j, 2, "~T") == 0) {
            if (line.size() < i + 8) return false;
            for (size_t k = 0; k < 8; ++k) {
                const char ch = line[i + k];
                if (k == 2 || k == 5 ? ch != ':' : (ch < '0' || ch > '9')) return false;
            }
            i += 8;
            j += 2;
        } else {
            if (i >= line.size() || line[i] != pattern[j]) return false;
            ++i;
            ++j;
        }
    }
    return i == line.size();
}

class BatchRunTest : public ProgramTest {
  protected:
    fs::path ResultPath() const { return dir / "app" / "ResDW.Txt"; }
    std::optional<std::string> Result() const {
        if (!fs::exists(ResultPath())) return std::nullopt;
        return ReadAll(ResultPath());
    }
    fs::path Recorded(int unit, const char* file) const {
        return dir / "rec" / ("unit" + std::to_string(unit)) / "download" / file;
    }
    // What the unit recorded of a download holds the project's image from its start (the
    // project may carry more than the chip's flash).
    void ExpectDownloaded(int unit, const ProjectContent& p) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        ExpectPrefix(ReadAll(Recorded(unit, "main.bin")), p.main);
        if (!p.boot.empty()) ExpectPrefix(ReadAll(Recorded(unit, "boot.bin")), p.boot);
    }
    static void ExpectPrefix(const std::string& got, const std::vector<uint8_t>& want) {
        ASSERT_FALSE(got.empty());
        ASSERT_LE(got.size(), want.size());
        const auto diff =
            std::mismatch(got.begin(), got.end(), want.begin(),
                          [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
        EXPECT_EQ(static_cast<size_t>(diff.first - got.begin()), got.size()) << "first difference";
    }
    // A whole log line matching the pattern (see LineMatches).
    bool LogHasLine(const std::string& pattern) const {
        std::istringstream in(log);
        std::string line;
        while (std::getline(in, line))
            if (LineMatches(line, pattern)) return true;
        return false;
    }
};

// The second unit answers every block late, so its download ends well after the first one's.
TEST_F(BatchRunTest, TwoUnitsSucceedOnlyAfterBothCompleted) {
    StartUnits(2, {"unit2:delay=0x55/150"});
    Install(KALMEN_EXE);
    const fs::path project = kDemo / "pic18f45k22_blink.TBP";
    ASSERT_EQ(Run({project.string(), "off"}), 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Result(), "Download Success\r\n");
    const ProjectContent p = ReadProjectFile(project);
    ExpectDownloaded(1, p);
    ExpectDownloaded(2, p);
    const size_t first = log.find("Device 1 : Data Download Success!");
    const size_t second = log.find("Device 2 : Data Download Success!");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(output.find("box:"), std::string::npos);
}

// Two listed ports, one unit answering: the batch waits for the second and downloads nothing.
TEST_F(BatchRunTest, UnitMissingDownloadsNothing) {
    StartUnits(2, {"unit2:noreply=0xA3"});
    Install(KALMEN_EXE);
    std::ofstream(ResultPath()) << "Download Success\r\n";  // an earlier run's
    ASSERT_EQ(Run({(kDemo / "pic16f877a_blink.TBP").string(), "OFF"},
                  "wait 1 Found Device 1\npause 1500\nclose\n"),
              0)
        << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Result(), std::nullopt);
    EXPECT_FALSE(LogHas("Load Tobrel Project"));
    EXPECT_FALSE(fs::exists(Recorded(1, "main.bin")));
}

// Three units, so that the memo of a run that ends early is long enough for the exit log.
TEST_F(BatchRunTest, ProjectFileMissing) {
    StartUnits(3);
    Install(KALMEN_EXE);
    const std::string missing = (dir / "gone.TBP").string();
    const std::string text = "File of " + missing + " is not found!";
    // An operator gets the box; an unattended run gets the result file and ends.
    {
        SCOPED_TRACE("ON");
        ASSERT_EQ(Run({missing, "ON"}, "wait 1 is not found!\nclose\n"), 0) << output;
        EXPECT_NE(output.find("box: " + text), std::string::npos) << output;
        EXPECT_EQ(Result(), std::nullopt);
        EXPECT_TRUE(LogHas(text)) << log;
    }
    fs::remove_all(dir / "app" / "Log");
    {
        SCOPED_TRACE("OFF");
        ASSERT_EQ(Run({missing, "OFF"}), 0) << output;
        EXPECT_EQ(output.find("box:"), std::string::npos) << output;
        EXPECT_EQ(Result(), "Error: " + text + "\r\n");
        EXPECT_TRUE(LogHas(text)) << log;
    }
    EXPECT_FALSE(fs::exists(Recorded(1, "main.bin")));
}

TEST_F(BatchRunTest, UnreadableProjectWithOff) {
    StartUnits(3);
    Install(KALMEN_EXE);
    std::ofstream(dir / "garbage.TBP") << "not a project at all";
    std::string damaged = ReadAll(kDemo / "pic16f877a_blink.TBP");
    damaged[5000] = static_cast<char>(damaged[5000] ^ 0x01);
    std::ofstream(dir / "damaged.TBP", std::ios::binary) << damaged;
    fs::create_directory(dir / "folder.TBP");
    struct Case {
        const char* file;
        const char* message;
    } const cases[] = {
        {"garbage.TBP", "Not Valid Tobrel Project File!"},
        {"damaged.TBP", "Project File Data Has Been Corrupted!"},
        {"folder.TBP", "folder.TBP\" is a folder, not a regular file, and was not read!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(dir / "app" / "Log");
        ASSERT_EQ(Run({(dir / c.file).string(), "OFF"}), 0) << output;
        EXPECT_EQ(Result(), "Error: Open Project File Error!\r\n");
        EXPECT_TRUE(LogHas(c.message)) << log;
        EXPECT_EQ(output.find("box:"), std::string::npos) << output;
        EXPECT_FALSE(fs::exists(Recorded(1, "main.bin")));
    }
}

// "ON" downloads as "OFF" does, but writes no result and leaves the program open.
TEST_F(BatchRunTest, OnDownloadsWithoutResultOrClose) {
    StartUnits(2);
    Install(KALMEN_EXE);
    std::ofstream(ResultPath()) << "Download Success\r\n";  // an earlier run's
    const fs::path project = kDemo / "pic16f877a_blink.TBP";
    ASSERT_EQ(Run({project.string(), "ON"}, "wait 2 Data Download Success!\npause 500\nclose\n"), 0)
        << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Result(), std::nullopt);
    const ProjectContent p = ReadProjectFile(project);
    ExpectDownloaded(1, p);
    ExpectDownloaded(2, p);
}

// Five ports listed, four units: every sample project reaches all four and the run succeeds.
class DemoProjectTest : public BatchRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoProjectTest, DownloadsToFourUnitsOfFiveListedPorts) {
    StartUnits(4);
    Install(KALMEN_EXE, {(dir / "units" / "unit5").string()});
    const fs::path project = kDemo / GetParam();
    ASSERT_EQ(Run({project.string(), "OFF"}), 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Result(), "Download Success\r\n");
    EXPECT_EQ(Count(log, "Data Download Success!"), 4u);
    ProjectContent p = ReadProjectFile(project);
    // The PIC24FJ GA0 words in flash go out as the family reads them: CW2's FCKSM 11 as 10.
    if (std::string(GetParam()) == "pic24fj64ga002_blink.TBP") {
        ASSERT_EQ(p.main.at(0x157F8), 0xFD);
        p.main[0x157F8] = 0xBD;
    }
    for (int u = 1; u <= 4; ++u)
        ExpectDownloaded(u, p);
}

INSTANTIATE_TEST_SUITE_P(Samples, DemoProjectTest,
                         ::testing::Values("pic16f877a_blink.TBP", "pic18f45k22_blink.TBP",
                                           "pic24fj64ga002_blink.TBP",
                                           "pic32mx250f128b_blink.TBP"));

struct EditionCase {
    const char* name;
    const char* exe;
    // Whole log lines as LineMatches takes them; @1 and @2 stand for the units' paths.
    std::vector<std::string> lines;
    bool wideFileSum;
};

void PrintTo(const EditionCase& c, std::ostream* os) {
    *os << c.name;
}

class EditionTextTest : public BatchRunTest, public ::testing::WithParamInterface<EditionCase> {};

// Device 2 refuses the settings packet with status 4; device 1 downloads.
TEST_P(EditionTextTest, LinesThatDiffer) {
    const EditionCase& c = GetParam();
    StartUnits(2, {"unit2:status=0x53/4"});
    Install(c.exe);
    const fs::path project = kDemo / "pic16f877a_blink.TBP";
    const bool cn = std::string(c.name) == "Chinese";
    const std::string script =
        cn ? "wait 1 数据下载成功！\nwait 1 芯片未擦除！\nclose\n"
           : "wait 1 Data Download Success!\nwait 1 Chip not erased!\nclose\n";
    ASSERT_EQ(Run({project.string()}, script), 0) << output;
    SCOPED_TRACE(log);
    for (const std::string& line : c.lines) {
        std::string pattern = line;
        for (int u = 1; u <= 2; ++u) {
            const std::string mark = "@" + std::to_string(u);
            const size_t at = pattern.find(mark);
            if (at != std::string::npos) pattern.replace(at, mark.size(), UnitPath(u));
        }
        EXPECT_TRUE(LogHasLine(pattern)) << pattern;
    }
    const ProjectContent p = ReadProjectFile(project);
    const std::string sum = c.wideFileSum
                                ? Format("> ~T File CheckSum = 0x%0.8x", p.fileChecksum)
                                : Format("> ~T File CheckSum = 0x%0.4x", p.fileChecksum & 0xFFFF);
    EXPECT_TRUE(LogHasLine(sum)) << sum;
    // Start lines are the same in both editions.
    EXPECT_TRUE(LogHasLine("> ~T Device 1 : 下载Main Flash数据......"));
}

INSTANTIATE_TEST_SUITE_P(
    Editions, EditionTextTest,
    ::testing::Values(
        EditionCase{"English",
                    KALMEN_EXE,
                    {"> Find Device 1 : @1............", "> Find Device 2 : @2............",
                     "> ~T Device 1 : Found Device 1: Kalmen200Pic V3.0!",
                     "> ~T Device 2 : Found Device: Kalmen200Pic V3.0!",
                     "> ~T Device 1 : Data Download Success!", "> ~T Device 2 : Chip not erased!"},
                    false},
        EditionCase{"Chinese",
                    KALMEN_CN_EXE,
                    {"> ~T  查找设备1 : @1............", "> ~T  查找设备2 : @2............",
                     "> ~T Device 1 : 找到设备：Kalmen200Pic V3.0!",
                     "> ~T Device 2 : 找到设备：Kalmen200Pic V3.0!",
                     "> ~T Device 1 : 数据下载成功！", "> ~T Device 2 : 芯片未擦除！"},
                    true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kalmen::e2e
