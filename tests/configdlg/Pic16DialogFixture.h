// A PIC10/12/16 part chosen as the chip button chooses it, with the dialog its dispatch row opens
// loaded over the family's defaults (or over words the test sets first).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg::test {

struct Pic16Dialog {
    State s;
    std::unique_ptr<ConfigModel> m;

    explicit Pic16Dialog(const std::string& part) {
        kit::ChooseChip(s, part);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error("no dialog for " + part);
        m = std::make_unique<ConfigModel>(*row->table, s);
    }
    // Shown with the words `set` leaves (the family's defaults when it changes nothing).
    ConfigModel& Open(const std::function<void(State&)>& set = {}) {
        if (set) set(s);
        m->Load();
        return *m;
    }
    std::string Form() const { return std::string(m->Table().formClass); }
    // The item the control shows, or "" when it shows none.
    std::string Shown(std::string_view control) const {
        const ControlState& c = m->Control(control);
        return c.itemIndex < 0 ? std::string() : m->Items(control)[c.itemIndex];
    }
    // Picks the item whose text begins with `prefix` ("01 =").
    bool PickText(std::string_view control, std::string_view prefix) {
        const auto items = m->Items(control);
        for (size_t k = 0; k < items.size(); ++k)
            if (std::string_view(items[k]).substr(0, prefix.size()) == prefix)
                return m->Pick(control, static_cast<int>(k));
        ADD_FAILURE() << "no item " << prefix << " in " << control;
        return false;
    }
    bool Visible(std::string_view control) const {
        return m->HasControl(control) && m->Control(control).visible;
    }
};

}  // namespace kalmen::cfgdlg::test
