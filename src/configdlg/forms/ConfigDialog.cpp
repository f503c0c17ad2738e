// The Qt configuration dialog over the engine, laid out for the screen it opens on.
#include "configdlg/forms/ConfigDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <limits>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// A selection list that sizes itself from its item texts, without building its popup. Where the
// form narrows it below its longest item, its chosen text ends in an ellipsis and is its tooltip
// whole (its open list still widens to its longest item).
class ListBox final : public QComboBox {
  public:
    using QComboBox::QComboBox;

    void SetItems(const QStringList& items) {
        clear();
        addItems(items);
        hint_ = QSize();
        updateGeometry();
    }
    bool ShowsWholeText() const {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        return fontMetrics().horizontalAdvance(currentText()) <= TextRoom(opt);
    }
    void UpdateTip() {
        const QString tip = ShowsWholeText() ? QString() : currentText();
        if (toolTip() != tip) setToolTip(tip);
    }
    QSize sizeHint() const override {
        if (!hint_.isValid()) hint_ = Measure();
        return hint_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        p.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, TextRoom(opt));
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
    void resizeEvent(QResizeEvent* e) override {
        QComboBox::resizeEvent(e);
        UpdateTip();
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) hint_ = QSize();
        QComboBox::changeEvent(e);
    }

  private:
    // The style draws the text one pixel inside its field on either side.
    int TextRoom(const QStyleOptionComboBox& opt) const {
        return style()
                   ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
                   .width() -
               2;
    }
    QSize Measure() const {
        const QFontMetrics fm = fontMetrics();
        int widest = count() ? 0 : 7 * fm.horizontalAdvance(QLatin1Char('x'));
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QSize text(widest, std::max(fm.height(), 14) + 2);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this);
    }

    mutable QSize hint_;
};

// Lists and number boxes take the wheel only while they have the keyboard focus: a wheel turn
// meant to scroll the form must not change the setting that happens to lie under the pointer.
class WheelToForm final : public QObject {
  public:
    explicit WheelToForm(QAbstractScrollArea* form) : QObject(form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
        auto* w = static_cast<QWidget*>(watched);
        if (w->hasFocus()) return false;
        const auto* e = static_cast<QWheelEvent*>(event);
        QWidget* view = form_->viewport();
        QWheelEvent moved(w->mapTo(view, e->position()), e->globalPosition(), e->pixelDelta(),
                          e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted(),
                          e->source());
        QCoreApplication::sendEvent(view, &moved);
        return true;
    }

