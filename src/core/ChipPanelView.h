// The state of the main-window controls that the chip set-up sets, kept free of any GUI so the
// set-up runs and is tested headless; the main window shows it.
#pragma once

#include <string>

namespace kalmen {

struct ControlState {
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
    int ItemIndex = -1;
    std::string Caption;
};

struct ChipPanelView {
    std::string MCUNameEdit;  // the part name the window shows
    ControlState PanelUID;
    ControlState RadioGpVolt{true, true, false, 1, {}};  // item 0 3.3 V, item 1 5.0 V
    ControlState ChkBoxVolPrg;
    ControlState SpdBtnWrtCfgByte;
    ControlState WriteConfigByte1;
    ControlState RadioGrpPIF{false, true, false, -1, {}};
    ControlState LabelCID{false, true, false, -1, {}};
    ControlState lbFlashSize;
    ControlState lbEEPSize;
    ControlState TabSheetEEP;
    ControlState TabSheetBTF{false, true, false, -1, {}};
};

}  // namespace kalmen
