// Shared pieces of the file and image tests: a view that records what the routines show, chip
// choice as the chip button makes it, fixture access and image dumps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppView.h"
#include "core/ChipCatalog.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen::test {

class RecordingView final : public IAppView {
  public:
    std::vector<std::string> memo;   // info lines start with "> "
    std::vector<std::string> calls;  // the window routines called, in order
    ImageViewControls controls;
    ChipPanelView panel;
    bool snDecimal = false;
    std::vector<std::string> batchErrors;

    void AddInfoLine(const std::string& text) override { memo.push_back("> " + text); }
    void AddMemoLine(const std::string& text) override { memo.push_back(text); }
    ImageViewControls& Controls() override { return controls; }
    ChipPanelView& Panel() override { return panel; }
    void ShowConfigWords() override { calls.emplace_back("ShowConfigWords"); }
    void ShowCfgAfterLoad() override { calls.emplace_back("ShowCfgAfterLoad"); }
    void ShowCfgPic18() override { calls.emplace_back("ShowCfgPic18"); }
    void ShowCfgPic18Area() override { calls.emplace_back("ShowCfgPic18Area"); }
    void ShowUserIdArea() override { calls.emplace_back("ShowUserIdArea"); }
    bool ShowChipName(const std::string& name) override {
        calls.push_back("ShowChipName " + name);
        if (panel.MCUNameEdit == name) return false;
        panel.MCUNameEdit = name;
        return true;
    }
    void CollectSettings() override { calls.emplace_back("CollectSettings"); }
    void ApplySettingsToUI() override { calls.emplace_back("ApplySettingsToUI"); }
    bool SnDecimalDisplay() const override { return snDecimal; }
    void ReportBatchError(const std::string& text) override { batchErrors.push_back(text); }

    bool Called(const std::string& what) const {
        for (const auto& c : calls)
            if (c == what) return true;
        return false;
    }
    bool HasLine(const std::string& line) const {
        for (const auto& m : memo)
            if (m == line) return true;
        return false;
    }
};

// The chip button's choice of a catalogue part by name, with the chip-name handling's state.
inline void ChooseChip(State& s, RecordingView& v, const std::string& name) {
    kit::ChooseChip(s, name);
    v.panel.MCUNameEdit = s.ChipName;
    ShowMemoryInfo(s, v.panel);
}

inline std::string Fixture(const std::string& name) {
    return std::string(KALMEN_FIXTURES) + "/" + name;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// The 16-byte rows of an image that hold any byte other than 0xFF.
inline std::string DumpImage(const char* name, const ImageBuf& img) {
    std::string out;
    for (size_t row = 0; row < img.size(); row += 16) {
        bool used = false;
        for (size_t i = 0; i < 16 && !used; ++i)
            used = img.get(row + i) != 0xFF;
        if (!used) continue;
        out += Format("%s 0x%0.6x:", name, static_cast<uint32_t>(row));
        for (size_t i = 0; i < 16; ++i)
            out += Format(" %0.2x", img.get(row + i));
        out += "\n";
    }
    return out;
}

// A fresh folder under the build tree, removed with the object.
class TempDir {
  public:
    TempDir() {
        std::string t = std::filesystem::temp_directory_path() / "kalmen_app_XXXXXX";
        path_ = mkdtemp(t.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A field of the state by its name, for comparing two states field by field.
template <class T>
struct StateField {
    const char* name;
    T State::*field;
};
template <class T>
StateField(const char*, T State::*) -> StateField<T>;

template <class T>
void ExpectSameField(const char* name, const T& got, const T& want) {
    EXPECT_EQ(got, want) << name;
}

// Each of `fields` of `got` equals that of `want`; a failure names the field.
template <class... T>
void ExpectSameFields(const State& want, const State& got, StateField<T>... fields) {
    (ExpectSameField(fields.name, got.*fields.field, want.*fields.field), ...);
}

}  // namespace kalmen::test