  private:
    QAbstractScrollArea* form_;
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
// shares with the boxes above and below it, and from the widest a list may be. The arrangement
// chosen hides least: first no protection setting out of sight, then as little of the form
// scrolled away as the screen's width allows, and only then the least cut off the lists' texts.

namespace fit {

constexpr int kNoCap = std::numeric_limits<int>::max();
constexpr size_t kMostColumns = 4;

struct BoxFit {
    int height = 0;
    int label = -1;  // its widest shown label; -1: no labels
    int other = 0;   // its widest control that is not a list
    std::vector<int> lists;
    int spare = 0;        // margins, and the gap between the label and the control column
    int fixed = 0;        // a width its title or a page control inside it needs whatever the lists
    bool guards = false;  // it shows a protection setting
    size_t shown = 0;     // its place among the sheet's shown boxes in table order
};

struct SheetFit {
    std::vector<BoxFit> boxes;           // its shown group boxes, in the order they are placed
    int padW = 0, padH = 0, padTop = 0;  // its margins
    int columnGap = 0, rowGap = 0;
    int defaultColumns = 1;
    int block = 0;  // the page control it belongs to, or the form (each a block of the body)
};

using Starts = std::vector<size_t>;  // where each column begins, counting placed boxes

// The fields stack down the scroll area in blocks, each page control on the form and then the
// form's own boxes; the sheets of one block are its tabs, on top of one another.
struct BodyFit {
    std::vector<SheetFit> sheets;      // boxes in table order
    std::vector<SheetFit> guardFirst;  // the same with the boxes that show protection first
    std::vector<bool> canLead;         // guardFirst differs from sheets
    std::vector<QSize> blockPad;       // what each block adds around its sheets (none: the form)
    std::vector<int> tabsWidth;        // the width of each block's tabs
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
    std::vector<bool> lead;       // per sheet: its protection boxes placed first
    int bodyH = 0;
    bool scrolls = false;
    int cap = kNoCap;     // the widest any list may be
    int bodyW = 0;        // with the lists narrowed to the cap
    int guardHidden = 0;  // how much of the protection boxes lies below the fold at open
    int scrolled = 0;     // how much of the fields lies below the fold
    int cut = 0;          // what the cap cuts off the lists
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

size_t ColumnEnd(const SheetFit& s, const Starts& starts, size_t c) {
    return c + 1 < starts.size() ? starts[c + 1] : s.boxes.size();
}

int ColumnHeight(const SheetFit& s, size_t from, size_t to) {
    int h = 0;
    for (size_t i = from; i < to; ++i)
        h += s.boxes[i].height;
    return h + s.rowGap * static_cast<int>(to - from - 1);
}

// Where each of n columns begins so that the tallest column is as short as it can be.
Starts Partition(const SheetFit& s, size_t n) {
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
    Starts starts(n);
    size_t i = k;
    for (size_t j = n; j >= 2; --j) {
        starts[j - 1] = cut[j][i];
        i = cut[j][i];
    }
    starts[0] = 0;
    return starts;
}

int SheetHeight(const SheetFit& s, const Starts& starts) {
    int h = 0;
    for (size_t c = 0; c < starts.size(); ++c)
        h = std::max(h, ColumnHeight(s, starts[c], ColumnEnd(s, starts, c)));
    return s.padH + h;
}

// The label column of each column: the widest shown label in it.
std::vector<int> LabelColumns(const SheetFit& s, const Starts& starts) {
    std::vector<int> out;
    for (size_t c = 0; c < starts.size(); ++c) {
        int l = 0;
        for (size_t i = starts[c]; i < ColumnEnd(s, starts, c); ++i)
            l = std::max(l, s.boxes[i].label);
        out.push_back(l);
    }
    return out;
}

int SheetWidth(const SheetFit& s, const Starts& starts, int cap) {
    const std::vector<int> labels = LabelColumns(s, starts);
    int w = s.padW + s.columnGap * static_cast<int>(starts.size() - 1);
    for (size_t c = 0; c < starts.size(); ++c) {
        int cw = 0;
        for (size_t i = starts[c]; i < ColumnEnd(s, starts, c); ++i)
            cw = std::max(cw, BoxWidth(s.boxes[i], labels[c], cap));
        w += cw;
    }
    return w;
}

// Every sheet's columns for each number of columns, in table order and protection first.
class Partitions {
  public:
    explicit Partitions(const BodyFit& body) : body_(body), of_(body.sheets.size()) {
        for (size_t i = 0; i < body.sheets.size(); ++i)
            for (size_t n = 1; n <= kMostColumns; ++n) {
                of_[i][0][n] = Partition(body.sheets[i], n);
                if (body.canLead[i]) of_[i][1][n] = Partition(body.guardFirst[i], n);
            }
    }
    const SheetFit& Sheet(const Choice& c, size_t i) const {
        return c.lead[i] ? body_.guardFirst[i] : body_.sheets[i];
    }
    const Starts& Of(const Choice& c, size_t i) const {
        return of_[i][c.lead[i] ? 1 : 0][c.columns[i]];
    }

