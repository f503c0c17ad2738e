// Configuration dialogs on a laptop screen (1366x768 or 1024x768: the offscreen platform, told
// that size before the application starts; or an X server of that size when QT_QPA_PLATFORM is
// xcb): every visibly different layout of every table lies inside the available area with room
// for a title bar, keeps OK and Cancel in sight, lets every shown field be reached, shows no empty
// box, names the chip in its title, opens with its first setting in hand, shows no protection
// setting below the fold, no blank list, and each list's chosen text whole or cut with an
// ellipsis and whole as its tooltip; fields that do not fit scroll above the buttons, which Enter
// and Esc still press, and the wheel scrolls them unless a control has the keyboard focus.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/forms/ConfigDialog.h"
#include "core/ChipCatalog.h"
#include "kit/DialogTestApp.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg {
namespace {

const bool kLaptopScreen = [] {
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KALMEN_SCREEN_CONFIG);
    return true;
}();
const QRect kScreen(0, 0, KALMEN_SCREEN_WIDTH, KALMEN_SCREEN_HEIGHT);

// What a window manager's title bar takes at least above the window.
constexpr int kTitleBar = 30;

// What the operator sees of a part's dialog: its form, which controls, boxes, tabs and displays
// show, and the labels and item lists of the controls. Parts alike in all of it look alike.
std::string LayoutOf(const ConfigModel& m) {
    const DialogTable& t = m.Table();
    std::string sig(t.formClass);
    for (const std::string& name : m.Controls()) {
        const ControlState& c = m.Control(name);
        size_t chars = 0;
        for (const Item& i : c.field->items)
            chars += i.text.size();
        sig += Format("|%s %d %s %d/%d", name, c.visible ? 1 : 0, c.field->label,
                      static_cast<int>(c.field->items.size()), static_cast<int>(chars));
    }
    sig += "|";
    for (size_t g = 0; g < t.groups.size(); ++g)
        sig += m.GroupVisible(g) ? "G" : "g";
    for (size_t i = 0; i < t.tabs.size(); ++i)
        sig += m.TabVisible(i) ? "T" : "t";
    for (size_t d = 0; d < t.displays.size(); ++d)
        sig += m.DisplayVisible(d) ? "D" : "d";
    return sig;
}

// A title that shows a form's resource name ("Config16F157xForm", "Cfg16F505") rather than words.
bool ShowsAFormName(const std::string& title) {
    static const QRegularExpression kFormName(QStringLiteral("\\b(Cfg|Config|Form|Frm)\\w*\\d"));
    return kFormName.match(QString::fromStdString(title)).hasMatch();
}

// What is wrong with a title for a part; empty when nothing is.
std::string TitleFault(const std::string& title, const std::string& chip) {
    if (title.find(chip) == std::string::npos) return "title \"" + title + "\" does not name it";
    if (ShowsAFormName(title)) return "title \"" + title + "\" shows a form's name";
    return {};
}

// Every catalogue part that has a dialog: one part of each layout, in catalogue order, and what
// is wrong with any part's title.
struct Sweep {
    std::vector<size_t> layouts;
    std::vector<std::string> titleFaults;
};

const Sweep& EveryPart() {
    static const Sweep sweep = [] {
        Sweep out;
        std::set<std::string> seen;
        for (size_t e = 0; e < catalog::EntryCount(); ++e) {
            State s;
            MemoryFormControls ui = kit::MainWindowControls();
            kit::ChooseEntry(s, e, ui);
            const DispatchRow* row = FindDispatchRow(s);
            if (!row || !row->table) continue;
            ConfigModel m(*row->table, s);
            m.Load();
            if (seen.insert(LayoutOf(m)).second) out.layouts.push_back(e);
            if (const std::string f = TitleFault(m.WindowTitle(), s.ChipName); !f.empty())
                out.titleFaults.push_back(s.ChipName + ": " + f);
        }
        return out;
    }();
    return sweep;
}

// Lets the layouts finish: each pass may post the next one's work.
void Settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Whether the dialog shows w: nothing between them is hidden, and each tab sheet on the way is
// a tab its page control shows.
bool Shown(const QWidget* w, const QWidget* dialog) {
    for (const QWidget* p = w; p && p != dialog; p = p->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(p->parentWidget());
        const auto* pages =
            stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (pages) {
            if (!pages->isTabVisible(pages->indexOf(const_cast<QWidget*>(p)))) return false;
        } else if (p->isHidden()) {
            return false;
        }
    }
    return true;
}

