// The operator's clicks on bound controls reach their structs.
#include "app/forms/MainDIVoV2Bind.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <string>

namespace kalmen {

void TBoundControls::Adopt() {
    BoundControls::Adopt();
    for (const std::string_view name : ClickableNames()) {
        QObject* o = widgets_.Find(name);
        const std::string n(name);
        if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            QObject::connect(button, &QAbstractButton::toggled, button,
                             [this, n](bool) { Clicked(n); });
        } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
            for (QRadioButton* r : group->findChildren<QRadioButton*>())
                QObject::connect(r, &QAbstractButton::toggled, group,
                                 [this, n](bool) { Clicked(n); });
        }
    }
}

}  // namespace kalmen