  private:
    const BodyFit& body_;
    std::vector<std::array<std::array<Starts, kMostColumns + 1>, 2>> of_;
};

// How far the protection boxes reach below the fields' view when the dialog opens.
int GuardHidden(const BodyFit& body, const Room& room, const Partitions& parts, const Choice& c,
                const std::vector<int>& blockH) {
    const int view = room.height - room.chromeH;
    int hidden = 0, top = 0;
    for (size_t b = 0; b < blockH.size(); ++b) {
        for (size_t i = 0; i < body.sheets.size(); ++i) {
            if (static_cast<size_t>(body.sheets[i].block) != b) continue;
            const SheetFit& s = parts.Sheet(c, i);
            const Starts& starts = parts.Of(c, i);
            for (size_t col = 0; col < starts.size(); ++col) {
                // The tabs above a sheet are counted whole, as if all of its pad lay above.
                int y = top + body.blockPad[b].height() + s.padTop;
                for (size_t k = starts[col]; k < ColumnEnd(s, starts, col); ++k) {
                    const BoxFit& box = s.boxes[k];
                    y += box.height;
                    if (box.guards) hidden += std::clamp(y - view, 0, box.height);
                    y += s.rowGap;
                }
            }
        }
        top += blockH[b] + body.blockPad[b].height() + body.blockGap;
    }
    return hidden;
}

Choice Evaluate(const BodyFit& body, const Room& room, const Partitions& parts,
                const std::vector<size_t>& columns, const std::vector<bool>& lead) {
    Choice c{columns, lead, 0, false, kNoCap, 0, 0, 0, 0};
    const size_t blocks = body.blockPad.size();
    std::vector<int> blockH(blocks, 0);
    for (size_t i = 0; i < body.sheets.size(); ++i) {
        const auto b = static_cast<size_t>(body.sheets[i].block);
        blockH[b] = std::max(blockH[b], SheetHeight(parts.Sheet(c, i), parts.Of(c, i)));
    }
    for (size_t b = 0; b < blocks; ++b)
        c.bodyH += blockH[b] + body.blockPad[b].height() + (b ? body.blockGap : 0);
    c.scrolled = std::max(0, room.chromeH + c.bodyH - room.height);
    c.scrolls = c.scrolled > 0;
    if (c.scrolls) c.guardHidden = GuardHidden(body, room, parts, c, blockH);
    auto width = [&](int cap) {
        std::vector<int> blockW(blocks, 0);
        for (size_t i = 0; i < body.sheets.size(); ++i) {
            const auto b = static_cast<size_t>(body.sheets[i].block);
            blockW[b] = std::max(blockW[b], SheetWidth(parts.Sheet(c, i), parts.Of(c, i), cap));
        }
        int w = 0;
        for (size_t b = 0; b < blocks; ++b)
            w = std::max(w, std::max(blockW[b], body.tabsWidth[b]) + body.blockPad[b].width());
        return w;
    };
    int widest = 0;
    for (const SheetFit& s : body.sheets)
        for (const BoxFit& b : s.boxes)
            for (const int w : b.lists)
                widest = std::max(widest, w);
    const int across = room.width - room.marginsW - (c.scrolls ? room.scrollBar : 0);
    if (width(kNoCap) > across) {
        int lo = 0, hi = widest;  // the widest cap that fits lies in [lo, hi)
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (width(mid) <= across ? lo : hi) = mid;
        }
        c.cap = lo;
    }
    c.bodyW = width(c.cap);
    for (const SheetFit& s : body.sheets)
        for (const BoxFit& b : s.boxes)
            for (const int w : b.lists)
                c.cut += std::max(0, w - c.cap);
    return c;
}

// Better: lists not too narrow; then no protection setting out of sight; then as little of the
// fields out of sight as the screen's width allows (a row scrolled away hides a setting, a cut
// text keeps its tooltip); then the least cut off the lists; then the fewest columns beyond the
// usual; then the table's own order; then the widest lists.
bool Better(const BodyFit& body, const Room& room, const Choice& a, const Choice& b) {
    const bool aNarrow = a.cap < room.narrowest, bNarrow = b.cap < room.narrowest;
    if (aNarrow != bNarrow) return !aNarrow;
    if (a.guardHidden != b.guardHidden) return a.guardHidden < b.guardHidden;
    if (a.scrolled != b.scrolled) return a.scrolled < b.scrolled;
    if (a.cut != b.cut) return a.cut < b.cut;
    auto extra = [&](const Choice& c) {
        int n = 0;
        for (size_t i = 0; i < body.sheets.size(); ++i)
            n += std::abs(static_cast<int>(c.columns[i]) - body.sheets[i].defaultColumns);
        return n;
    };
    if (extra(a) != extra(b)) return extra(a) < extra(b);
    const auto aLead = std::count(a.lead.begin(), a.lead.end(), true);
    const auto bLead = std::count(b.lead.begin(), b.lead.end(), true);
    if (aLead != bLead) return aLead < bLead;
    return a.cap > b.cap;
}

// Tries every number of columns, one to four, on every sheet, with the boxes in table order;
// where that leaves protection out of sight, again with the protection boxes first.
Choice Choose(const BodyFit& body, const Room& room) {
    const Partitions parts(body);
    const size_t n = body.sheets.size();
    std::vector<bool> lead(n, false);
    Choice best = Evaluate(body, room, parts, std::vector<size_t>(n, 1), lead);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            if (best.guardHidden == 0) break;
            lead = body.canLead;
        }
        std::vector<size_t> columns(n, 1);
        for (;;) {
            Choice c = Evaluate(body, room, parts, columns, lead);
            if (Better(body, room, c, best)) best = std::move(c);
            size_t i = 0;
            while (i < n && ++columns[i] > std::min(kMostColumns, body.sheets[i].boxes.size())) {
                columns[i] = 1;
                ++i;
            }
            if (i == n) break;
        }
    }
    return best;
}

}  // namespace

