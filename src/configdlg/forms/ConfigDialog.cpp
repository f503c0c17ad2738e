// The Qt configuration dialog over the engine.
#include "configdlg/forms/ConfigDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalmen::cfgdlg {

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Hexadecimal edits take control characters, the digits, A-F, a-f, x and X; any other key is
// refused. Typing stops at the edit's length; a pasted text is taken whole, for OK to judge.
class HexKeyFilter final : public QObject {
  public:
    HexKeyFilter(QLineEdit* edit, int maxLen) : QObject(edit), edit_(edit), maxLen_(maxLen) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent*>(event)->text();
        qsizetype typed = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || u == 0x7F) continue;
            const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') ||
                            (u >= 'a' && u <= 'f') || u == 'x' || u == 'X';
            if (!ok) return true;
            ++typed;
        }
        return typed > 0 && maxLen_ > 0 &&
               edit_->text().size() - edit_->selectedText().size() + typed > maxLen_;
    }

  private:
    QLineEdit* edit_;
    int maxLen_;
};

// The radio buttons of a radio group, in order.
QList<QRadioButton*> RadioItems(QWidget* group) {
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

TConfigDialog::TConfigDialog(ConfigModel& model, IMessageBox& box, QWidget* parent)
    : QDialog(parent), model_(model), box_(box) {
    setObjectName(Q(model.Table().objectName));
    setModal(true);
    Build();
    Sync();
}

QWidget* TConfigDialog::Container(const Field& f) {
    if (f.group < groups_.size() && groups_[f.group]) return groups_[f.group];
    return this;
}

QWidget* TConfigDialog::MakeControl(const Field& f, QWidget* parent) {
    const QString name = Q(f.name);
    switch (f.kind) {
        case Kind::Combo: {
            auto* c = new QComboBox(parent);
            c->setObjectName(name);
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            connect(c, &QComboBox::currentIndexChanged, this,
                    [this, n = std::string(f.name)](int i) {
                        if (syncing_) return;
                        model_.Pick(n, i);
                        Sync();
                    });
            return c;
        }
        case Kind::Spin: {
            auto* sp = new QSpinBox(parent);
            sp->setObjectName(name);
            connect(sp, &QSpinBox::valueChanged, this, [this, n = std::string(f.name)](int v) {
                if (syncing_) return;
                model_.SetSpin(n, v);
                Sync();
            });
            return sp;
        }
        case Kind::HexEdit: {
            auto* e = new QLineEdit(parent);
            e->setObjectName(name);
            e->installEventFilter(new HexKeyFilter(e, f.maxLen));
            connect(e, &QLineEdit::textChanged, this,
                    [this, n = std::string(f.name)](const QString& t) {
                        if (syncing_) return;
                        model_.SetText(n, t.toStdString());
                        Sync();
                    });
            return e;
        }
        case Kind::Radio: {
            auto* g = new QGroupBox(Q(f.label), parent);
            g->setObjectName(name);
            auto* lay = new QVBoxLayout(g);
            for (size_t k = 0; k < f.items.size(); ++k) {
                auto* r = new QRadioButton(Q(f.items[k].text), g);
                lay->addWidget(r);
                connect(r, &QRadioButton::toggled, this,
                        [this, n = std::string(f.name), k](bool on) {
                            if (syncing_ || !on) return;
                            model_.Pick(n, static_cast<int>(k));
                            Sync();
                        });
            }
            return g;
        }
    }
    return nullptr;
}

void TConfigDialog::Build() {
    const DialogTable& t = model_.Table();
    auto* top = new QVBoxLayout(this);

    for (const Group& g : t.groups) {
        auto* box = new QGroupBox(Q(g.caption));
        if (!g.name.empty()) box->setObjectName(Q(g.name));
        if (g.name.empty() && g.caption.empty()) box->setFlat(true);
        new QGridLayout(box);
        groups_.push_back(box);
    }
    // One tab widget per page control, on the form or inside a group box.
    std::map<std::string_view, QTabWidget*> pageControls;
    for (const Tab& tab : t.tabs) {
        QTabWidget*& tw = pageControls[tab.pageControl];
        if (!tw) {
            tw = new QTabWidget;
            tw->setObjectName(Q(tab.pageControl));
            if (tab.inGroup >= 0 && static_cast<size_t>(tab.inGroup) < groups_.size()) {
                auto* grid = static_cast<QGridLayout*>(groups_[tab.inGroup]->layout());
                grid->addWidget(tw, grid->rowCount(), 0, 1, 2);
            } else {
                top->addWidget(tw);
            }
        }
        auto* page = new QWidget;
        page->setObjectName(Q(tab.name));
        new QVBoxLayout(page);
        const int index = tw->addTab(page, Q(tab.caption));
        if (tab.opens) tw->setCurrentIndex(index);
        tabPages_.push_back(page);
        tabWidgets_.emplace_back(tw, index);
    }
    // Group boxes on their tab, or two abreast on the form.
    auto* body = new QGridLayout;
    int bodyCount = 0;
    for (size_t i = 0; i < t.groups.size(); ++i) {
        const int8_t tab = t.groups[i].tab;
        if (tab >= 0 && static_cast<size_t>(tab) < tabPages_.size()) {
            tabPages_[static_cast<size_t>(tab)]->layout()->addWidget(groups_[i]);
        } else {
            body->addWidget(groups_[i], bodyCount / 2, bodyCount % 2);
            ++bodyCount;
        }
    }
    top->addLayout(body);

    // One widget per control name; controls that share a named label share its row.
    for (const Field& f : t.fields) {
        const std::string name(f.name);
        if (controls_.count(name)) continue;
        QWidget* box = Container(f);
        auto* grid = qobject_cast<QGridLayout*>(box->layout());
        if (!grid) {
            grid = new QGridLayout;
            top->addLayout(grid);
        }
        const std::string rowKey = f.labelName.empty() ? "#" + name : std::string(f.labelName);
        auto it = rows_.find(rowKey);
        if (it == rows_.end()) {
            Row r;
            if (f.kind != Kind::Radio) {
                r.label = new QLabel(Q(f.label), box);
                if (!f.labelName.empty()) r.label->setObjectName(Q(f.labelName));
            }
            it = rows_.emplace(rowKey, r).first;
            const int row = grid->rowCount();
            if (r.label) grid->addWidget(r.label, row, 0);
            it->second.controls.push_back(name);
            QWidget* w = MakeControl(f, box);
            grid->addWidget(w, row, 1);
            controls_[name] = w;
        } else {
            // Same place as the other control of this label.
            it->second.controls.push_back(name);
            QWidget* w = MakeControl(f, box);
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(controls_[it->second.controls.front()]), &row, &col,
                                  &rs, &cs);
            grid->addWidget(w, row, 1);
            controls_[name] = w;
        }
        rowOf_[name] = rowKey;
    }

    // Value displays that are neither a group nor a tab are read-only edits of their own.
    auto* disp = new QGridLayout;
    for (const Display& d : t.displays) {
        const QString n = Q(d.control);
        if (findChild<QWidget*>(n)) {
            displays_.push_back(nullptr);
            displayLabels_.push_back(nullptr);
            continue;
        }
        auto* label = new QLabel(Q(d.label), this);
        if (!d.labelName.empty()) label->setObjectName(Q(d.labelName));
        auto* e = new QLineEdit(this);
        e->setObjectName(n);
        e->setReadOnly(true);
        const int row = disp->rowCount();
        disp->addWidget(label, row, 0);
        disp->addWidget(e, row, 1);
        displays_.push_back(e);
        displayLabels_.push_back(label);
    }
    top->addLayout(disp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(Q(t.okName));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(Q(t.cancelName));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TConfigDialog::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TConfigDialog::Sync() {
    syncing_ = true;
    const DialogTable& t = model_.Table();
    setWindowTitle(Q(model_.FormCaption()));
    for (size_t i = 0; i < t.tabs.size(); ++i) {
        const auto [tw, index] = tabWidgets_[i];
        tw->setTabVisible(index, model_.TabVisible(i));
        tw->setTabText(index, Q(model_.Caption(t.tabs[i].name)));
    }
    for (size_t i = 0; i < t.groups.size(); ++i) {
        groups_[i]->setVisible(model_.GroupVisible(i));
        if (!t.groups[i].name.empty()) groups_[i]->setTitle(Q(model_.Caption(t.groups[i].name)));
    }
    for (auto& [name, w] : controls_) {
        if (!model_.HasControl(name)) {
            w->setVisible(false);
            continue;
        }
        const ControlState& c = model_.Control(name);
        w->setVisible(c.visible);
        w->setEnabled(c.enabled);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const QSignalBlocker block(combo);
            QStringList items;
            for (const Item& i : c.field->items)
                items << Q(i.text);
            bool same = combo->count() == items.size();
            for (int k = 0; same && k < items.size(); ++k)
                same = combo->itemText(k) == items[k];
            if (!same) {
                combo->clear();
                combo->addItems(items);
            }
            combo->setCurrentIndex(c.itemIndex);
        } else if (auto* sp = qobject_cast<QSpinBox*>(w)) {
            const QSignalBlocker block(sp);
            sp->setRange(c.spinMin, c.spinMax);
            sp->setValue(c.spinValue);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QSignalBlocker block(e);
            if (e->text().toStdString() != c.text) e->setText(QString::fromStdString(c.text));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const auto radios = RadioItems(g);
            for (int k = 0; k < radios.size(); ++k) {
                const QSignalBlocker block(radios[k]);
                radios[k]->setChecked(k == c.itemIndex);
            }
        }
    }
    // A shared label shows while any of its controls shows, with that control's text.
    for (auto& [key, row] : rows_) {
        if (!row.label) continue;
        bool shown = false;
        std::string text;
        for (const std::string& name : row.controls) {
            if (!model_.HasControl(name)) continue;
            const ControlState& c = model_.Control(name);
            if (text.empty() || (!shown && c.visible)) text = std::string(c.field->label);
            shown = shown || c.visible;
        }
        row.label->setVisible(shown);
        row.label->setText(QString::fromStdString(text));
    }
    for (size_t i = 0; i < t.displays.size(); ++i) {
        const Display& d = t.displays[i];
        QWidget* target = displays_[i];
        const bool on = model_.DisplayVisible(i);
        if (displays_[i]) {
            displays_[i]->setText(Q(model_.Caption(d.control)));
            target->setVisible(on);
            displayLabels_[i]->setVisible(on);
        }
    }
    syncing_ = false;
}

void TConfigDialog::OkClick() {
    if (const auto refused = model_.Ok()) {
        box_.MessageDlg(*refused, MsgType::Error, MsgButtons::Ok);
        return;
    }
    accept();
}

void QtConfigDialogRunner::Run(ConfigModel& model) {
    TConfigDialog dialog(model, box_, parent_);
    dialog.exec();
}

}  // namespace kalmen::cfgdlg
