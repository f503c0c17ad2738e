// What the fuzz targets share: a box that answers OK (Abort now and then, so both ways out of
// the line loop run), and a view that shows nothing.
#pragma once

#include <string>

#include "app/AppView.h"

namespace kalmen::fuzz {

class AnswerBox final : public IMessageBox {
  public:
    MsgResult MessageDlg(const std::string&, MsgType, MsgButtons, const std::string&) override {
        return ++shown_ % 16 == 0 ? MsgResult::Abort : MsgResult::Ok;
    }
    void ShowMessage(const std::string&) override {}

  private:
    unsigned shown_ = 0;
};

class NullView final : public IAppView {
  public:
    void AddInfoLine(const std::string&) override {}
    void AddMemoLine(const std::string&) override {}
    ImageViewControls& Controls() override { return controls_; }
    ChipPanelView& Panel() override { return panel_; }
    void ShowConfigWords() override {}
    void ShowCfgAfterLoad() override {}
    void ShowCfgPic18() override {}
    void ShowCfgPic18Area() override {}
    void ShowUserIdArea() override {}
    bool ShowChipName(const std::string& name) override {
        panel_.MCUNameEdit = name;
        return false;
    }
    void CollectSettings() override {}
    void ApplySettingsToUI() override {}
    bool SnDecimalDisplay() const override { return false; }
    void ReportBatchError(const std::string&) override {}

  private:
    ImageViewControls controls_;
    ChipPanelView panel_;
};

}  // namespace kalmen::fuzz
