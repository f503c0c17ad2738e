// A plain window with the same widgets as one of ours: the anchor a window's cost is set beside.
// The census walks our window (its menus, the widgets it made, their texts, lists and what is
// hidden, in their nesting) and a plain Qt window is built from it in code, with the same Qt
// classes in box layouts and no logic of ours. The census travels to a fresh process in a file.
// Also the offscreen platform's noise kept out of the figures.
#pragma once

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace kalmen::bench {

enum class Kind {
    Widget,  // a plain container (pages, panels, custom-painted controls)
    Page,    // a page of the tab widget it stands under
    GroupBox,
    Label,
    CheckBox,
    RadioButton,
    PushButton,
    ToolButton,
    LineEdit,
    SpinBox,
    ComboBox,
    TabWidget,
    TableView,
    PlainTextEdit,
    ScrollArea,  // its widget stands under it
    StatusBar,
    Menu,     // a popup menu; its items are the action texts, "-" a separator
    MenuBar,  // a menu of the window's menu bar
};

struct WidgetNode {
    int depth = 0;  // 0: directly in the window
    Kind kind = Kind::Widget;
    bool hidden = false;
    std::string text;
    std::vector<std::string> items;  // combo or menu items, tab titles
    std::string hiddenItems;         // per tab: '1' when the tab is hidden
};

struct Census {
    std::vector<WidgetNode> nodes;
    int widgets = 0;  // every QWidget of the window, the window and Qt's inner parts included
    int actions = 0;
    int width = 0, height = 0;  // the window's size when the census was taken
};

namespace census {

inline std::string Text(const QString& s) {
    std::string t = s.toStdString();
    for (char& c : t)
        if (c == '\t' || c == '\n' || c == '\x1f') c = ' ';
    return t;
}

inline std::vector<std::string> MenuItems(const QMenu* m) {
    std::vector<std::string> items;
    for (const QAction* a : m->actions())
        items.push_back(a->isSeparator() ? "-" : Text(a->text()));
    return items;
}

// The kind of a widget we made, most specific first.
inline Kind KindOf(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w)) return Kind::RadioButton;
    if (qobject_cast<const QCheckBox*>(w)) return Kind::CheckBox;
    if (qobject_cast<const QPushButton*>(w)) return Kind::PushButton;
    if (qobject_cast<const QToolButton*>(w)) return Kind::ToolButton;
    if (qobject_cast<const QLabel*>(w)) return Kind::Label;
    if (qobject_cast<const QLineEdit*>(w)) return Kind::LineEdit;
    if (qobject_cast<const QAbstractSpinBox*>(w)) return Kind::SpinBox;
    if (qobject_cast<const QComboBox*>(w)) return Kind::ComboBox;
    if (qobject_cast<const QGroupBox*>(w)) return Kind::GroupBox;
    if (qobject_cast<const QTabWidget*>(w)) return Kind::TabWidget;
    if (qobject_cast<const QTableView*>(w)) return Kind::TableView;
    if (qobject_cast<const QPlainTextEdit*>(w)) return Kind::PlainTextEdit;
    if (qobject_cast<const QScrollArea*>(w)) return Kind::ScrollArea;
    if (qobject_cast<const QStatusBar*>(w)) return Kind::StatusBar;
    if (qobject_cast<const QMenu*>(w)) return Kind::Menu;
    return Kind::Widget;
}

inline void Walk(const QWidget* w, int depth, Census& c, bool menusOnly = false);

inline void Add(const QWidget* w, int depth, Census& c, Kind kind) {
    WidgetNode n{depth, kind, w->isHidden(), {}, {}, {}};
    if (auto* l = qobject_cast<const QLabel*>(w)) n.text = Text(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) n.text = Text(b->text());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) n.text = Text(e->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) n.text = Text(g->title());
    if (auto* m = qobject_cast<const QMenu*>(w)) {
        n.text = Text(m->title());
        n.items = MenuItems(m);
        n.hidden = false;
    }
    if (auto* cb = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < cb->count(); ++i)
            n.items.push_back(Text(cb->itemText(i)));
    c.nodes.push_back(n);
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        const size_t at = c.nodes.size() - 1;
        for (int i = 0; i < tabs->count(); ++i) {
            c.nodes[at].items.push_back(Text(tabs->tabText(i)));
            c.nodes[at].hiddenItems += tabs->isTabVisible(i) ? '0' : '1';
            c.nodes.push_back({depth + 1, Kind::Page, false, {}, {}, {}});
            Walk(tabs->widget(i), depth + 2, c);
        }
        return;
    }
    if (auto* area = qobject_cast<const QScrollArea*>(w)) {
        if (area->widget()) Add(area->widget(), depth + 1, c, Kind::Widget);
        return;
    }
    // Containers hold widgets of ours; every other kind holds Qt's own parts and maybe a popup
    // menu of ours.
    const bool container =
        kind == Kind::Widget || kind == Kind::GroupBox || kind == Kind::StatusBar;
    if (kind != Kind::Menu) Walk(w, depth + 1, c, !container);
}

