// The Qt configuration dialog over the engine, laid out for the screen it opens on.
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
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <set>

#include "platform/qt/QtText.h"

namespace kalmen::cfgdlg {

namespace {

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

// A selection list. Where the form narrows it below its longest item, it carries its chosen text
// whole as its tooltip whenever that does not show whole (its open list still widens to its
// longest item).
class ListBox final : public QComboBox {
  public:
    using QComboBox::QComboBox;

    bool ShowsWholeText() const {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // The style draws the text one pixel inside the field on either side.
        return fontMetrics().horizontalAdvance(currentText()) <= field.width() - 2;
    }
    void UpdateTip() {
        const QString tip = ShowsWholeText() ? QString() : currentText();
        if (toolTip() != tip) setToolTip(tip);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QComboBox::resizeEvent(e);
        UpdateTip();
    }
};

// The radio buttons of a radio group, in order.
QList<QRadioButton*> RadioItems(QWidget* group) {
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Makes a layout and the layouts inside it take their items' sizes anew.
void ForgetSizes(QLayout* l) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (QLayout* inner = item->layout())
            ForgetSizes(inner);
        else
            item->invalidate();
    }
    l->invalidate();
}

QSize Natural(const QWidget* w) {
    return w->sizeHint().expandedTo(w->minimumSizeHint());
}

}  // namespace

// --- Fitting the form to the screen ------------------------------------------------------------
// A group box is measured once; its width then follows from the width of the label column it
// shares with the boxes above and below it, and from the widest a list may be.

namespace fit {

constexpr int kNoCap = std::numeric_limits<int>::max();

struct BoxFit {
    int height = 0;
    int label = -1;  // its widest shown label; -1: no labels
    int other = 0;   // its widest control that is not a list
    std::vector<int> lists;
    int spare = 0;  // margins, and the gap between the label and the control column
    int fixed = 0;  // a width its title or a page control inside it needs whatever the lists
};

struct SheetFit {
    std::vector<BoxFit> boxes;  // its shown group boxes, in order
    int padW = 0, padH = 0;     // its margins
    int columnGap = 0, rowGap = 0;
    int defaultColumns = 1;
    int block = 0;  // the page control it belongs to, or the form (each a block of the body)
};

// The fields stack down the scroll area in blocks, each page control on the form and then the
// form's own boxes; the sheets of one block are its tabs, on top of one another.
struct BodyFit {
    std::vector<SheetFit> sheets;
    std::vector<QSize> blockPad;  // what each block adds around its sheets (none for the form)
    std::vector<int> tabsWidth;   // the width of each block's tabs
    int blockGap = 0;
};

// What the screen leaves the dialog, and what the dialog needs besides its fields.
struct Room {
    int width = 0, height = 0;  // for the window inside its frame
    int marginsW = 0;           // the window's margins across
    int chromeH = 0;            // margins, value displays and buttons, down
    int scrollBar = 0;
    int narrowest = 0;  // a list narrower than this shows too little of its text
};

struct Choice {
    std::vector<size_t> columns;  // per sheet
    int bodyH = 0;
    bool scrolls = false;
    int cap = kNoCap;  // the widest any list may be
    int bodyW = 0;     // with the lists narrowed to the cap
    int hidden = 0;    // what the operator must scroll to, and what the cap cuts off the lists
};

}  // namespace fit

