// The rows of settings without a control: held against the README's list and the catalogue, and
// the check the runners make with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/ChipCatalog.h"
#include "kit/NoControl.h"

namespace kalmen::kit {
namespace {

namespace fs = std::filesystem;

std::string Readme() {
    std::ifstream in(fs::path(KALMEN_FIXTURES).parent_path().parent_path() / "README.md");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(NoControlTest, TheReadmeListsExactlyTheRowsBullets) {
    const std::string readme = Readme();
    ASSERT_FALSE(readme.empty()) << "README.md";
    const std::vector<std::string> listed = ReadmeNoControlBullets(readme);
    std::set<std::string> fromRows;
    for (const NoControlRow& r : NoControlRows())
        fromRows.insert(std::string(r.bullet));
    const std::set<std::string> fromReadme(listed.begin(), listed.end());
    EXPECT_EQ(listed.size(), fromReadme.size()) << "a bullet stands twice in the README";
    for (const std::string& b : fromReadme)
        EXPECT_TRUE(fromRows.count(b)) << "README bullet no row holds: " << b;
    for (const std::string& b : fromRows)
        EXPECT_TRUE(fromReadme.count(b)) << "row bullet the README lacks: " << b;
}

TEST(NoControlTest, RowsNameCataloguePartsAndNoProtection) {
    for (const NoControlRow& r : NoControlRows()) {
        EXPECT_FALSE(Words(r.parts).empty()) << r.bullet;
        for (const std::string& p : Words(r.parts))
            EXPECT_TRUE(catalog::FindEntry(p)) << p << " in \"" << r.bullet << "\"";
        for (const std::string& n : Words(r.settings))
            EXPECT_FALSE(IsProtection(n)) << n << " in \"" << r.bullet << "\"";
    }
}

TEST(NoControlTest, ProtectionByName) {
    for (const char* n :
         {"CP",   "CP0",    "CP7",    "CPB",   "CPD",   "WRT",  "WRT3",  "WRTB", "WRTC",
          "WRTD", "WRTAPP", "WRTSAF", "EBTR0", "EBTRB", "BWRP", "GWRP",  "BSS",  "GSS",
          "GSS0", "CSS",    "CWRP",   "GCP",   "PWP",   "BWP",  "WPDIS", "WPFP"})
        EXPECT_TRUE(IsProtection(n)) << n;
    for (const char* n : {"CPUDIV", "CPDIV", "WDTE", "BBSIZ", "BBEN", "CCP2MX", "PWRTE", "DEBUG",
                          "BSLIM", "WRTEN", "SSPMX"})
        EXPECT_FALSE(IsProtection(n)) << n;
}

TEST(NoControlTest, UncoveredSettingsNeedARowAndProtectionNeverHasOne) {
    const NoControlRow rows[] = {
        {"P1 P2", "DEBUG OSCS", "b1"},
        {"P3", "MODE", "b2"},
    };
    auto part = [](std::vector<SettingCover> s) { return s; };
    // Listed and uncovered, on both parts of the row: nothing to say.
    PartCovers ok = {{"P1", part({{"DEBUG", {}, false}, {"OSCS", {}, false}, {"FOSC", {}, true}})},
                     {"P2", part({{"DEBUG", {}, false}, {"OSCS", {}, false}})}};
    EXPECT_EQ(AgainstNoControl(ok, rows), "");
    // A row may name a setting by its alias.
    PartCovers alias = {{"P3", part({{"MODE1", {"MODE"}, false}})}};
    EXPECT_EQ(AgainstNoControl(alias, rows), "");
    // An uncovered setting no row names, and protection, which no row can excuse.
    PartCovers fresh = {
        {"P1", part({{"DEBUG", {}, false}, {"OSCS", {}, false}, {"CCP2MX", {}, false}})},
        {"P9", part({{"CP2", {}, false}})}};
    const std::string f = AgainstNoControl(fresh, rows);
    EXPECT_NE(f.find("P1: no shown control covers CCP2MX"), std::string::npos) << f;
    EXPECT_NE(f.find("P9: CP2 is protection"), std::string::npos) << f;
    const NoControlRow protectedRow[] = {{"P9", "CP2", "b"}};
    EXPECT_NE(AgainstNoControl(fresh, protectedRow).find("P9: CP2 is protection"),
              std::string::npos);
    // A row whose setting is covered now, or that the part lacks, is stale.
    PartCovers stale = {{"P1", part({{"DEBUG", {}, true}})}};
    const std::string st = AgainstNoControl(stale, rows);
    EXPECT_NE(st.find("covers DEBUG on P1 now"), std::string::npos) << st;
    EXPECT_NE(st.find("P1 has no setting OSCS"), std::string::npos) << st;
}

TEST(NoControlTest, ReadmeBulletsJoinTheirLines) {
    const std::string text =
        "- A line before.\n"
        "- Some configuration settings have no control in their dialog: they show in the word's\n"
        "  value and keep what the file gave them:\n"
        "  - PIC1: A.\n"
        "  - PIC2 and PIC3: B and\n"
        "    C.\n"
        "- The next point.\n";
    EXPECT_EQ(ReadmeNoControlBullets(text),
              (std::vector<std::string>{"PIC1: A.", "PIC2 and PIC3: B and C."}));
}

}  // namespace
}  // namespace kalmen::kit
