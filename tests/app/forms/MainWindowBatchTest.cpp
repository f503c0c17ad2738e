// The batch download in the main window: the project named on the command line goes to every
// listed unit, the result file follows the last completed download, and an unattended run
// never waits on a box.
#include "MainWindowFixture.h"
#include "app/HdlPrjRdWtRT.h"

namespace kalmen::test {
namespace {

const std::string kProject = std::string(KALMEN_FIXTURES) + "/../../demo/pic16f877a_blink.TBP";

class MainWindowBatchTest : public MainWindowTest {
  protected:
    fs::path ResultFile() const { return dir / "ResDW.Txt"; }
    std::string Result() const {
        std::ifstream in(ResultFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(MainWindowBatchTest, SuccessFollowsTheLastListedDevice) {
    struct Case {
        const char* name;
        bool unit2Fails;
    } const cases[] = {{"both complete", false}, {"device 2 refuses the settings", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.reset();
        units.clear();
        wiring.clear();
        ports = {};
        MakeUnits(2);
        // Status 4 answers the settings packet.
        if (c.unit2Fails) units[1]->Config().faults.status.push_back({{0x53, -1}, 4});
        Start(Edition::English, {kProject, "off"});
        ASSERT_EQ(S().FoundDevCount, 2);

        Main().Timer2Timer();
        EXPECT_FALSE(Main().Timer2()->isActive());
        Pump();
        const int done = c.unit2Fails ? 1 : 2;
        EXPECT_EQ(S().DownloadDoneCount, done);
        // The project's images reached every unit that completed.
        ProjectContent p;
        const FileBytes bytes = ReadFileBytes(kProject);
        ASSERT_EQ(ParseProject(bytes.data(), bytes.size(), p), 0);
        for (int k = 0; k < done; ++k) {
            std::vector<uint8_t> got(p.main.size());
            units[static_cast<size_t>(k)]->Download().Get(0, got);
            EXPECT_EQ(got, p.main) << "unit " << k + 1;
        }
        EXPECT_FALSE(fs::exists(ResultFile()));

        Tick();
        if (c.unit2Fails) {
            EXPECT_FALSE(fs::exists(ResultFile()));
            EXPECT_TRUE(Main().isVisible());
            EXPECT_TRUE(MemoHas("Device 2 : Chip not erased!"));
        } else {
            EXPECT_EQ(Result(), "Download Success\r\n");
            EXPECT_FALSE(Main().isVisible());
        }
        EXPECT_TRUE(msg.shown.empty());
        fs::remove(ResultFile());
    }
}

TEST_F(MainWindowBatchTest, OnlyAnUnattendedRunKeepsBoxesClosed) {
    for (const char* second : {"ON", "OFF"}) {
        SCOPED_TRACE(second);
        program.reset();
        units.clear();
        wiring.clear();
        ports = {};
        msg.shown.clear();
        MakeUnits(1);
        Start(Edition::English, {kProject, second});
        const bool unattended = std::string(second) == "OFF";
        // Find and Connect while the batch downloads run is refused: a box for an operator, the
        // memo line alone otherwise; the download goes on.
        Main().Timer2Timer();
        ASSERT_EQ(S().Dev[0].ChanBusy, 1);
        Click("BitBtnFindDev");
        EXPECT_EQ(msg.shown.size(), unattended ? 0u : 1u);
        const std::string refused =
            Format(EditionText(TextId::CommandRefusedBusy, Edition::English), "Find and Connect",
                   "Device 1");
        int lines = 0;
        for (const std::string& l : Memo())
            if (l.find(refused) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
        Pump();
        EXPECT_EQ(S().DownloadDoneCount, 1);
    }
}

}  // namespace
}  // namespace kalmen::test