namespace {

using namespace fit;

int BoxWidth(const BoxFit& b, int labelColumn, int cap) {
    int list = 0;
    for (const int w : b.lists)
        list = std::max(list, std::min(w, cap));
    const int labels = b.label < 0 ? 0 : std::max(labelColumn, b.label);
    return std::max(b.fixed, b.spare + labels + std::max(b.other, list));
}

// A box's rows as its grid holds them: a label in the first column, the control or controls in
// the second; a page control spans both.
BoxFit MeasureBox(const QGroupBox* box) {
    const auto* grid = static_cast<const QGridLayout*>(box->layout());
    BoxFit b;
    const QSize natural = Natural(box);
    b.height = natural.height();
    std::map<int, const QWidget*> labels;  // by row
    std::set<int> shownRows;
    for (int i = 0; i < grid->count(); ++i) {
        const QWidget* w = grid->itemAt(i)->widget();
        if (!w || w->isHidden()) continue;
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &row, &col, &rs, &cs);
        if (col == 0 && cs == 1) {
            labels[row] = w;
            continue;
        }
        shownRows.insert(row);
        if (qobject_cast<const QComboBox*>(w))
            b.lists.push_back(Natural(w).width());
        else if (cs == 1)
            b.other = std::max(b.other, Natural(w).width());
    }
    for (const auto& [row, label] : labels)
        if (shownRows.count(row)) b.label = std::max(b.label, Natural(label).width());
    const QMargins bm = box->contentsMargins(), gm = grid->contentsMargins();
    b.spare = bm.left() + bm.right() + gm.left() + gm.right() +
              (b.label >= 0 ? std::max(grid->horizontalSpacing(), 0) : 0);
    // Its title, or a page control across both columns, may need more than its rows.
    if (natural.width() > BoxWidth(b, 0, kNoCap) + 1) b.fixed = natural.width();
    return b;
}

int ColumnHeight(const SheetFit& s, size_t from, size_t to) {
    int h = 0;
    for (size_t i = from; i < to; ++i)
        h += s.boxes[i].height;
    return h + s.rowGap * static_cast<int>(to - from - 1);
}

// Where each of n columns begins so that the tallest column is as short as it can be.
std::vector<size_t> Partition(const SheetFit& s, size_t n) {
    const size_t k = s.boxes.size();
    n = std::min(n, k);
    if (n <= 1) return {0};
    // best[j][i]: the tallest column when the first i boxes fill j columns.
    std::vector<std::vector<int>> best(n + 1, std::vector<int>(k + 1, kNoCap));
    std::vector<std::vector<size_t>> cut(n + 1, std::vector<size_t>(k + 1, 0));
    for (size_t i = 1; i <= k; ++i)
        best[1][i] = ColumnHeight(s, 0, i);
    for (size_t j = 2; j <= n; ++j)
        for (size_t i = j; i <= k; ++i)
            for (size_t c = j - 1; c < i; ++c) {
                const int h = std::max(best[j - 1][c], ColumnHeight(s, c, i));
                if (h < best[j][i]) {
                    best[j][i] = h;
                    cut[j][i] = c;
                }
            }
    std::vector<size_t> starts(n);
    size_t i = k;
    for (size_t j = n; j >= 2; --j) {
        starts[j - 1] = cut[j][i];
        i = cut[j][i];
    }
    starts[0] = 0;
    return starts;
}

int SheetHeight(const SheetFit& s, const std::vector<size_t>& starts) {
    int h = 0;
    for (size_t c = 0; c < starts.size(); ++c) {
        const size_t end = c + 1 < starts.size() ? starts[c + 1] : s.boxes.size();
        h = std::max(h, ColumnHeight(s, starts[c], end));
    }
    return s.padH + h;
}

// The label column of each column: the widest shown label in it.
std::vector<int> LabelColumns(const SheetFit& s, const std::vector<size_t>& starts) {
    std::vector<int> out;
    for (size_t c = 0; c < starts.size(); ++c) {
        const size_t end = c + 1 < starts.size() ? starts[c + 1] : s.boxes.size();
        int l = 0;
        for (size_t i = starts[c]; i < end; ++i)
            l = std::max(l, s.boxes[i].label);
        out.push_back(l);
    }
    return out;
}

int SheetWidth(const SheetFit& s, const std::vector<size_t>& starts, int cap) {
    const std::vector<int> labels = LabelColumns(s, starts);
    int w = s.padW + s.columnGap * static_cast<int>(starts.size() - 1);
    for (size_t c = 0; c < starts.size(); ++c) {
        const size_t end = c + 1 < starts.size() ? starts[c + 1] : s.boxes.size();
        int cw = 0;
        for (size_t i = starts[c]; i < end; ++i)
            cw = std::max(cw, BoxWidth(s.boxes[i], labels[c], cap));
        w += cw;
    }
    return w;
}

