// The shown tab sheet of a dialog takes the part's name as its caption.
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables16.h"

namespace kalmen::cfgdlg {

void CaptionShownTabsWithChipName(ConfigModel& m) {
    const auto tabs = m.Table().tabs;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (m.TabVisible(i)) m.SetCaption(tabs[i].name, m.S().ChipName);
}

}  // namespace kalmen::cfgdlg