inline void Walk(const QWidget* w, int depth, Census& c, bool menusOnly) {
    for (const QObject* o : w->children()) {
        auto* child = qobject_cast<const QWidget*>(o);
        if (!child || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        const Kind kind = KindOf(child);
        if (menusOnly && kind != Kind::Menu) continue;
        // A window of its own (a dialog) is not part of this one; a popup menu is.
        if (child->isWindow() && kind != Kind::Menu) continue;
        Add(child, depth, c, kind);
    }
}

}  // namespace census

// The census of a main window (menu bar, central widget, status bar) or of a dialog.
inline Census TakeCensus(const QWidget& window) {
    Census c;
    c.widgets = 1 + static_cast<int>(window.findChildren<QWidget*>().size());
    c.actions = static_cast<int>(window.findChildren<QAction*>().size());
    c.width = window.width();
    c.height = window.height();
    if (auto* main = qobject_cast<const QMainWindow*>(&window)) {
        if (main->menuBar())
            for (const QAction* a : main->menuBar()->actions())
                if (a->menu())
                    c.nodes.push_back({0,
                                       Kind::MenuBar,
                                       false,
                                       census::Text(a->menu()->title()),
                                       census::MenuItems(a->menu()),
                                       {}});
        if (main->centralWidget()) census::Add(main->centralWidget(), 0, c, Kind::Widget);
        if (main->statusBar()) census::Add(main->statusBar(), 0, c, Kind::StatusBar);
        return c;
    }
    census::Walk(&window, 0, c);
    return c;
}

inline bool SaveCensus(const Census& c, const std::string& path) {
    std::ofstream out(path);
    out << c.widgets << '\t' << c.actions << '\t' << c.width << '\t' << c.height << '\n';
    for (const WidgetNode& n : c.nodes) {
        out << n.depth << '\t' << static_cast<int>(n.kind) << '\t' << n.hidden << '\t' << n.text
            << '\t' << n.hiddenItems;
        for (const std::string& i : n.items)
            out << '\t' << i;
        out << '\n';
    }
    return static_cast<bool>(out);
}

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> f;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        f.push_back(line.substr(at, tab - at));
    f.push_back(line.substr(at));
    return f;
}

inline Census LoadCensus(const std::string& path) {
    Census c;
    std::ifstream in(path);
    std::string line;
    if (std::getline(in, line)) {
        const auto f = SplitTabs(line);
        if (f.size() == 4) {
            c.widgets = std::stoi(f[0]);
            c.actions = std::stoi(f[1]);
            c.width = std::stoi(f[2]);
            c.height = std::stoi(f[3]);
        }
    }
    while (std::getline(in, line)) {
        const auto f = SplitTabs(line);
        if (f.size() < 5) continue;
        WidgetNode n{std::stoi(f[0]),
                     static_cast<Kind>(std::stoi(f[1])),
                     f[2] == "1",
                     f[3],
                     std::vector<std::string>(f.begin() + 5, f.end()),
                     f[4]};
        c.nodes.push_back(std::move(n));
    }
    return c;
}

