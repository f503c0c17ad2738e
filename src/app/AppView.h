// What the file, image and project routines need of the main window, kept free of any GUI: the
// memo, the status bar, the grids and the few controls they set, and the window's own routines
// they call (chip panel, configuration display, option collection, batch report). The main
// window implements it; tests record through it.
#pragma once

#include <array>
#include <string>

#include "app/HexGrid.h"
#include "core/ChipPanelView.h"
#include "core/DefDIVo4In1.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace kalmen {

// The controls of the image pages and the status bar that these routines write.
struct ImageViewControls {
    HexGrid HexViewer{true};
    HexGrid EEPDataView{true};
    HexGrid BTFlashView{false};
    ControlState EnWrtEep{true, true, false, -1, {}};
    std::string FileLabel;
    std::array<std::string, 3> StatusBarX;
};

class IAppView {
  public:
    virtual ~IAppView() = default;

    // A memo line "> " + time of day + " " + text.
    virtual void AddInfoLine(const std::string& text) = 0;
    // A memo line added as it is (dot lines, empty lines).
    virtual void AddMemoLine(const std::string& text) = 0;

    virtual ImageViewControls& Controls() = 0;
    virtual ChipPanelView& Panel() = 0;

    // Configuration display after an object file was read, of the words taken out of the images.
    virtual void ShowConfigWords() = 0;
    // Configuration boxes of the family, from the words in the state.
    virtual void ShowCfgAfterLoad() = 0;
    virtual void ShowCfgPic18() = 0;
    virtual void ShowCfgPic18Area() = 0;
    virtual void ShowUserIdArea() = 0;
    // `MCUNameEdit` := name; runs the chip-name handling when the text changes. True when it ran.
    virtual bool ShowChipName(const std::string& name) = 0;
    // Copies the window's options into the option bytes (and writes the settings line).
    virtual void CollectSettings() = 0;
    // Puts restored option bytes back into the controls.
    virtual void ApplySettingsToUI() = 0;
    // "S/N Decimal Display" checked.
    virtual bool SnDecimalDisplay() const = 0;
    // Batch mode: result file and close, when the command line asked for it.
    virtual void ReportBatchError(const std::string& text) = 0;
};

// Everything a file command works with.
struct AppCtx {
    State& s;
    IAppView& view;
    IMessageBox& box;
    IFileDialog& files;
    IRandom& rng;
};

}  // namespace kalmen