// Turns every page control on the way to w to w's tab sheet.
void BringForward(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(p);
    }
}

// Whether a closed list shows its chosen text whole: the text fits the field the style draws it
// in, one pixel in from either side.
bool ShowsWhole(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.currentText = c->currentText();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    return c->fontMetrics().horizontalAdvance(c->currentText()) <= field.width() - 2;
}

bool IsRadioGroup(const QWidget* w) {
    return !w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// A field's label: the label in column 0 of its row, when it has one and shows.
const QLabel* LabelOf(const QWidget* w) {
    const auto* grid =
        w->parentWidget() ? qobject_cast<QGridLayout*>(w->parentWidget()->layout()) : nullptr;
    if (!grid) return nullptr;
    int row = 0, col = 0, rs = 0, cs = 0;
    const int at = grid->indexOf(const_cast<QWidget*>(w));
    if (at < 0) return nullptr;
    grid->getItemPosition(at, &row, &col, &rs, &cs);
    if (col != 1) return nullptr;
    QLayoutItem* item = grid->itemAtPosition(row, 0);
    const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->isHidden() ? label : nullptr;
}

// A dialog shown: a catalogue part's, or one of a table of this file for a part named PICTALL
// whose words are all 0 unless `before` sets them.
struct Opened {
    State s;
    ScriptedMessageBox box;
    std::unique_ptr<ConfigModel> model;
    std::unique_ptr<TConfigDialog> dialog;

    explicit Opened(size_t entry) {
        MemoryFormControls ui = kit::MainWindowControls();
        kit::ChooseEntry(s, entry, ui);
        Show(*FindDispatchRow(s)->table);
    }
    explicit Opened(const DialogTable& t, const std::function<void(State&)>& before = {}) {
        s.ChipName = "PICTALL";
        s.CfgWords.fill(0);
        if (before) before(s);
        Show(t);
    }

  private:
    void Show(const DialogTable& t) {
        model = std::make_unique<ConfigModel>(t, s);
        model->Load();
        dialog = std::make_unique<TConfigDialog>(*model, box);
        // The pointer above the dialog's title bar: no field is drawn hovered.
        QCursor::setPos(dialog->screen()->availableGeometry().topLeft());
        dialog->show();
        Settle();
    }
};

// Whether a list draws its chosen text as a plain list draws that text shortened with an
// ellipsis to the room the style gives it.
bool DrawsTextElided(QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.currentText = c->currentText();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QString shown =
        c->fontMetrics().elidedText(c->currentText(), Qt::ElideRight, field.width() - 2);
    if (!shown.endsWith(QChar(0x2026))) return false;
    QComboBox plain(c->parentWidget());  // never shown: drawn only, as the list would be
    plain.setEnabled(c->isEnabled());
    plain.addItem(shown);
    plain.resize(c->size());
    auto draw = [&](QWidget* w) {
        QImage image(c->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w->render(&image);
        return image.copy(field.adjusted(1, 1, -1, -1));
    };
    return draw(c) == draw(&plain);
}

// The setting that a widget the keyboard reaches belongs to: a control itself, the spin box
// around its edit, the radio group around its button; none for tabs and buttons.
QWidget* SettingOf(QWidget* w, const std::set<std::string>& controls, const QWidget* dialog) {
    for (QWidget* p = w; p && p != dialog; p = p->parentWidget())
        if (controls.count(p->objectName().toStdString())) return p;
    return nullptr;
}

// The widgets Tab stops at, in order, from the start of the dialog's chain.
std::vector<QWidget*> TabStops(QDialog& d) {
    std::vector<QWidget*> out;
    for (QWidget* w = d.nextInFocusChain(); w && w != &d; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
            !w->focusProxy())
            out.push_back(w);
    return out;
}

std::string NameOf(const QWidget* w) {
    return w ? w->objectName().toStdString() : std::string("nothing");
}

// The dialog opens with its first setting in hand; Tab reaches no read-only box and goes down
// each column of boxes before the next.
std::vector<std::string> KeyboardFaults(QDialog& d, const ConfigModel& m) {
    std::vector<std::string> out;
    const std::set<std::string> controls(m.Controls().begin(), m.Controls().end());
    const std::vector<QWidget*> stops = TabStops(d);
    std::vector<QWidget*> settings;
    for (QWidget* w : stops) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
            out.push_back("the read-only box " + NameOf(e) + " is a Tab stop");
        QWidget* s = SettingOf(w, controls, &d);
        if (s && (settings.empty() || settings.back() != s)) settings.push_back(s);
    }
    if (settings.empty()) return out;
    QWidget* focus = d.focusWidget();
    if (!focus || SettingOf(focus, controls, &d) != settings.front())
        out.push_back("opens with the focus on " + NameOf(focus) + ", not on " +
                      NameOf(settings.front()));
    for (size_t i = 1; i < settings.size(); ++i) {
        const QWidget* a = settings[i - 1]->parentWidget();
        const QWidget* b = settings[i]->parentWidget();
        const QWidget* sheet = a->parentWidget();
        if (sheet != b->parentWidget()) continue;
        const int ya = settings[i - 1]->mapTo(sheet, QPoint(0, 0)).y();
        const int yb = settings[i]->mapTo(sheet, QPoint(0, 0)).y();
        if (b->x() < a->x() || (b->x() == a->x() && yb <= ya))
            out.push_back("Tab goes from " + NameOf(settings[i - 1]) + " back to " +
                          NameOf(settings[i]));
    }
    return out;
}

// No protection setting lies below the fold when the dialog opens (each on its own tab).
std::vector<std::string> ProtectionFaults(QDialog& d, const ConfigModel& m) {
    std::vector<std::string> out;
    auto* scroll = d.findChild<QScrollArea*>();
    if (!scroll) return out;
    if (scroll->verticalScrollBar()->value() != 0) out.emplace_back("opens scrolled");
    for (const std::string& name : m.Controls()) {
        if (!IsProtection(*m.Control(name).field)) continue;
        auto* w = d.findChild<QWidget*>(QString::fromStdString(name));
        if (!w || !Shown(w, &d)) continue;
        BringForward(w);
        Settle();
        const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        if (!scroll->viewport()->rect().contains(r)) out.push_back(name + " is out of sight");
    }
    return out;
}

// The window inside the screen, OK and Cancel in sight below the fields, and the scroll bars
// reaching the whole of the fields.
std::vector<std::string> WindowFaults(Opened& o) {
    std::vector<std::string> out;
    auto fault = [&](const std::string& what) { out.push_back(what); };
    QDialog& d = *o.dialog;
    const DialogTable& t = o.model->Table();
    if (const std::string f = TitleFault(d.windowTitle().toStdString(), o.s.ChipName); !f.empty())
        fault(f);

    const QRect avail = d.screen()->availableGeometry();
    const QRect frame = d.frameGeometry();
    if (!avail.contains(frame))
        fault(Format("frame %dx%d at %d,%d outside the screen", frame.width(), frame.height(),
                     frame.x(), frame.y()));
    if (frame.top() - avail.top() < kTitleBar)
        fault(Format("no room for a title bar: frame top at %d", frame.top()));

    auto* scroll = d.findChild<QScrollArea*>();
    if (!scroll) return {"no scroll area"};
    const QRect scrollRect(scroll->mapTo(&d, QPoint(0, 0)), scroll->size());
    for (const std::string_view name : {t.okName, t.cancelName}) {
        auto* b = d.findChild<QPushButton*>(QString::fromUtf8(name.data(), name.size()));
        if (!b || !b->isVisible()) {
            fault(std::string(name) + " not shown");
            continue;
        }
        const QRect r(b->mapTo(&d, QPoint(0, 0)), b->size());
        if (!d.rect().contains(r) || d.childAt(r.center()) != b || r.intersects(scrollRect))
            fault(std::string(name) + " not in sight");
    }
    QWidget* content = scroll->widget();
    const QSize view = scroll->viewport()->size();
    if (scroll->verticalScrollBar()->maximum() < content->height() - view.height())
        fault("the fields are taller than the scroll bar reaches");
    if (scroll->horizontalScrollBar()->maximum() < content->width() - view.width())
        fault("the fields are wider than the scroll bar reaches");
    return out;
}

// A list shows its chosen text: whole, or cut with an ellipsis and whole as its tooltip; an
// enabled list is never blank.
void ListFaults(QComboBox* list, const std::string& name, std::vector<std::string>& out) {
    if (list->isEnabled() && list->currentText().isEmpty()) out.push_back(name + " is blank");
    if (ShowsWhole(list)) return;
    if (list->toolTip() != list->currentText())
        out.push_back(name + " shows \"" + list->currentText().toStdString() +
                      "\" cut, no tooltip");
    if (!DrawsTextElided(list)) out.push_back(name + " is cut without an ellipsis");
}

// Each shown field in its place inside every widget around it, on its tab sheet; the fields of
// one column lined up; no box without a field.
std::vector<std::string> FieldFaults(Opened& o) {
    std::vector<std::string> out;
    auto fault = [&](const std::string& what) { out.push_back(what); };
    QDialog& d = *o.dialog;
    auto* scroll = d.findChild<QScrollArea*>();
    if (!scroll) return out;
    QWidget* content = scroll->widget();
    std::map<std::pair<const QWidget*, int>, std::set<int>> columnStarts;
    bool wide = false;
    for (const std::string& name : o.model->Controls()) {
        auto* w = d.findChild<QWidget*>(QString::fromStdString(name));
        if (!w) {
            fault("no control " + name);
            continue;
        }
        if (!Shown(w, &d)) continue;
        BringForward(w);
        Settle();
        // The window is as wide as its fields on every tab: nothing scrolls sideways.
        if (!wide && content->width() > scroll->viewport()->width()) {
            wide = true;
            fault(Format("the fields are %d wide in a window %d wide", content->width(),
                         scroll->viewport()->width()));
        }
        if (!content->isAncestorOf(w) || !w->isVisible()) {
            fault(name + " cannot be reached");
            continue;
        }
        for (const QWidget* p = w; p != content; p = p->parentWidget())
            if (!p->parentWidget()->rect().contains(p->geometry())) {
                fault(name + " lies outside " + p->parentWidget()->objectName().toStdString() +
                      " " + p->parentWidget()->metaObject()->className());
                break;
            }
        if (auto* list = qobject_cast<QComboBox*>(w)) ListFaults(list, name, out);
        // Down one column of boxes the fields that have labels begin at one place.
        if (const QLabel* label = LabelOf(w); label && !IsRadioGroup(w)) {
            const QWidget* box = w->parentWidget();
            const QWidget* sheet = box->parentWidget();
            columnStarts[{sheet, box->x()}].insert(w->mapTo(sheet, QPoint(0, 0)).x());
        }
    }
    for (const auto& [column, starts] : columnStarts)
        if (starts.size() > 1)
            fault(
                Format("fields of one column begin at %d places", static_cast<int>(starts.size())));

    // A box shows only with something in it.
    std::set<std::string> controls(o.model->Controls().begin(), o.model->Controls().end());
    for (QGroupBox* g : d.findChildren<QGroupBox*>()) {
        if (IsRadioGroup(g) || !Shown(g, &d)) continue;
        bool filled = false;
        for (QWidget* w : g->findChildren<QWidget*>()) {
            auto* pages = qobject_cast<QTabWidget*>(w);
            const bool field = controls.count(w->objectName().toStdString()) > 0;
            if ((field || pages) && Shown(w, &d)) {
                filled = true;
                break;
            }
        }
        if (!filled) fault("empty box " + g->title().toStdString());
    }
    return out;
}

// What is wrong with one dialog as it opens; empty when nothing is. The keyboard and the fold are
// judged first, before anything is brought forward.
std::vector<std::string> Faults(Opened& o) {
    std::vector<std::string> out = KeyboardFaults(*o.dialog, *o.model);
    const std::vector<std::string> fold = ProtectionFaults(*o.dialog, *o.model);
    out.insert(out.end(), fold.begin(), fold.end());
    for (auto* check : {&WindowFaults, &FieldFaults}) {
        const std::vector<std::string> more = check(o);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

TEST(KALMEN_FIT_SUITE, EveryLayoutFitsALaptopScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), kScreen);
    const std::vector<size_t>& parts = EveryPart().layouts;
    ASSERT_FALSE(parts.empty());
    for (const size_t e : parts) {
        Opened o(e);
        for (const std::string& f : Faults(o))
            ADD_FAILURE() << o.s.ChipName << " (" << o.model->Table().formClass << "): " << f;
    }
}

TEST(KALMEN_FIT_SUITE, EveryTitleNamesItsChip) {
    for (const std::string& f : EveryPart().titleFaults)
        ADD_FAILURE() << f;
}

// --- A dialog too tall for any screen -----------------------------------------------------------

// Twelve boxes of eight one-bit lists over six words, the first and the last list with item texts
// half as wide as the screen: one column of boxes shows everything whole but runs far below the
// screen, so the boxes flow into columns, which narrows those two lists, and still the fields are
// taller than the screen.
constexpr size_t kBits = 96;
constexpr size_t kBoxRows = 8;
constexpr Item kOnOff[] = {{0, "0 = off"}, {1, "1 = on"}};
constexpr Item kLong[] = {
    {0,
     "0 = a setting whose text runs on far longer than any column of a laptop screen allows, "
     "as no datasheet would word it"},
    {1,
     "1 = the other setting, whose text is as long as the first one's and longer still, "
     "running past the edge of any column"}};

struct Names {
    char text[kBits][12];
};
constexpr Names MakeNames(char first) {
    Names n{};
    for (size_t i = 0; i < kBits; ++i) {
        const char* stem = first == 'C' ? "ComBox" : "GroupBox";
        size_t k = 0;
        for (; stem[k]; ++k)
            n.text[i][k] = stem[k];
        if (i >= 10) n.text[i][k++] = static_cast<char>('0' + i / 10);
        n.text[i][k] = static_cast<char>('0' + i % 10);
    }
    return n;
}
constexpr Names kListNames = MakeNames('C');
constexpr Names kBoxNames = MakeNames('G');

constexpr Item kGuard[] = {{0, "0 = Block code-protected"}, {1, "1 = Block not code-protected"}};
// `guardedBoxes`: how many of the last boxes hold protection settings.
constexpr std::array<Field, kBits> MakeLists(size_t guardedBoxes = 0) {
    std::array<Field, kBits> f{};
    for (size_t i = 0; i < kBits; ++i) {
        std::span<const Item> items = kOnOff;
        if (i == 0 || i + 1 == kBits) items = kLong;
        if (i / kBoxRows + guardedBoxes >= kBits / kBoxRows) items = kGuard;
        f[i] = Combo(kListNames.text[i], static_cast<uint8_t>(i / 16), static_cast<uint8_t>(i % 16),
                     1, items)
                   .In(static_cast<uint8_t>(i / kBoxRows))
                   .Label("BIT:");
    }
    return f;
}
constexpr std::array<Group, kBits / kBoxRows> MakeBoxes() {
    std::array<Group, kBits / kBoxRows> g{};
    for (size_t i = 0; i < g.size(); ++i)
        g[i] = Group{kBoxNames.text[i], kBoxNames.text[i]};
    return g;
}
constexpr auto kManyFields = MakeLists();
constexpr auto kManyGroups = MakeBoxes();
constexpr Word kSixWords[] = {WordAt(CfgWord(0), "W0"), WordAt(CfgWord(1), "W1"),
                              WordAt(CfgWord(2), "W2"), WordAt(CfgWord(3), "W3"),
                              WordAt(CfgWord(4), "W4"), WordAt(CfgWord(5), "W5")};
constexpr DialogTable kTall{.formClass = "TTall",
                            .objectName = "Tall",
                            .caption = "Configuration Word",
                            .words = kSixWords,
                            .fields = kManyFields,
                            .groups = kManyGroups};
// The tall form with other fields over other words.
constexpr DialogTable TallWith(std::span<const Field> fields,
                               std::span<const Word> words = kSixWords) {
    DialogTable t = kTall;
    t.fields = fields;
    t.words = words;
    return t;
}

TEST(KALMEN_FIT_SUITE, FieldsThatDoNotFitScrollAboveTheButtons) {
    Opened o(kTall);
    QDialog& d = *o.dialog;
    EXPECT_EQ(d.windowTitle(), "Configuration Word - PICTALL");
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    auto* scroll = d.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    auto* last = d.findChild<QComboBox*>("ComBox95");
    auto* ok = d.findChild<QPushButton*>("BitBtn1");
    ASSERT_TRUE(last && ok);
    EXPECT_FALSE(scroll->isAncestorOf(ok));
    // The last field comes into sight by scrolling, and is set there.
    scroll->ensureWidgetVisible(last);
    Settle();
    EXPECT_TRUE(scroll->viewport()->rect().contains(
        QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size())));
    // A list narrower than its text carries the text whole as its tooltip.
    EXPECT_EQ(last->toolTip(), last->currentText());
    last->setCurrentIndex(1);
    EXPECT_EQ(last->toolTip(), last->currentText());
    // Enter presses OK from a field, wherever the fields were scrolled to.
    last->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(last, &enter);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(o.s.CfgWords[5], 0x8000);
}