namespace census {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

inline QMenu* BuildMenu(const WidgetNode& n, QMenu* m) {
    for (const std::string& item : n.items) {
        if (item == "-")
            m->addSeparator();
        else
            m->addAction(Q(item));
    }
    return m;
}

inline QWidget* Make(const WidgetNode& n, QWidget* parent) {
    switch (n.kind) {
        case Kind::Widget:
        case Kind::Page:
            return new QWidget(parent);
        case Kind::GroupBox:
            return new QGroupBox(Q(n.text), parent);
        case Kind::Label:
            return new QLabel(Q(n.text), parent);
        case Kind::CheckBox:
            return new QCheckBox(Q(n.text), parent);
        case Kind::RadioButton:
            return new QRadioButton(Q(n.text), parent);
        case Kind::PushButton:
            return new QPushButton(Q(n.text), parent);
        case Kind::ToolButton: {
            auto* b = new QToolButton(parent);
            b->setText(Q(n.text));
            return b;
        }
        case Kind::LineEdit:
            return new QLineEdit(Q(n.text), parent);
        case Kind::SpinBox:
            return new QSpinBox(parent);
        case Kind::ComboBox: {
            auto* c = new QComboBox(parent);
            for (const std::string& i : n.items)
                c->addItem(Q(i));
            return c;
        }
        case Kind::TabWidget:
            return new QTabWidget(parent);
        case Kind::TableView:
            return new QTableView(parent);
        case Kind::PlainTextEdit:
            return new QPlainTextEdit(parent);
        case Kind::ScrollArea: {
            auto* area = new QScrollArea(parent);
            area->setWidgetResizable(true);
            return area;
        }
        case Kind::StatusBar:
            return new QStatusBar(parent);
        case Kind::Menu:
            return BuildMenu(n, new QMenu(Q(n.text), parent));
        case Kind::MenuBar:
            break;
    }
    return nullptr;
}

// Where a node's widget goes: a page into its tab widget, a scroll area's widget into it, a
// status bar's part into it, any other into its container's box layout.
inline void Place(const WidgetNode& n, QWidget* w, QWidget* container, const WidgetNode* owner,
                  int pageIndex) {
    if (n.kind == Kind::Menu) return;
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) {
        const auto title = owner && pageIndex < static_cast<int>(owner->items.size())
                               ? Q(owner->items[static_cast<size_t>(pageIndex)])
                               : QString();
        const int at = tabs->addTab(w, title);
        if (owner && pageIndex < static_cast<int>(owner->hiddenItems.size()))
            tabs->setTabVisible(at, owner->hiddenItems[static_cast<size_t>(pageIndex)] != '1');
        return;
    }
    if (auto* area = qobject_cast<QScrollArea*>(container)) {
        area->setWidget(w);
        return;
    }
    if (auto* bar = qobject_cast<QStatusBar*>(container)) {
        bar->addWidget(w);
        return;
    }
    if (!container->layout()) new QVBoxLayout(container);
    container->layout()->addWidget(w);
}

}  // namespace census

// Builds the census's widgets into `window`: a QMainWindow takes the menu bar, the first
// top-level widget as its central widget and the status bar as its own; a dialog takes them all
// in a box layout.
inline void BuildSameWidgets(const Census& c, QWidget& window) {
    auto* main = qobject_cast<QMainWindow*>(&window);
    std::vector<QWidget*> containers{&window};
    std::vector<const WidgetNode*> owners{nullptr};
    std::vector<int> pages{0};
    for (const WidgetNode& n : c.nodes) {
        if (n.kind == Kind::MenuBar) {
            if (main) census::BuildMenu(n, main->menuBar()->addMenu(census::Q(n.text)));
            continue;
        }
        const auto level = static_cast<size_t>(n.depth);
        if (level >= containers.size()) continue;
        containers.resize(level + 1);
        owners.resize(level + 1);
        pages.resize(level + 1);
        QWidget* parent = containers[level];
        QWidget* w = census::Make(n, parent);
        if (!w) continue;
        if (main && level == 0 && n.kind == Kind::StatusBar) {
            main->setStatusBar(static_cast<QStatusBar*>(w));
        } else if (main && level == 0 && !main->centralWidget() && n.kind != Kind::Menu) {
            main->setCentralWidget(w);
        } else {
            census::Place(n, w, parent, owners[level], pages[level]);
            if (n.kind == Kind::Page) ++pages[level];
        }
        if (n.hidden) w->hide();
        containers.push_back(w);
        owners.push_back(&n);
        pages.push_back(0);
    }
}

// The offscreen platform's warning that it cannot pass size hints on says nothing here.
inline void QuietOffscreenWarnings() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (text.contains(QLatin1String("propagateSizeHints"))) return;
        if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
}

}  // namespace kalmen::bench