TConfigDialog::TConfigDialog(ConfigModel& model, IMessageBox& box, QWidget* parent)
    : QDialog(parent), model_(model), box_(box) {
    setObjectName(Q(model.Table().objectName));
    setModal(true);
    Build();
    Sync();
    FitToScreen();
    OrderTabs();
}

TConfigDialog::~TConfigDialog() {
    // What the rest of the program shows is painted and cached again when next needed.
    QPixmapCache::clear();
}

QWidget* TConfigDialog::MakeControl(const Field& f, QWidget* parent) {
    const QString name = Q(f.name);
    switch (f.kind) {
        case Kind::Combo: {
            auto* c = new ListBox(parent);
            c->setObjectName(name);
            TakeWheelOnlyWithFocus(c);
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
            TakeWheelOnlyWithFocus(sp);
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
            TakeWheelOnlyWithFocus(e);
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
    wheel_ = new WheelToForm(scroll_);
    body_ = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    top->addWidget(scroll_, 1);

    BuildGroups(t);
    // The form's own group boxes follow its page controls.
    auto* form = new QWidget(body_);
    sheets_.push_back(Sheet{form, nullptr, -1, false, {}, {}, {}});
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
        sheets_.push_back(Sheet{page, tw, static_cast<int>(i), nested, {}, {}, {}});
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
        // Its text can still be selected and copied; Tab passes it by.
        e->setFocusPolicy(Qt::ClickFocus);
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
    ok_ = ok;
    cancel_ = cancel;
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
        SyncControl(name, w, model_.Control(name));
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

void TConfigDialog::SyncControl(const std::string& name, QWidget* w, const ControlState& c) {
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    if (auto* combo = dynamic_cast<ListBox*>(w)) {
        const QSignalBlocker block(combo);
        QStringList items;
        for (const Item& i : c.field->items)
            items << Q(i.text);
        const qsizetype listed = items.size();
        // A value no item lists shows as it stands, as an item of its own.
        if (const auto kept = model_.KeptItem(name)) items << Q(*kept);
        bool same = combo->count() == items.size();
        for (int k = 0; same && k < items.size(); ++k)
            same = combo->itemText(k) == items[k];
        if (!same) combo->SetItems(items);
        const bool showsKept = c.itemIndex < 0 && items.size() > listed;
        combo->setCurrentIndex(showsKept ? static_cast<int>(listed) : c.itemIndex);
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
    for (const size_t g : sheet.placed) {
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
    // Every sheet in one column, in table order, while it is measured.
    for (Sheet& sh : sheets_) {
        sh.placed = sh.groups;
        Arrange(sh, {0});
    }
    Remeasure();
    sheets_[0].host->setVisible(!sheets_[0].groups.empty());
    guards_ = GroupGuards();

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
    // The page controls' sheets first and the form's own last, as they stand down the body.
    std::vector<size_t> visit;
    for (size_t si = 1; si < sheets_.size(); ++si)
        visit.push_back(si);
    visit.push_back(0);
    for (const size_t si : visit) {
        const Sheet& sh = sheets_[si];
        if (sh.nested || (sh.pages && !sh.pages->isTabVisible(sh.pages->indexOf(sh.host))))
            continue;
        SheetFit f;
        for (const size_t g : sh.groups) {
            if (groups_[g]->isHidden()) continue;
            BoxFit b = MeasureBox(groups_[g]);
            b.guards = guards_[g];
            b.shown = f.boxes.size();
            f.boxes.push_back(std::move(b));
        }
        if (f.boxes.empty()) continue;
        const auto* row = static_cast<QBoxLayout*>(sh.host->layout());
        const QMargins pm = row->contentsMargins();
        f.padW = pm.left() + pm.right();
        f.padH = pm.top() + pm.bottom();
        f.padTop = pm.top();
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
    for (const SheetFit& f : body.sheets) {
        SheetFit lead = f;
        std::stable_partition(lead.boxes.begin(), lead.boxes.end(),
                              [](const BoxFit& b) { return b.guards; });
        bool moved = false;
        for (size_t k = 0; k < lead.boxes.size(); ++k)
            moved = moved || lead.boxes[k].shown != k;
        body.canLead.push_back(moved);
        body.guardFirst.push_back(std::move(lead));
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

std::vector<bool> TConfigDialog::GroupGuards() const {
    std::vector<bool> out(groups_.size(), false);
    for (size_t g = 0; g < groups_.size(); ++g)
        for (const Row* r : groupRows_[g])
            for (const std::string& name : r->controls)
                if (model_.HasControl(name) && !controls_.at(name)->isHidden() &&
                    IsProtection(*model_.Control(name).field))
                    out[g] = true;
    return out;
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
        const SheetFit& fit = best.lead[i] ? body.guardFirst[i] : body.sheets[i];
        const Starts starts = Partition(fit, best.columns[i]);
        std::vector<size_t> placed = sh.groups;
        if (best.lead[i])
            std::stable_partition(placed.begin(), placed.end(),
                                  [&](size_t g) { return guards_[g]; });
        if (starts != sh.starts || placed != sh.placed) {
            sh.placed = std::move(placed);
            Arrange(sh, starts);
        }
        const std::vector<int> labels = LabelColumns(fit, starts);
        size_t shown = 0, column = 0;
        for (const size_t g : sh.placed) {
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

void TConfigDialog::TakeWheelOnlyWithFocus(QWidget* w) {
    // Strong, not wheel, focus: a wheel turn over the control does not give it the focus.
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(wheel_);
}

namespace {

void SheetTabStops(const QWidget* sheet, std::vector<QWidget*>& order);

// A box's rows top to bottom: each row's control or controls, a radio group's buttons, a page
// control's tabs and then its sheets.
void BoxTabStops(const QGroupBox* box, std::vector<QWidget*>& order) {
    const auto* grid = static_cast<const QGridLayout*>(box->layout());
    std::vector<std::pair<int, QWidget*>> rows;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &row, &col, &rs, &cs);
        QWidget* w = grid->itemAt(i)->widget();
        if (w && (col > 0 || cs > 1)) rows.emplace_back(row, w);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [row, w] : rows) {
        if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            order.push_back(pages);
            for (int i = 0; i < pages->count(); ++i)
                SheetTabStops(pages->widget(i), order);
        } else if (const auto radios = RadioItems(w); !radios.isEmpty()) {
            order.insert(order.end(), radios.begin(), radios.end());
        } else {
            order.push_back(w);
        }
    }
}

// A sheet's boxes column by column.
void SheetTabStops(const QWidget* sheet, std::vector<QWidget*>& order) {
    const QLayout* columns = sheet->layout();
    for (int c = 0; columns && c < columns->count(); ++c) {
        const QLayout* column = columns->itemAt(c)->layout();
        for (int i = 0; column && i < column->count(); ++i)
            if (const auto* box = qobject_cast<const QGroupBox*>(column->itemAt(i)->widget()))
                BoxTabStops(box, order);
    }
}

}  // namespace

void TConfigDialog::OrderTabs() {
    // Down each column and on to the next, a page control's tabs before its sheets, the blocks
    // of the body top to bottom, then OK and Cancel.
    std::vector<QWidget*> order;
    const QLayout* blocks = body_->layout();
    for (int i = 0; i < blocks->count(); ++i) {
        QWidget* w = blocks->itemAt(i)->widget();
        if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            order.push_back(pages);
            for (int k = 0; k < pages->count(); ++k)
                SheetTabStops(pages->widget(k), order);
        } else if (w) {
            SheetTabStops(w, order);
        }
    }
    order.push_back(ok_);
    order.push_back(cancel_);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The dialog opens with the first setting the operator sees in hand.
    for (QWidget* w : order)
        if (!qobject_cast<QTabWidget*>(w) && w != ok_ && w != cancel_ && w->isVisibleTo(this) &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    ok_->setFocus(Qt::TabFocusReason);
}

void TConfigDialog::OkClick() {
    if (const auto refused = model_.Ok()) {
        box_.MessageDlg(*refused, MsgType::Error, MsgButtons::Ok);
        return;
    }
    accept();
}

void QtConfigDialogRunner::Run(ConfigModel& model) {
    {
        TConfigDialog dialog(model, box_, parent_);
        dialog.exec();
    }
#ifdef __GLIBC__
    // The heap the dialog's widgets took goes back to the system, not only to the allocator, so a
    // shift that opens every dialog once does not keep their peak for the rest of the run.
    malloc_trim(0);
#endif
}

}  // namespace kalmen::cfgdlg
