// Named-control access to Qt widgets.
#include "platform/qt/QtFormControls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/qt/QtText.h"

namespace kalmen {

namespace {

// The tab widget whose page `w` is, and the page's index there.
QTabWidget* TabOf(QObject* o, int& index) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!stack) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    if (!tabs) return nullptr;
    index = tabs->indexOf(w);
    return index >= 0 ? tabs : nullptr;
}

// The radio buttons of a radio group, in the order they were added.
QList<QRadioButton*> RadioItems(QGroupBox* box) {
    return box->findChildren<QRadioButton*>();
}

}  // namespace

namespace {

// Direct children first, then each child's own subtree: the order of QObject::findChild, so a
// name that occurs twice maps to the object findChild would give.
void MapChildren(const QObject* o, QHash<QString, QPointer<QObject>>& out) {
    const QObjectList& children = o->children();
    for (QObject* c : children) {
        const QString n = c->objectName();
        if (!n.isEmpty() && !out.contains(n)) out.insert(n, c);
    }
    for (const QObject* c : children)
        MapChildren(c, out);
}

}  // namespace

void QtFormControls::MapNames() const {
    byName_.clear();
    if (root_) MapChildren(root_, byName_);
}

QObject* QtFormControls::Find(std::string_view name) const {
    if (!root_) return nullptr;
    const QString n = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (root_->objectName() == n) return root_;
    const auto hit = [&]() -> QObject* {
        const auto it = byName_.constFind(n);
        if (it == byName_.cend() || !it.value() || it.value()->objectName() != n) return nullptr;
        return it.value();
    };
    if (QObject* o = hit()) return o;
    MapNames();
    return hit();
}

QObject* QtFormControls::Need(std::string_view name) const {
    QObject* o = Find(name);
    if (!o) ReportMissingControl(name);
    return o;
}

void QtFormControls::SetText(std::string_view name, const std::string& text) {
    QObject* o = Need(name);
    if (!o) return;
    int tab = -1;
    if (auto* tabs = TabOf(o, tab)) return tabs->setTabText(tab, Q(text));
    if (auto* a = qobject_cast<QAction*>(o)) return a->setText(Q(text));
    if (auto* l = qobject_cast<QLabel*>(o)) return l->setText(Q(text));
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->setText(Q(text));
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->setTitle(Q(text));
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->setText(Q(text));
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (c->isEditable()) return c->setEditText(Q(text));
        return c->setCurrentIndex(c->findText(Q(text)));
    }
    if (auto* sp = qobject_cast<QSpinBox*>(o)) {
        bool ok = false;
        const int v = Q(text).trimmed().toInt(&ok);
        if (ok) sp->setValue(v);
        return;
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(o)) return m->setPlainText(Q(text));
    if (auto* t = qobject_cast<QTextEdit*>(o)) return t->setPlainText(Q(text));
    if (auto* w = qobject_cast<QWidget*>(o)) return w->setWindowTitle(Q(text));
}

std::string QtFormControls::Text(std::string_view name) const {
    QObject* o = Need(name);
    if (!o) return {};
    int tab = -1;
    if (auto* tabs = TabOf(o, tab)) return tabs->tabText(tab).toStdString();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText().toStdString();
    if (auto* sp = qobject_cast<QSpinBox*>(o)) return QString::number(sp->value()).toStdString();
    if (auto* m = qobject_cast<QPlainTextEdit*>(o)) return m->toPlainText().toStdString();
    if (auto* t = qobject_cast<QTextEdit*>(o)) return t->toPlainText().toStdString();
    if (auto* w = qobject_cast<QWidget*>(o)) return w->windowTitle().toStdString();
    return {};
}

void QtFormControls::SetVisible(std::string_view name, bool on) {
    QObject* o = Need(name);
    if (!o) return;
    int tab = -1;
    if (auto* tabs = TabOf(o, tab)) return tabs->setTabVisible(tab, on);
    if (auto* a = qobject_cast<QAction*>(o)) return a->setVisible(on);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setVisible(on);
}

bool QtFormControls::Visible(std::string_view name) const {
    QObject* o = Need(name);
    if (!o) return true;
    int tab = -1;
    if (auto* tabs = TabOf(o, tab)) return tabs->isTabVisible(tab);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    // The control's own flag, whether or not its parent is shown.
    if (auto* w = qobject_cast<QWidget*>(o)) return !w->isHidden();
    return true;
}

void QtFormControls::SetEnabled(std::string_view name, bool on) {
    QObject* o = Need(name);
    if (!o) return;
    int tab = -1;
    if (auto* tabs = TabOf(o, tab)) return tabs->setTabEnabled(tab, on);
    if (auto* a = qobject_cast<QAction*>(o)) return a->setEnabled(on);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(on);
}

bool QtFormControls::Enabled(std::string_view name) const {
    QObject* o = Need(name);
    if (!o) return true;
    int tab = -1;
    if (auto* tabs = TabOf(o, tab)) return tabs->isTabEnabled(tab);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    // The control's own flag, as a disabled parent leaves it.
    if (auto* w = qobject_cast<QWidget*>(o)) return !w->testAttribute(Qt::WA_ForceDisabled);
    return true;
}

void QtFormControls::SetChecked(std::string_view name, bool on) {
    QObject* o = Need(name);
    if (!o) return;
    if (auto* a = qobject_cast<QAction*>(o)) return a->setChecked(on);
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->setChecked(on);
    if (auto* g = qobject_cast<QGroupBox*>(o)) g->setChecked(on);
}

bool QtFormControls::Checked(std::string_view name) const {
    QObject* o = Need(name);
    if (!o) return false;
    if (auto* a = qobject_cast<QAction*>(o)) return a->isChecked();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->isChecked();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->isChecked();
    return false;
}

void QtFormControls::SetItemIndex(std::string_view name, int index) {
    QObject* o = Need(name);
    if (!o) return;
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->setCurrentIndex(index);
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->setCurrentIndex(index);
    if (auto* g = qobject_cast<QGroupBox*>(o)) {
        const QList<QRadioButton*> items = RadioItems(g);
        for (qsizetype i = 0; i < items.size(); ++i) {
            // Exclusive buttons cannot all be cleared by unchecking the checked one.
            items[i]->setAutoExclusive(false);
            items[i]->setChecked(i == index);
            items[i]->setAutoExclusive(true);
        }
    }
}

int QtFormControls::ItemIndex(std::string_view name) const {
    QObject* o = Need(name);
    if (!o) return -1;
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentIndex();
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->currentIndex();
    if (auto* g = qobject_cast<QGroupBox*>(o)) {
        const QList<QRadioButton*> items = RadioItems(g);
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i]->isChecked()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kalmen