Choice Evaluate(const BodyFit& body, const Room& room, const std::vector<size_t>& columns) {
    Choice c{columns, 0, false, kNoCap, 0, 0};
    const size_t blocks = body.blockPad.size();
    std::vector<std::vector<size_t>> starts(body.sheets.size());
    std::vector<int> blockH(blocks, 0);
    for (size_t i = 0; i < body.sheets.size(); ++i) {
        starts[i] = Partition(body.sheets[i], columns[i]);
        const auto b = static_cast<size_t>(body.sheets[i].block);
        blockH[b] = std::max(blockH[b], SheetHeight(body.sheets[i], starts[i]));
    }
    for (size_t b = 0; b < blocks; ++b)
        c.bodyH += blockH[b] + body.blockPad[b].height() + (b ? body.blockGap : 0);
    c.scrolls = room.chromeH + c.bodyH > room.height;
    auto width = [&](int cap) {
        std::vector<int> blockW(blocks, 0);
        for (size_t i = 0; i < body.sheets.size(); ++i) {
            const auto b = static_cast<size_t>(body.sheets[i].block);
            blockW[b] = std::max(blockW[b], SheetWidth(body.sheets[i], starts[i], cap));
        }
        int w = 0;
        for (size_t b = 0; b < blocks; ++b)
            w = std::max(w, std::max(blockW[b], body.tabsWidth[b]) + body.blockPad[b].width());
        return w;
    };
    const int across = room.width - room.marginsW - (c.scrolls ? room.scrollBar : 0);
    if (width(kNoCap) > across) {
        int widest = 0;
        for (const SheetFit& s : body.sheets)
            for (const BoxFit& b : s.boxes)
                for (const int w : b.lists)
                    widest = std::max(widest, w);
        int lo = 0, hi = widest;  // the widest cap that fits lies in [lo, hi)
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (width(mid) <= across ? lo : hi) = mid;
        }
        c.cap = lo;
    }
    c.bodyW = width(c.cap);
    c.hidden = std::max(0, room.chromeH + c.bodyH - room.height);
    for (const SheetFit& s : body.sheets)
        for (const BoxFit& b : s.boxes)
            for (const int w : b.lists)
                c.hidden += std::max(0, w - c.cap);
    return c;
}

// Better: lists not too narrow; then what hides least, counting the height of the fields the
// operator must scroll to and the widths cut off the lists' longest items alike; then the fewest
// columns beyond the usual; then the widest lists.
bool Better(const BodyFit& body, const Room& room, const Choice& a, const Choice& b) {
    const bool aNarrow = a.cap < room.narrowest, bNarrow = b.cap < room.narrowest;
    if (aNarrow != bNarrow) return !aNarrow;
    if (a.hidden != b.hidden) return a.hidden < b.hidden;
    auto extra = [&](const Choice& c) {
        int n = 0;
        for (size_t i = 0; i < body.sheets.size(); ++i)
            n += std::abs(static_cast<int>(c.columns[i]) - body.sheets[i].defaultColumns);
        return n;
    };
    if (extra(a) != extra(b)) return extra(a) < extra(b);
    return a.cap > b.cap;
}

// Tries every number of columns, one to four, on every sheet.
Choice Choose(const BodyFit& body, const Room& room) {
    constexpr size_t kMostColumns = 4;
    std::vector<size_t> columns(body.sheets.size(), 1);
    Choice best = Evaluate(body, room, columns);
    for (;;) {
        size_t i = 0;
        while (i < columns.size() &&
               ++columns[i] > std::min(kMostColumns, body.sheets[i].boxes.size())) {
            columns[i] = 1;
            ++i;
        }
        if (i == columns.size()) return best;
        Choice c = Evaluate(body, room, columns);
        if (Better(body, room, c, best)) best = std::move(c);
    }
}

}  // namespace

TConfigDialog::TConfigDialog(ConfigModel& model, IMessageBox& box, QWidget* parent)
    : QDialog(parent), model_(model), box_(box) {
    setObjectName(Q(model.Table().objectName));
    setModal(true);
    Build();
    Sync();
    FitToScreen();
}

