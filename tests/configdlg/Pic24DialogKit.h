// The PIC24 and dsPIC dialog tests' common ground: a part chosen as the chip button chooses it
// and its dialog, from the dispatch row, loaded as the button shows it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables24.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg::pic24test {

struct Opened {
    State s;
    std::unique_ptr<ConfigModel> m;

    // `before` runs after the chip set-up, before the dialog is shown.
    explicit Opened(const char* part, const std::function<void(State&)>& before = {}) {
        kit::ChooseChip(s, part);
        if (before) before(s);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error("no dialog for " + std::string(part));
        m = std::make_unique<ConfigModel>(*row->table, s);
        m->Load();
    }
    ConfigModel& operator*() { return *m; }
    ConfigModel* operator->() { return m.get(); }

    bool TabShown(std::string_view name) const {
        const auto tabs = m->Table().tabs;
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].name == name) return m->TabVisible(i);
        ADD_FAILURE() << "no tab " << name;
        return false;
    }
    bool GroupShown(std::string_view name) const {
        const auto groups = m->Table().groups;
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i].name == name) return m->GroupVisible(i);
        ADD_FAILURE() << "no group " << name;
        return false;
    }
    // Shown to the operator: present for this part and visible.
    bool Shown(std::string_view control) const {
        return m->HasControl(control) && m->Control(control).visible;
    }
    int Index(std::string_view control) const { return m->Control(control).itemIndex; }
    void Ok() {
        const auto refused = m->Ok();
        ASSERT_FALSE(refused) << *refused;
    }
    // `text` in `edit` refuses OK with `shown`, and no word of any bank changes.
    void OkRefused(const char* edit, const char* text, const char* shown) {
        const auto words = s.CfgWords;
        const auto ext = s.CfgWordsExt;
        const auto ext2 = s.CfgWordsExt2;
        ASSERT_TRUE(m->SetText(edit, text));
        const auto refused = m->Ok();
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, shown);
        EXPECT_EQ(s.CfgWords, words);
        EXPECT_EQ(s.CfgWordsExt, ext);
        EXPECT_EQ(s.CfgWordsExt2, ext2);
    }
};

}  // namespace kalmen::cfgdlg::pic24test
