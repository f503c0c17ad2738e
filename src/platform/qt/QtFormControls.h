// The named-control interface over a Qt form: every control is found by its objectName under
// the form's root widget (menu items as actions, tab sheets as pages of their tab widget).
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/FormControls.h"

class QObject;

namespace kalmen {

// Control kinds as they map to Qt: label, button, check box, radio button, group box (its title;
// a group box of radio buttons is a radio group whose item index is the checked button), line
// edit, combo box, spin box, plain-text memo, tab widget (item index: the page shown), a page of
// a tab widget (caption, visibility and enabled state of its tab), a menu action, any other
// widget (visible and enabled only).
//
// A name that matches no control is a fault of the caller: it is reported as missing (see
// FormControls.h), setting it does nothing and reading it gives the defaults of
// MemoryFormControls.
class QtFormControls final : public IFormControls {
  public:
    explicit QtFormControls(QWidget* root) : root_(root) {}

    void SetText(std::string_view name, const std::string& text) override;
    std::string Text(std::string_view name) const override;
    void SetVisible(std::string_view name, bool on) override;
    bool Visible(std::string_view name) const override;
    void SetEnabled(std::string_view name, bool on) override;
    bool Enabled(std::string_view name) const override;
    void SetChecked(std::string_view name, bool on) override;
    bool Checked(std::string_view name) const override;
    void SetItemIndex(std::string_view name, int index) override;
    int ItemIndex(std::string_view name) const override;

    // The control of that name, or nullptr: the one the form's own search by name finds first.
    QObject* Find(std::string_view name) const;

  private:
    QObject* Need(std::string_view name) const;
    // Every named object under the root, the first of each name in the order findChild takes.
    void MapNames() const;

    QPointer<QWidget> root_;
    // A form asks for its controls by name many times a second; a walk of its whole tree each
    // time was a measurable part of the start-up. Built at the first lookup, walked again when
    // a name is not (or no longer) there, so controls made or renamed later are found too.
    mutable QHash<QString, QPointer<QObject>> byName_;
};

}  // namespace kalmen