QWidget* TConfigDialog::MakeControl(const Field& f, QWidget* parent) {
    const QString name = Q(f.name);
    switch (f.kind) {
        case Kind::Combo: {
            auto* c = new ListBox(parent);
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

    // The fields scroll where the screen is too small for them; OK and Cancel stay below.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    body_ = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    top->addWidget(scroll_, 1);

    BuildGroups(t);
    // The form's own group boxes follow its page controls.
    auto* form = new QWidget(body_);
    sheets_.push_back(Sheet{form, nullptr, -1, false, {}, {}});
    BuildPageControls(t, bodyLayout);
    bodyLayout->addWidget(form);
    bodyLayout->addStretch(1);
    PlaceGroups(t);
    for (const Field& f : t.fields)
        AddField(f);
    top->addLayout(BuildDisplays(t));
    top->addLayout(BuildButtons(t));
    scroll_->setWidget(body_);
}

void TConfigDialog::BuildGroups(const DialogTable& t) {
    for (const Group& g : t.groups) {
        auto* box = new QGroupBox(Q(g.caption));
        if (!g.name.empty()) box->setObjectName(Q(g.name));
        if (g.name.empty() && g.caption.empty()) box->setFlat(true);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        groups_.push_back(box);
    }
    groupPages_.assign(groups_.size(), nullptr);
    groupRows_.assign(groups_.size(), {});
}

void TConfigDialog::BuildPageControls(const DialogTable& t, QBoxLayout* bodyLayout) {
    // One tab widget per page control, on the form or inside a group box.
    std::map<std::string_view, QTabWidget*> pageControls;
    for (size_t i = 0; i < t.tabs.size(); ++i) {
        const Tab& tab = t.tabs[i];
        const bool nested = tab.inGroup >= 0 && static_cast<size_t>(tab.inGroup) < groups_.size();
        QTabWidget*& tw = pageControls[tab.pageControl];
        if (!tw) {
            tw = new QTabWidget;
            tw->setObjectName(Q(tab.pageControl));
            if (nested) {
                const auto g = static_cast<size_t>(static_cast<int>(tab.inGroup));
                auto* grid = static_cast<QGridLayout*>(groups_[g]->layout());
                grid->addWidget(tw, grid->rowCount(), 0, 1, 2);
                groupPages_[g] = tw;
            } else {
                // Every tab's caption shows whole, none behind scroll buttons.
                tw->setUsesScrollButtons(false);
                bodyLayout->addWidget(tw);
            }
        }
        auto* page = new QWidget;
        page->setObjectName(Q(tab.name));
        const int index = tw->addTab(page, Q(tab.caption));
        if (tab.opens) tw->setCurrentIndex(index);
        tabPages_.push_back(page);
        tabWidgets_.emplace_back(tw, index);
        sheets_.push_back(Sheet{page, tw, static_cast<int>(i), nested, {}, {}});
    }
}

void TConfigDialog::PlaceGroups(const DialogTable& t) {
    for (size_t i = 0; i < t.groups.size(); ++i) {
        const int8_t tab = t.groups[i].tab;
        const bool onTab = tab >= 0 && static_cast<size_t>(tab) < tabPages_.size();
        Sheet& sheet = sheets_[onTab ? static_cast<size_t>(tab) + 1 : 0];
        sheet.groups.push_back(i);
        groups_[i]->setParent(sheet.host);
    }
}

void TConfigDialog::AddField(const Field& f) {
    // One widget per control name; controls that share a named label share its row.
    const std::string name(f.name);
    if (controls_.count(name)) return;
    const size_t g = f.group < groups_.size() ? f.group : 0;
    QGroupBox* box = groups_[g];
    auto* grid = static_cast<QGridLayout*>(box->layout());
    const std::string rowKey = f.labelName.empty() ? "#" + name : std::string(f.labelName);
    auto it = rows_.find(rowKey);
    if (it != rows_.end()) {
        // Same place as the other control of this label.
        it->second.controls.push_back(name);
        QWidget* w = MakeControl(f, box);
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(controls_[it->second.controls.front()]), &row, &col,
                              &rs, &cs);
        grid->addWidget(w, row, 1);
        controls_[name] = w;
        return;
    }
    Row r;
    r.group = g;
    if (f.kind != Kind::Radio) {
        r.label = new QLabel(Q(f.label), box);
        if (!f.labelName.empty()) r.label->setObjectName(Q(f.labelName));
    }
    it = rows_.emplace(rowKey, r).first;
    groupRows_[g].push_back(&it->second);
    const int row = grid->rowCount();
    if (r.label) grid->addWidget(r.label, row, 0);
    it->second.controls.push_back(name);
    QWidget* w = MakeControl(f, box);
    grid->addWidget(w, row, 1);
    controls_[name] = w;
}

QGridLayout* TConfigDialog::BuildDisplays(const DialogTable& t) {
    // Value displays that are neither a group nor a tab are read-only edits of their own.
    auto* disp = new QGridLayout;
    for (const Display& d : t.displays) {
        const QString n = Q(d.control);
        const bool elsewhere =
            controls_.count(std::string(d.control)) ||
            std::any_of(groups_.begin(), groups_.end(),
                        [&](const QGroupBox* g) { return g->objectName() == n; }) ||
            std::any_of(tabPages_.begin(), tabPages_.end(),
                        [&](const QWidget* p) { return p->objectName() == n; });
        if (elsewhere) {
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
    return disp;
}

QHBoxLayout* TConfigDialog::BuildButtons(const DialogTable& t) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(Q(t.okName));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(Q(t.cancelName));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &TConfigDialog::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

bool TConfigDialog::GroupHasContent(size_t g) const {
    if (const QTabWidget* tw = groupPages_[g]) {
        for (int i = 0; i < tw->count(); ++i)
            if (tw->isTabVisible(i)) return true;
        return false;
    }
    if (groupRows_[g].empty()) return true;  // a box that only shows its caption
    for (const Row* r : groupRows_[g])
        for (const std::string& name : r->controls)
            if (!controls_.at(name)->isHidden()) return true;
    return false;
}

void TConfigDialog::Sync() {
    syncing_ = true;
    const DialogTable& t = model_.Table();
    setWindowTitle(Q(model_.WindowTitle()));
    for (size_t i = 0; i < t.tabs.size(); ++i) {
        const auto [tw, index] = tabWidgets_[i];
        tw->setTabVisible(index, model_.TabVisible(i));
        tw->setTabText(index, Q(model_.Caption(t.tabs[i].name)));
    }
    for (auto& [name, w] : controls_) {
        if (!model_.HasControl(name)) {
            w->setVisible(false);
            continue;
        }
        SyncControl(w, model_.Control(name));
    }
    SyncLabels();
    // A box none of whose rows the part has is hidden with them; the boxes around close up.
    for (size_t i = 0; i < t.groups.size(); ++i) {
        groups_[i]->setVisible(model_.GroupVisible(i) && GroupHasContent(i));
        if (!t.groups[i].name.empty()) groups_[i]->setTitle(Q(model_.Caption(t.groups[i].name)));
    }
    for (size_t i = 0; i < t.displays.size(); ++i) {
        if (!displays_[i]) continue;
        const bool on = model_.DisplayVisible(i);
        displays_[i]->setText(Q(model_.Caption(t.displays[i].control)));
        displays_[i]->setVisible(on);
        displayLabels_[i]->setVisible(on);
    }
    syncing_ = false;
}

void TConfigDialog::SyncControl(QWidget* w, const ControlState& c) {
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    if (auto* combo = dynamic_cast<ListBox*>(w)) {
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
        combo->UpdateTip();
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

void TConfigDialog::SyncLabels() {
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
}

void TConfigDialog::Arrange(Sheet& sheet, const std::vector<size_t>& starts) {
    sheet.starts = starts;
    delete sheet.host->layout();
    auto* row = new QHBoxLayout(sheet.host);
    if (!sheet.pages) row->setContentsMargins(0, 0, 0, 0);
    std::vector<QVBoxLayout*> columns;
    for (size_t c = 0; c < std::max<size_t>(starts.size(), 1); ++c) {
        columns.push_back(new QVBoxLayout);
        row->addLayout(columns.back());
    }
    // A hidden box keeps its place after the shown box before it, should the part show it later.
    size_t column = 0, shown = 0;
    for (const size_t g : sheet.groups) {
        if (!groups_[g]->isHidden()) {
            while (column + 1 < starts.size() && shown >= starts[column + 1])
                ++column;
            ++shown;
        }
        columns[column]->addWidget(groups_[g]);
    }
    for (QVBoxLayout* c : columns)
        c->addStretch(1);
}

void TConfigDialog::Remeasure() {
    // Layouts keep the sizes they last took from their widgets and inner layouts until they are
    // activated on screen; before the dialog shows, they are told here, from the inside out.
    auto forget = [](QWidget* w) {
        if (QLayout* l = w->layout()) ForgetSizes(l);
        w->updateGeometry();
    };
    for (const Sheet& sh : sheets_)
        if (sh.nested) forget(sh.host);
    for (QGroupBox* g : groups_)
        forget(g);
    for (const Sheet& sh : sheets_)
        if (!sh.nested) forget(sh.host);
    for (const Sheet& sh : sheets_)
        if (sh.pages) sh.pages->updateGeometry();
    forget(body_);
}

QMargins TConfigDialog::WindowFrame(const QWidget* owner) const {
    // As around the owner window when that is shown with one; else a title bar's room above
    // and a border's around.
    if (owner && owner->isVisible()) {
        const QRect f = owner->frameGeometry(), g = owner->geometry();
        const QMargins real(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                            f.bottom() - g.bottom());
        if (real.top() > 0) return real;
    }
    const int border = 4;
    const int title =
        std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 2 * fontMetrics().height());
    return {border, title + 2 * border, border, border};
}

void TConfigDialog::FitToScreen() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect avail = (owner ? owner->screen() : screen())->availableGeometry();
    const QMargins frame = WindowFrame(owner);

    ensurePolished();
    // Every sheet in one column while it is measured.
    for (Sheet& sh : sheets_)
        Arrange(sh, {0});
    Remeasure();
    sheets_[0].host->setVisible(!sheets_[0].groups.empty());

    std::vector<size_t> sheetOf;  // per fitted sheet, its sheet
    const BodyFit body = MeasureBody(sheetOf);
    const Room room = MeasureRoom(avail, frame);
    const Choice best = Choose(body, room);
    ApplyColumns(body, best, sheetOf);
    PlaceWindow(avail, frame, room, best);
}

BodyFit TConfigDialog::MeasureBody(std::vector<size_t>& sheetOf) const {
    BodyFit body;
    std::vector<QTabWidget*> blocks;
    for (size_t si = 0; si < sheets_.size(); ++si) {
        const Sheet& sh = sheets_[si];
        if (sh.nested || (sh.pages && !sh.pages->isTabVisible(sh.pages->indexOf(sh.host))))
            continue;
        SheetFit f;
        for (const size_t g : sh.groups)
            if (!groups_[g]->isHidden()) f.boxes.push_back(MeasureBox(groups_[g]));
        if (f.boxes.empty()) continue;
        const auto* row = static_cast<QBoxLayout*>(sh.host->layout());
        const QMargins pm = row->contentsMargins();
        f.padW = pm.left() + pm.right();
        f.padH = pm.top() + pm.bottom();
        f.columnGap = std::max(row->spacing(), 0);
        f.rowGap = std::max(static_cast<QBoxLayout*>(row->itemAt(0)->layout())->spacing(), 0);
        // The form's boxes stand two abreast, a tab's one below the other, unless that does
        // not fit.
        f.defaultColumns = sh.pages ? 1 : std::min<int>(2, static_cast<int>(f.boxes.size()));
        const auto at = std::find(blocks.begin(), blocks.end(), sh.pages);
        f.block = static_cast<int>(at - blocks.begin());
        if (at == blocks.end()) blocks.push_back(sh.pages);
        body.sheets.push_back(std::move(f));
        sheetOf.push_back(si);
    }
    body.blockPad.assign(blocks.size(), QSize(0, 0));
    body.tabsWidth.assign(blocks.size(), 0);
    for (size_t b = 0; b < blocks.size(); ++b) {
        const QTabWidget* tw = blocks[b];
        if (!tw) continue;
        QSize pages(0, 0);
        for (int i = 0; i < tw->count(); ++i)
            if (tw->isTabVisible(i)) pages = pages.expandedTo(Natural(tw->widget(i)));
        body.tabsWidth[b] = Natural(tw->tabBar()).width();
        body.blockPad[b] =
            Natural(tw) - QSize(std::max(pages.width(), body.tabsWidth[b]), pages.height());
    }
    body.blockGap = std::max(body_->layout()->spacing(), 0);
    return body;
}

Room TConfigDialog::MeasureRoom(const QRect& avail, const QMargins& frame) const {
    const auto* top = static_cast<const QBoxLayout*>(layout());
    Room room;
    room.width = avail.width() - frame.left() - frame.right();
    room.height = avail.height() - frame.top() - frame.bottom();
    room.marginsW = top->contentsMargins().left() + top->contentsMargins().right();
    room.chromeH = top->sizeHint().height() - Natural(scroll_).height();
    room.scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int fewestChars = 28;
    room.narrowest = fontMetrics().averageCharWidth() * fewestChars;
    return room;
}

void TConfigDialog::ApplyColumns(const BodyFit& body, const Choice& best,
                                 const std::vector<size_t>& sheetOf) {
    // The chosen columns, the labels of each lined up.
    for (size_t i = 0; i < body.sheets.size(); ++i) {
        Sheet& sh = sheets_[sheetOf[i]];
        const std::vector<size_t> starts = Partition(body.sheets[i], best.columns[i]);
        if (starts != sh.starts) Arrange(sh, starts);
        const std::vector<int> labels = LabelColumns(body.sheets[i], starts);
        size_t shown = 0, column = 0;
        for (const size_t g : sh.groups) {
            if (groups_[g]->isHidden()) continue;
            while (column + 1 < starts.size() && shown >= starts[column + 1])
                ++column;
            ++shown;
            for (const Row* r : groupRows_[g])
                if (r->label) r->label->setMinimumWidth(labels[column]);
        }
    }
    // Lists narrowed to the cap; each still widens into room its column has to spare.
    if (best.cap != kNoCap)
        for (auto& [name, w] : controls_)
            if (auto* list = dynamic_cast<ListBox*>(w); list && Natural(list).width() > best.cap)
                list->setMinimumWidth(best.cap);
    Remeasure();
}

void TConfigDialog::PlaceWindow(const QRect& avail, const QMargins& frame, const Room& room,
                                const Choice& best) {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    auto* top = static_cast<QBoxLayout*>(layout());
    // Narrowed lists still ask for their whole width: the body is as wide as the cap made it.
    const QSize natural = Natural(body_);
    const int bodyW = best.cap == kNoCap ? natural.width()
                                         : std::max(best.bodyW, body_->minimumSizeHint().width());
    const bool scrolls = room.chromeH + natural.height() > room.height;
    int chromeW = 0;  // the displays' and buttons' own width
    for (int i = 0; i < top->count(); ++i)
        if (top->itemAt(i)->widget() != scroll_)
            chromeW = std::max(chromeW, top->itemAt(i)->sizeHint().width());
    const int w = std::min(
        room.marginsW + std::max(bodyW + (scrolls ? room.scrollBar : 0), chromeW), room.width);
    const int h = std::min(room.chromeH + natural.height(), room.height);
    // Over the owner window, inside the screen with the frame around it.
    const QPoint centre = owner ? owner->frameGeometry().center() : avail.center();
    const int left = avail.left() + frame.left(), top0 = avail.top() + frame.top();
    const int x =
        std::clamp(centre.x() - w / 2, left, std::max(left, avail.right() + 1 - frame.right() - w));
    const int y = std::clamp(centre.y() - h / 2, top0,
                             std::max(top0, avail.bottom() + 1 - frame.bottom() - h));
    setGeometry(x, y, w, h);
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
