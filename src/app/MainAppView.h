// The main window as the file, image and project routines see it, over its named controls and
// memo: the configuration and user-ID displays, the chip-name handling, the option collection
// and its restore. The window adds only the showing of what changed.
#pragma once

#include <functional>
#include <string>

#include "app/AppView.h"
#include "app/ChipPanel.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

class MainAppView final : public IAppView, public IChipPanelHost {
  public:
    // `ui` are the window's named controls, bound to `view` and `panel`.
    MainAppView(State& s, IFormControls& ui, IInfoMemo& memo, const IClock& clock,
                ImageViewControls& view, ChipPanelView& panel)
        : s_(s), ui_(ui), memo_(memo), clock_(clock), view_(view), panel_(panel) {}

    // Batch mode: the result file and the close, when the command line asked for them.
    std::function<void(const std::string&)> reportBatchError;

    // What the chip-name handling works with.
    ChipPanelCtx ChipCtx() { return ChipPanelCtx{s_, ui_, memo_, clock_, *this}; }

    void AddInfoLine(const std::string& text) override;
    void AddMemoLine(const std::string& text) override;
    ImageViewControls& Controls() override { return view_; }
    ChipPanelView& Panel() override { return panel_; }
    void ShowConfigWords() override;
    void ShowCfgAfterLoad() override;
    void ShowCfgPic18() override;
    void ShowCfgPic18Area() override;
    void ShowUserIdArea() override;
    bool ShowChipName(const std::string& name) override;
    void CollectSettings() override;
    void ApplySettingsToUI() override;
    bool SnDecimalDisplay() const override;
    void ReportBatchError(const std::string& text) override;

    void ClearHexViews() override;

  private:
    State& s_;
    IFormControls& ui_;
    IInfoMemo& memo_;
    const IClock& clock_;
    ImageViewControls& view_;
    ChipPanelView& panel_;
};

}  // namespace kalmen
