// A part's configuration dialog open in the Qt form, offscreen: the part chosen through the chip
// button's routines (or a test's own table), its table's engine loaded, and the dialog's controls
// found by their names.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "configdlg/forms/ConfigDialog.h"
#include "kit/DialogTestApp.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {

struct Open {
    State s;
    ScriptedMessageBox box;
    std::unique_ptr<ConfigModel> model;
    std::unique_ptr<TConfigDialog> dialog;

    // `before` changes the state between the choice of `part` and the dialog's load.
    explicit Open(const char* part, const std::function<void(State&)>& before = {}) {
        kit::ChooseChip(s, part);
        if (before) before(s);
        Load(*FindDispatchRow(s)->table);
    }
    // A table of a test's own, its words as `before` sets them.
    Open(const DialogTable& table, const std::function<void(State&)>& before) {
        before(s);
        Load(table);
    }
    void Load(const DialogTable& table) {
        model = std::make_unique<ConfigModel>(table, s);
        model->Load();
        dialog = std::make_unique<TConfigDialog>(*model, box);
    }
    // A control of the dialog by its name; a name it does not have fails the test.
    template <class W>
    W* Get(const char* name) {
        auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no " << name << " in " << model->Table().formClass;
        return w;
    }
    // Not hidden itself (a control on a tab sheet behind another is still shown there).
    bool Shown(const char* name) { return !Get<QWidget>(name)->isHidden(); }
    // Whether the tab sheet `name` is one of its page control's visible tabs.
    bool TabShown(const char* name) {
        auto* pages = Get<QTabWidget>("PageControl1");
        const int i = pages->indexOf(Get<QWidget>(name));
        return i >= 0 && pages->isTabVisible(i);
    }
    QString TabText(const char* name) {
        auto* pages = Get<QTabWidget>("PageControl1");
        return pages->tabText(pages->indexOf(Get<QWidget>(name)));
    }
    // The key `key` typed into the edit `edit`.
    void Type(const char* edit, char16_t key) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(Get<QLineEdit>(edit), &press);
    }
    // Ctrl+V into the edit `edit` with `text` on the clipboard.
    void Paste(const char* edit, const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(Get<QLineEdit>(edit), &press);
    }
};

}  // namespace kalmen::cfgdlg