TEST(KALMEN_FIT_SUITE, EscapePressesCancel) {
    Opened o(kTall);
    QDialog& d = *o.dialog;
    auto* first = d.findChild<QComboBox*>("ComBox0");
    ASSERT_TRUE(first);
    first->setCurrentIndex(1);
    first->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(first, &esc);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(o.s.CfgWords[0], 0);
}

// The last two boxes of the tall form hold protection settings.
constexpr auto kGuardedLast = MakeLists(2);
constexpr DialogTable kTallGuarded = TallWith(kGuardedLast);

// Protection settings that come last in a form that must scroll stand first, in sight, and Tab
// still goes down the columns as they stand.
TEST(KALMEN_FIT_SUITE, ProtectionThatComesLastStandsFirstWhereTheFormScrolls) {
    Opened o(kTallGuarded);
    QDialog& d = *o.dialog;
    ASSERT_GT(d.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
    auto* first = d.findChild<QGroupBox*>("GroupBox0");
    auto* guard = d.findChild<QGroupBox*>("GroupBox10");
    ASSERT_TRUE(first && guard);
    EXPECT_LT(guard->mapTo(&d, QPoint(0, 0)).y(), first->mapTo(&d, QPoint(0, 0)).y());
    for (const std::string& f : KeyboardFaults(d, *o.model))
        ADD_FAILURE() << f;
    for (const std::string& f : ProtectionFaults(d, *o.model))
        ADD_FAILURE() << f;
}

// --- The wheel over a form that scrolls ----------------------------------------------------------

// The tall form with a number box and a hexadecimal edit among its lists.
constexpr std::array<Field, kBits + 2> MakeWheelFields() {
    std::array<Field, kBits + 2> f{};
    for (size_t i = 0; i < kBits; ++i)
        f[i] = kManyFields[i];
    f[kBits] = Spin("SpinEditWheel", 6, 0, 5, 0, 31).In(3).Label("WDTCPS:");
    f[kBits + 1] = HexEdit("EditWheel", 7, 0, 16, "0x%0.4x", 6).In(5).Label("ID:");
    return f;
}
constexpr auto kWheelFields = MakeWheelFields();
constexpr Word kEightWords[] = {WordAt(CfgWord(0), "W0"), WordAt(CfgWord(1), "W1"),
                                WordAt(CfgWord(2), "W2"), WordAt(CfgWord(3), "W3"),
                                WordAt(CfgWord(4), "W4"), WordAt(CfgWord(5), "W5"),
                                WordAt(CfgWord(6), "W6"), WordAt(CfgWord(7), "W7")};
constexpr DialogTable kWheelTable = TallWith(kWheelFields, kEightWords);

// One notch of the wheel turned down over the middle of w, delivered to w as the window system's
// wheel event reaches the widget under the pointer.
void WheelDown(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    Settle();
}

// On a form scrolled half-way, a wheel turn over a list or a number box that does not have the
// keyboard focus scrolls the form and leaves the setting as it was; once the control is clicked
// or tabbed into, the wheel changes its setting and the form stays.
TEST(KALMEN_FIT_SUITE, TheWheelScrollsTheFormUnlessAControlHasTheFocus) {
    Opened o(kWheelTable, [](State& s) { s.CfgWords[6] = 20; });
    QDialog& d = *o.dialog;
    const ConfigModel& m = *o.model;
    d.activateWindow();
    Settle();
    auto* bar = d.findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    struct Case {
        const char* control;
        size_t word;
        uint32_t changed;  // the word after one notch down with the focus
    };
    for (const Case& c : {Case{"ComBox40", 2, 0x0100}, Case{"SpinEditWheel", 6, 19}}) {
        SCOPED_TRACE(c.control);
        auto* w = d.findChild<QWidget*>(c.control);
        ASSERT_TRUE(w);
        bar->setValue(bar->maximum() / 2);
        d.findChild<QPushButton*>("BitBtn1")->setFocus();
        Settle();
        const uint32_t word = m.WorkWord(c.word);
        const int at = bar->value();
        WheelDown(w);
        EXPECT_EQ(m.WorkWord(c.word), word);
        EXPECT_GT(bar->value(), at);

        w->setFocus(Qt::MouseFocusReason);
        Settle();
        ASSERT_TRUE(w->hasFocus());
        const int still = bar->value();
        WheelDown(w);
        EXPECT_EQ(m.WorkWord(c.word), c.changed);
        EXPECT_EQ(bar->value(), still);
    }
}

// --- Boxes a part has nothing for ----------------------------------------------------------------

constexpr Item kTwo[] = {{0, "0 = off"}, {1, "1 = on"}};
constexpr Item kFour[] = {{0, "00 = a"}, {1, "01 = b"}, {2, "10 = c"}, {3, "11 = d"}};
constexpr Word kWord[] = {WordAt(CfgWord(0), "W0")};
// The boxes of a tab sheet stand in one column while they fit.
constexpr Tab kSheet[] = {{"TabSheet1", "CONFIG1"}};
constexpr Group kBoxes[] = {{"GroupBoxA", "A", 0}, {"GroupBoxB", "B", 0}, {"GroupBoxC", "C", 0}};
constexpr Field kBoxFields[] = {
    Combo("ComBoxA", 0, 0, 2, kFour).In(0).Label("A:"),
    // B's rows are all for the bigger parts; the box stands empty on the others.
    Combo("ComBoxB1", 0, 2, 1, kTwo).In(1).Label("B1:").Show(TypeAtLeast<5>),
    Combo("ComBoxB2", 0, 3, 1, kTwo).In(1).Label("B2:").When(TypeAtLeast<5>),
    Combo("ComBoxC", 0, 4, 2, kFour).In(2).Label("A much longer label:"),
};
constexpr DialogTable kBoxTable{.formClass = "TBoxes",
                                .objectName = "Boxes",
                                .caption = "Boxes",
                                .captionFmt = "Boxes of %s",
                                .words = kWord,
                                .fields = kBoxFields,
                                .groups = kBoxes,
                                .tabs = kSheet};

TEST(KALMEN_FIT_SUITE, ABoxWithoutShownRowsIsHiddenAndTheOthersCloseUp) {
    for (const int type : {1, 7}) {
        SCOPED_TRACE(type);
        Opened o(kBoxTable, [&](State& s) { s.ChipType = static_cast<uint8_t>(type); });
        QDialog& d = *o.dialog;
        auto* a = d.findChild<QGroupBox*>("GroupBoxA");
        auto* b = d.findChild<QGroupBox*>("GroupBoxB");
        auto* c = d.findChild<QGroupBox*>("GroupBoxC");
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(b->isVisible(), type >= 5);
        // Each box below the one before it that shows, no gap between.
        const QWidget* above = b->isVisible() ? b : a;
        EXPECT_EQ(c->x(), a->x());
        EXPECT_LT(c->y() - (above->y() + above->height()), 2 * c->fontMetrics().height());
        EXPECT_GT(c->y(), above->y());
        // The lists of the column begin at one place whatever their labels.
        auto* listA = d.findChild<QComboBox*>("ComBoxA");
        auto* listC = d.findChild<QComboBox*>("ComBoxC");
        EXPECT_EQ(listA->mapTo(&d, QPoint(0, 0)).x(), listC->mapTo(&d, QPoint(0, 0)).x());
    }
}

// A list narrowed to let its column fit beside the others still opens wide enough for every item
// whole.
TEST(KALMEN_FIT_SUITE, ANarrowedListOpensWideEnoughForItsItems) {
    Opened o(kTall);
    QDialog& d = *o.dialog;
    auto* list = d.findChild<QComboBox*>("ComBox95");
    ASSERT_TRUE(list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    ASSERT_LT(list->width(), widest);
    list->showPopup();
    Settle();
    EXPECT_GE(list->view()->viewport()->width(), list->view()->sizeHintForColumn(0));
    EXPECT_GE(list->view()->width(), widest);
    list->hidePopup();
}

}  // namespace
}  // namespace kalmen::cfgdlg
