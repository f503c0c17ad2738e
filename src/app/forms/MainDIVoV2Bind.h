// The main window's named controls over its widgets, bound to the chip panel and image view
// state (BoundControls); the operator's clicks on bound check boxes and radio groups reach their
// structs too.
#pragma once

#include "app/BoundControls.h"
#include "platform/qt/QtFormControls.h"

namespace kalmen {

// Holds the widgets' named controls so they are made before the bound controls that use them.
struct TWidgetControls {
    explicit TWidgetControls(QWidget* root) : widgets_(root) {}
    QtFormControls widgets_;
};

class TBoundControls final : private TWidgetControls, public BoundControls {
  public:
    TBoundControls(QWidget* root, ImageViewControls& view, ChipPanelView& panel)
        : TWidgetControls(root), BoundControls(widgets_, view, panel) {}

    // Takes the widgets' present state into the structs (once, after the form is built), and
    // follows the operator's clicks from then on.
    void Adopt();

    QtFormControls& Widgets() { return widgets_; }
};

}  // namespace kalmen
