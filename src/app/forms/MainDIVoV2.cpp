// The main window's controls: menus, tool buttons, pages and status bar, each under its own name
// and with its edition's caption from the start.
#include "app/forms/MainDIVoV2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MainWindowTexts.h"
#include "app/forms/MainDIVoV2Grid.h"
#include "platform/qt/Gauge.h"
#include "platform/qt/QtText.h"

namespace kalmen {

namespace {

using mainwin::kEditionCaptions;

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLabel(text, parent), name);
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& text, bool checked = false) {
    auto* c = Named(new QCheckBox(text, parent), name);
    c->setChecked(checked);
    return c;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text, bool readOnly) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setReadOnly(readOnly);
    return e;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* sp = Named(new QSpinBox(parent), name);
    sp->setRange(min, max);
    sp->setValue(value);
    return sp;
}

// A radio group: a titled box of radio buttons, one item each; the item index is the checked one.
QGroupBox* NewRadioGroup(QWidget* parent, const char* name, const QString& title,
                         const QStringList& items, int index, int columns = 1) {
    auto* box = Named(new QGroupBox(title, parent), name);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        r->setChecked(i == index);
        grid->addWidget(r, i / columns, i % columns);
    }
    return box;
}

}  // namespace

TInfoMemo::TInfoMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMaximumBlockCount(kShownLines);
    // Qt follows a new line only while the last one is in view; the horizontal scroll bar that a
    // long line brings takes height from the view after the line is in, and the memo would stop
    // following for good.
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int max) {
        if (following_) verticalScrollBar()->setValue(max);
    });
    connect(bar, &QScrollBar::valueChanged, this,
            [this](int value) { following_ = value >= verticalScrollBar()->maximum(); });
}

void TInfoMemo::AddLine(const std::string& line) {
    lines_.AddLine(line);
    appendPlainText(QString::fromStdString(line));
    emit LineAdded(line);
}

void TInfoMemo::Clear() {
    lines_.Clear();
    clear();
    emit Cleared();
}

class TPicProgrammer::PortComboAdapter final : public IPortCombo {
  public:
    explicit PortComboAdapter(QComboBox* c) : c_(c) {}
    void ClearItems() override { c_->clear(); }
    // Items stay in the order they are added; the combo box never sorts.
    void SetSorted(bool) override {}
    void AddItem(const std::string& port) override { c_->addItem(QString::fromStdString(port)); }
    size_t ItemCount() const override { return static_cast<size_t>(c_->count()); }
    std::string Item(size_t index) const override {
        return c_->itemText(static_cast<int>(index)).toStdString();
    }
    void RemoveItem(size_t index) override { c_->removeItem(static_cast<int>(index)); }
    void SetText(const std::string& text) override {
        c_->setEditText(QString::fromStdString(text));
    }

  private:
    QComboBox* c_;
};

TPicProgrammer::TPicProgrammer(State& s, MainServices services, QWidget* parent)
    : QMainWindow(parent), s_(s), svc_(std::move(services)), controls_(this, viewCtl_, panel_) {
    setObjectName(QStringLiteral("PicProgrammer"));
    setWindowTitle(QStringLiteral("Kalmen200PIC Programmer Wizard"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(924, 626);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    BuildMenus();

    auto* central = Named(new QWidget(this), "ClientPanel");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    auto* bar = Named(new QWidget(central), "ToolPanel");
    BuildToolButtons(bar);
    column->addWidget(bar);
    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    body->addWidget(BuildInterfacePages(), 1);
    body->addWidget(BuildSettingPages(), 0);
    column->addLayout(body, 1);
    setCentralWidget(central);
    BuildStatusBar();
    SetGridHeaders();
    controls_.Adopt();
    BindAppView();
    BindChipPanel();

    // With nothing to count down the 10 ms timer stays off, so an idle program sleeps.
    timer1_ = Named(new QTimer(this), "Timer1");
    timer1_->setInterval(10);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    timer2_ = Named(new QTimer(this), "Timer2");
    timer2_->setInterval(100);
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
    logTimer_ = Named(new QTimer(this), "LogTimer");
    logTimer_->setSingleShot(true);
    connect(logTimer_, &QTimer::timeout, this, [this] { LogTimerTimer(); });
    connect(infoMemo_, &TInfoMemo::LineAdded, this, [this] { OnMemoLine(); });
    connect(infoMemo_, &TInfoMemo::Cleared, this, [this] { OnMemoLine(); });

    for (int n = 1; n <= kDeviceCount; ++n) {
        auto comm = svc_.makeComm(n);
        s_.Device(n).ChanComm = comm.get();
        comms_[static_cast<size_t>(n - 1)] = std::move(comm);
    }
    BindChannels();
}

TPicProgrammer::~TPicProgrammer() {
    // No event may reach the channels or the window while they are torn down.
    for (auto& c : comms_) {
        if (!c) continue;
        c->OnReceiveData = nullptr;
        c->OnReceiveError = nullptr;
        c->OnRequestHangup = nullptr;
        c->ClosePort();
    }
    for (DeviceRecord& d : s_.Dev)
        d.ChanComm = nullptr;
}

QString TPicProgrammer::Caption(const char* name, int panel) const {
    for (const auto& c : kEditionCaptions)
        if (panel == c.panel && std::string_view(c.name) == name)
            return Q(EditionText(c.text, s_.AppEdition));
    return QString::fromLatin1(name);
}

QAction* TPicProgrammer::NewAction(QMenu* menu, const char* name, const char* caption,
                                   const QKeySequence& shortcut) {
    QAction* a = Named(menu->addAction(Q(caption)), name);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

void TPicProgrammer::BuildMenus() {
    QMenuBar* bar = Named(menuBar(), "MainMenu1");

    QMenu* file = Named(bar->addMenu(QStringLiteral("&File")), "File1");
    NewAction(file, "LoadFile1", "&Load File", Qt::Key_F3);
    NewAction(file, "SaveFile1", "&Save File", Qt::Key_F2);
    file->addSeparator();
    NewAction(file, "LoadEEPData1", "Load EEP Data from File");
    NewAction(file, "SaveEEDatatoFile1", "Save EE Data to File");
    NewAction(file, "LoadBootFlashFromFile1", "Load Boot Flash From File");
    NewAction(file, "SaveBootFlashtoFile1", "Save Boot Flash to File");
    file->addSeparator();
    NewAction(file, "SystemConfig1", "Logo File Config");
    NewAction(file, "SaveInformationToFile2", "Save Information To File");
    file->addSeparator();
    NewAction(file, "Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* command = Named(bar->addMenu(QStringLiteral("&Command")), "Command1");
    NewAction(command, "Download1", "&Download", Qt::Key_F4);
    NewAction(command, "BlankCheck1", "&Blank Check", Qt::Key_F7);
    NewAction(command, "EraseChip1", "&Erase Chip", Qt::Key_F8);
    NewAction(command, "Programming1", "&Programming", Qt::Key_F9);
    NewAction(command, "Verification1", "&Verification", Qt::Key_F10);
    // Disabled in the form and never enabled: auto-programming runs from its tool button.
    NewAction(command, "AutoProgram1", "&Auto Program", Qt::Key_F5)->setEnabled(false);
    command->addSeparator();
    NewAction(command, "ReadProgramMemory1", "&Read Program Memory",
              QKeySequence(Qt::CTRL | Qt::Key_R));
    NewAction(command, "ReadEEPData1", "Read &EEP Data", QKeySequence(Qt::CTRL | Qt::Key_E));
    NewAction(command, "WriteEEPData1", "Write EEP Data");
    NewAction(command, "ReadBootFlash1", "Read Boot Flash");
    command->addSeparator();
    NewAction(command, "ReadConfigByte1", "Read &Config Byte");
    NewAction(command, "WriteConfigByte1", "&Write Config Byte",
              QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* project = Named(bar->addMenu(QStringLiteral("&Project")), "Project1");
    NewAction(project, "OpenTobrelPrj1", Caption("OpenTobrelPrj1").toUtf8().constData());
    NewAction(project, "SaveTobrelPrj1", Caption("SaveTobrelPrj1").toUtf8().constData());

    QMenu* other = Named(bar->addMenu(QStringLiteral("ElseCmd")), "ElseCmd1");
    NewAction(other, "ResetProgrammer1", "Reset Programmer");

    QMenu* help = Named(bar->addMenu(QStringLiteral("&Help")), "Help1");
    NewAction(help, "About1", "About");

    ConnectAction("SaveInformationToFile2", &TPicProgrammer::SaveInformationtoFile1Click);
    ConnectAction("SystemConfig1", &TPicProgrammer::SystemConfig1Click);
    ConnectAction("Exit1", &TPicProgrammer::SpdBtnExitClick);
    ConnectAction("About1", &TPicProgrammer::About1Click);
}

void TPicProgrammer::BindControl(const char* name, std::function<void()> run) {
    QObject* o = controls_.Widgets().Find(name);
    const auto guarded = [this, run = std::move(run)] { Guarded(run); };
    if (auto* a = qobject_cast<QAction*>(o))
        connect(a, &QAction::triggered, this, guarded);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        connect(b, &QAbstractButton::clicked, this, guarded);
}

void TPicProgrammer::ConnectAction(const char* name, void (TPicProgrammer::*handler)()) {
    BindControl(name, [this, handler] { (this->*handler)(); });
}

void TPicProgrammer::BuildToolButtons(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const auto add = [&](const char* name) {
        auto* b = Named(new QToolButton(bar), name);
        b->setText(Caption(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(64, 32);
        row->addWidget(b);
        return b;
    };
    add("SpdBtnOpen");
    add("SpdBtnSave");
    row->addSpacing(8);
    add("SpdBtnDownLoad");
    add("AutoSpdBtn");
    add("SpdBtnBlankChk");
    add("SpdBtnErase");
    add("SpdBtnProg");
    add("SpdBtnVerify");
    add("SpdBtnWrtCfgByte");
    row->addSpacing(8);
    row->addWidget(NewLabel(bar, "FileLabel", {}), 1);
    add("SpdBtnExit");
    ConnectAction("SpdBtnExit", &TPicProgrammer::SpdBtnExitClick);
}

QWidget* TPicProgrammer::BuildInterfacePages() {
    auto* pages = Named(new QTabWidget(this), "PageControl1");

    auto* sig = Named(new QWidget(pages), "TabSheetSig");
    auto* sigColumn = new QVBoxLayout(sig);
    sigColumn->setContentsMargins(2, 2, 2, 2);
    sigColumn->setSpacing(2);
    infoMemo_ = Named(new TInfoMemo(sig), "InfoMemo");
    sigColumn->addWidget(infoMemo_, 1);
    for (int n = 1; n <= kDeviceCount; ++n) {
        const std::string name = "Gauge" + std::to_string(n);
        auto* g = Named(new TGauge(sig), name.c_str());
        g->setFixedHeight(18);
        g->setEnabled(false);
        gauges_[static_cast<size_t>(n - 1)] = g;
        sigColumn->addWidget(g);
    }
    pages->addTab(sig, QStringLiteral("Interface"));

    auto* memoMenu = Named(new QMenu(infoMemo_), "PopupMenu2");
    memoMenu->addAction(Q("Clear Information"))->setObjectName(QStringLiteral("ClearInformation1"));
    memoMenu->addAction(Q("Copy Information"))->setObjectName(QStringLiteral("CopyInformation1"));
    memoMenu->addAction(Q("Save Information to File"))
        ->setObjectName(QStringLiteral("SaveInformationtoFile1"));
    connect(infoMemo_, &QWidget::customContextMenuRequested, this,
            [memoMenu, this](const QPoint& at) { memoMenu->popup(infoMemo_->mapToGlobal(at)); });
    ConnectAction("ClearInformation1", &TPicProgrammer::ClearInformation1Click);
    ConnectAction("CopyInformation1", &TPicProgrammer::CopyInformation1Click);
    ConnectAction("SaveInformationtoFile1", &TPicProgrammer::SaveInformationtoFile1Click);

    const auto grid = [&](const char* sheet, const char* view, const char* caption) {
        auto* page = Named(new QWidget(pages), sheet);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(2, 2, 2, 2);
        auto* v = Named(new QTableView(page), view);
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(18);
        v->horizontalHeader()->setMinimumSectionSize(10);
        v->horizontalHeader()->setDefaultSectionSize(22);
        v->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setWordWrap(false);
        v->setFont(QFont(QStringLiteral("Monospace"), 8));
        // The header keeps the window's font: its "  0" .. "  f" are mostly blanks.
        v->horizontalHeader()->setFont(QApplication::font());
        // The view takes its model when it is first shown or filled (AttachGrid).
        gridModels_[gridViews_.size()] = new THexGridModel(v);
        gridViews_.push_back(v);
        l->addWidget(v);
        pages->addTab(page, Q(caption));
        return v;
    };
    hexViewer_ = grid("TabSheetMain", "HexViewer", "Main Flash");
    eepDataView_ = grid("TabSheetEEP", "EEPDataView", "EEP Data");
    btFlashView_ = grid("TabSheetBTF", "BTFlashView", "Boot Flash");

    // The EEP and boot grids carry their file commands in their own popup menus.
    const auto popup = [&](QTableView* view, const char* menuName, const char* loadName,
                           const char* loadCaption, const char* saveName, const char* saveCaption) {
        auto* m = Named(new QMenu(view), menuName);
        m->addAction(Q(loadCaption))->setObjectName(QString::fromLatin1(loadName));
        m->addAction(Q(saveCaption))->setObjectName(QString::fromLatin1(saveName));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [m, view](const QPoint& at) { m->popup(view->viewport()->mapToGlobal(at)); });
    };
    popup(eepDataView_, "PopupMenu1", "LoadEEPDatafromFile1", "Load EEP Data from File",
          "SaveEEPDatatoFile1", "Save EEP Data to File");
    popup(btFlashView_, "PopupMenu3", "LoadBootFlashfromFile1", "Load Boot Flash from File",
          "SaveBootFlashtoFile2", "Save Boot Flash to File");
    return pages;
}

QWidget* TPicProgrammer::BuildSettingPages() {
    auto* pages = Named(new QTabWidget(this), "ViewPageCtrl");
    pages->setFixedWidth(340);
    pages->addTab(BuildChipSetPage(), QStringLiteral("Chip Setting"));
    pages->addTab(BuildOptionPage(), QStringLiteral("Programming Option"));
    pages->addTab(BuildSnPage(), Q(mainwin::kSnSettingCommand));
    return pages;
}

QWidget* TPicProgrammer::BuildChipSetPage() {
    auto* page = Named(new QWidget(this), "TabSheetChipSet");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);

    auto* chip = Named(new QGroupBox(Caption("GroupBox2"), page), "GroupBox2");
    auto* chipColumn = new QVBoxLayout(chip);
    chipColumn->setSpacing(3);
    auto* nameRow = new QHBoxLayout;
    auto* dev = Named(new QPushButton(QStringLiteral("MCU"), chip), "DevButton");
    dev->setFixedWidth(48);
    nameRow->addWidget(dev);
    nameRow->addWidget(NewLabel(chip, "Label5", Caption("Label5")));
    nameRow->addWidget(NewEdit(chip, "MCUNameEdit", Caption("MCUNameEdit"), true), 1);
    chipColumn->addLayout(nameRow);
    auto* sizes = new QGridLayout;
    sizes->addWidget(NewLabel(chip, "lbFlashSize", QStringLiteral("Flash Memory:")), 0, 0);
    sizes->addWidget(NewLabel(chip, "LabelCID", QStringLiteral("Chip ID:0x000")), 0, 1);
    sizes->addWidget(NewLabel(chip, "lbEEPSize", QStringLiteral("Data EEP:")), 1, 0);
    controls_.SetVisible("LabelCID", false);
    chipColumn->addLayout(sizes);

    // The configuration boxes: one panel per layout, shown by family.
    const auto boxPanel = [&](const char* panel,
                              const std::vector<std::pair<const char*, const char*>>& pairs,
                              const std::vector<QString>& captions, int columns) {
        auto* p = Named(new QWidget(chip), panel);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(2);
        for (size_t i = 0; i < pairs.size(); ++i) {
            const int r = static_cast<int>(i) / columns;
            const int c = (static_cast<int>(i) % columns) * 2;
            g->addWidget(NewLabel(p, pairs[i].first, captions[i]), r, c);
            g->addWidget(NewEdit(p, pairs[i].second, QStringLiteral("0x3FFF"), true), r, c + 1);
        }
        chipColumn->addWidget(p);
        return p;
    };
    boxPanel("PanelPIC1xx",
             {{"LabelCfg1", "EditCfg1"},
              {"LabelCfg2", "EditCfg2"},
              {"LabelCfg3", "EditCfg3"},
              {"LabelCfg4", "EditCfg4"}},
             {Q("Configuration 1:"), Q("Configuration 2:"), Q("Configuration 3:"),
              Q("Configuration 4:")},
             1);
    boxPanel(
        "PanelPIC2xx",
        {{"Label2xCFG1", "P2xEditCFG1"},
         {"Label2xCFG2", "P2xEditCFG2"},
         {"Label2xCFG3", "P2xEditCFG3"},
         {"Label2xCFG4", "P2xEditCFG4"},
         {"Label2xCFG5", "P2xEditCFG5"},
         {"Label2xCFG6", "P2xEditCFG6"},
         {"Label2xCFG7", "P2xEditCFG7"},
         {"Label2xCFG8", "P2xEditCFG8"}},
        {Q("CFG1"), Q("CFG2"), Q("CFG3"), Q("CFG4"), Q("CFG5"), Q("CFG6"), Q("CFG7"), Q("CFG8")},
        2);
    boxPanel("PanelCFGx",
             {{"LabelC9", "P2xEditCFG9"},
              {"LabelC10", "P2xEditCFGA"},
              {"LabelC11", "P2xEditCFGB"},
              {"LabelC12", "P2xEditCFGC"}},
             {Q("CFG9"), Q("CFG10"), Q("CFG11"), Q("CFG12")}, 2);
    boxPanel("PanelCFG4",
             {{"Label7", "P2xEditCFGD"},
              {"Label8", "P2xEditCFGE"},
              {"LabelC15", "P2xEditCFGF"},
              {"LabelC16", "P2xEditCFGG"}},
             {Q("CFG13"), Q("CFG14"), Q("CFG15"), Q("CFG16")}, 2);
    boxPanel("PanelPIC32xx",
             {{"LabelP32Cfg0", "P32xEditCfg0"},
              {"LabelP32Cfg1", "P32xEditCfg1"},
              {"LabelP32Cfg2", "P32xEditCfg2"},
              {"LabelP32Cfg3", "P32xEditCfg3"}},
             {Q("Configuration 0:"), Q("Configuration 1:"), Q("Configuration 2:"),
              Q("Configuration 3:")},
             1);
    auto* uid = boxPanel("PanelUID",
                         {{"LabelUID1", "EditUID1"},
                          {"LabelUID2", "EditUID2"},
                          {"LabelUID3", "EditUID3"},
                          {"LabelUID4", "EditUID4"}},
                         {Q("UID1:"), Q("UID2:"), Q("UID3:"), Q("UID4:")}, 2);
    for (const char* e : {"EditUID1", "EditUID2", "EditUID3", "EditUID4"}) {
        auto* edit = uid->findChild<QLineEdit*>(QString::fromLatin1(e));
        edit->setReadOnly(false);
        edit->setText(QStringLiteral("0xFF"));
    }
    for (const char* p : {"PanelPIC2xx", "PanelCFGx", "PanelCFG4", "PanelPIC32xx"})
        controls_.SetVisible(p, false);
    auto* cfg = Named(new QPushButton(QStringLiteral("Configuration Setting"), chip), "BitBtnCFG");
    chipColumn->addWidget(cfg);
    chipColumn->addStretch(1);
    column->addWidget(chip, 1);
    connect(cfg, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnCFGClick(); }); });

    auto* com = Named(new QGroupBox(Caption("GroupBoxCom"), page), "GroupBoxCom");
    auto* comGrid = new QGridLayout(com);
    // The port box shares its row with its label alone, so its texts show whole.
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(NewLabel(com, "Label9", Caption("Label9")));
    comboBoxCOM_ = Named(new QComboBox(com), "ComboBoxCOM");
    comboBoxCOM_->setEditable(true);
    comboBoxCOM_->setInsertPolicy(QComboBox::NoInsert);
    comboBoxCOM_->setEditText(Caption("ComboBoxCOM"));
    portRow->addWidget(comboBoxCOM_, 1);
    comGrid->addLayout(portRow, 0, 0, 1, 2);
    auto* find = Named(new QPushButton(Caption("BitBtnFindDev"), com), "BitBtnFindDev");
    comGrid->addWidget(find, 1, 0);
    auto* info = NewLabel(com, "InfoPanel", Q(mainwin::kNoDevicePanel));
    info->setFrameShape(QFrame::Panel);
    info->setFrameShadow(QFrame::Sunken);
    info->setAlignment(Qt::AlignCenter);
    comGrid->addWidget(info, 1, 1);
    column->addWidget(com);
    portCombo_ = std::make_unique<PortComboAdapter>(comboBoxCOM_);
    BindControl("BitBtnFindDev", [this] { BitBtnFindDevClick(*connect_); });
    return page;
}

QWidget* TPicProgrammer::BuildOptionPage() {
    auto* page = Named(new QWidget(this), "TabSheetOption");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    auto* box = Named(new QGroupBox(Caption("GroupBoxCfg"), page), "GroupBoxCfg");
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(3);
    int row = 0;
    g->addWidget(NewCheck(box, "ChkBoxBLK", Q("Not Blank Error Eixt.")), row++, 0, 1, 2);
    g->addWidget(NewCheck(box, "ChkBoxRST", Q("Release MCLR after Programmed.")), row++, 0, 1, 2);
    g->addWidget(NewCheck(box, "ChkBoxVDDS", Q("Shut VDD After Programmed."), true), row++, 0, 1,
                 2);
    g->addWidget(NewCheck(box, "ChkBoxMatch", Q("Match Chip ID")), row++, 0, 1, 2);
    g->addWidget(NewCheck(box, "ChkBoxRstERS", Q("Reset Chip After Erased")), row++, 0, 1, 2);
    controls_.SetVisible("ChkBoxRstERS", false);
    g->addWidget(NewCheck(box, "EnWrtEep", Caption("EnWrtEep")), row++, 0, 1, 2);
    g->addWidget(NewCheck(box, "CheckBoxSpd", Q("Lower Speed ICSPCK.")), row++, 0, 1, 2);
    g->addWidget(NewCheck(box, "ChkBoxVolPrg", Caption("ChkBoxVolPrg")), row++, 0, 1, 2);
    controls_.SetVisible("ChkBoxVolPrg", false);
    g->addWidget(NewCheck(box, "ChkBoxVPPS", Caption("ChkBoxVPPS")), row++, 0, 1, 2);
    g->addWidget(NewCheck(box, "ChkBoxUsePE", Q("Use Program Executive")), row++, 0, 1, 2);
    controls_.SetVisible("ChkBoxUsePE", false);
    g->addWidget(
        NewRadioGroup(box, "RadioGpVolt", Caption("RadioGpVolt"), {Q("3.3V"), Q("5.0V")}, 0, 2),
        row, 0);
    auto* pif = NewRadioGroup(box, "RadioGrpPIF", Caption("RadioGrpPIF"),
                              {Q("4Wire JATG"), Q("2Wire ICSP")}, 1, 2);
    g->addWidget(pif, row++, 1);
    controls_.SetVisible("RadioGrpPIF", false);
    controls_.SetEnabled("RadioGrpPIF", false);
    g->addWidget(NewCheck(box, "ChkBoxAuto", Caption("ChkBoxAuto")), row++, 0, 1, 2);
    g->addWidget(NewLabel(box, "LabelTimIn", Caption("LabelTimIn")), row, 0);
    g->addWidget(NewSpin(box, "SpinEditIn", 300, 1500, 510), row++, 1);
    g->addWidget(NewLabel(box, "LabelTimOut", Caption("LabelTimOut")), row, 0);
    g->addWidget(NewSpin(box, "SpinEditOut", 300, 2000, 510), row++, 1);
    controls_.SetEnabled("SpinEditIn", false);
    controls_.SetEnabled("SpinEditOut", false);
    g->addWidget(NewLabel(box, "Label1", Caption("Label1")), row, 0);
    g->addWidget(NewSpin(box, "SpinEditPow", 10, 2500, 100), row++, 1);
    g->addWidget(NewLabel(box, "Label2", Caption("Label2")), row, 0);
    g->addWidget(NewSpin(box, "SpinEditSHTM", 500, 6000, 2000), row++, 1);
    g->addWidget(NewCheck(box, "CheckBoxCtrl", Caption("CheckBoxCtrl")), row, 0);
    g->addWidget(NewSpin(box, "SpinEditNum", 0, 999999999, 0), row++, 1);
    controls_.SetEnabled("SpinEditNum", false);
    column->addWidget(box);
    column->addStretch(1);
    return page;
}

QWidget* TPicProgrammer::BuildSnPage() {
    auto* page = Named(new QWidget(this), "TabSheetSNQ");
    auto* g = new QGridLayout(page);
    g->setContentsMargins(8, 8, 8, 8);
    const QString snHint = Q("序列号只存储于Flash区域！");
    int row = 0;
    auto* sn = NewCheck(page, "CheckBoxSN", Caption("CheckBoxSN"));
    sn->setToolTip(snHint);
    g->addWidget(sn, row++, 0, 1, 2);
    g->addWidget(NewLabel(page, "LabelSNC", Caption("LabelSNC")), row, 0);
    g->addWidget(NewEdit(page, "SNEdit", Q("0x00000000"), false), row++, 1);
    g->addWidget(NewLabel(page, "LabelSnGain", Caption("LabelSnGain")), row, 0);
    g->addWidget(NewEdit(page, "GainEdit", Q("0x01"), false), row++, 1);
    g->addWidget(NewLabel(page, "LabelSNAddr", Caption("LabelSNAddr")), row, 0);
    g->addWidget(NewEdit(page, "AddrEdit", Q("0x0000FFF0"), false), row++, 1);
    g->addWidget(NewCheck(page, "ChkBoxSNDP", Caption("ChkBoxSNDP")), row++, 0, 1, 2);
    auto* endian = NewCheck(page, "ChkBoxEndian", Caption("ChkBoxEndian"));
    endian->setToolTip(snHint);
    g->addWidget(endian, row++, 0, 1, 2);
    g->addWidget(NewCheck(page, "ChkBoxSNEP", Q("SN In EEP")), row++, 0, 1, 2);
    g->addWidget(Named(new QPushButton(Caption("BtnSetFixSn"), page), "BtnSetFixSn"), row++, 0, 1,
                 2);
    g->setRowStretch(row, 1);
    for (const char* c : {"SNEdit", "GainEdit", "AddrEdit", "ChkBoxSNDP", "ChkBoxSNEP"})
        controls_.SetEnabled(c, false);
    return page;
}

void TPicProgrammer::BuildStatusBar() {
    statusBarX_ = Named(new QStatusBar(this), "StatusBarX");
    statusBarX_->setSizeGripEnabled(false);
    const int widths[] = {200, 200, 0};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "StatusBarXPanel" + std::to_string(i);
        auto* l = NewLabel(statusBarX_, name.c_str(), i < 2 ? Caption("StatusBarX", i) : QString());
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (widths[i]) l->setFixedWidth(widths[i]);
        statusBarX_->addWidget(l, widths[i] ? 0 : 1);
        statusPanels_[static_cast<size_t>(i)] = l;
    }
    setStatusBar(statusBarX_);
}

void TPicProgrammer::SetStatusPanel(int index, const std::string& text) {
    if (index >= 0 && index < 3) controls_.SetText("StatusBarXPanel" + std::to_string(index), text);
}

std::string TPicProgrammer::StatusPanel(int index) const {
    if (index < 0 || index >= 3) return {};
    return statusPanels_[static_cast<size_t>(index)]->text().toStdString();
}

void TPicProgrammer::SetEditionCaptions() {
    for (const auto& c : kEditionCaptions) {
        const char* text = EditionText(c.text, s_.AppEdition);
        if (c.panel >= 0)
            SetStatusPanel(c.panel, text);
        else
            controls_.SetText(c.name, text);
    }
}

void TPicProgrammer::SetGridHeaders() {
    const std::array<const HexGrid*, 3> grids{&viewCtl_.HexViewer, &viewCtl_.EEPDataView,
                                              &viewCtl_.BTFlashView};
    for (size_t i = 0; i < grids.size(); ++i) {
        QStringList header;
        for (int c = 0; c < HexGrid::kColumns; ++c)
            header << QString::fromStdString(grids[i]->Cell(0, c));
        gridModels_[i]->SetHeader(header);
        // Their widths need the grid's font, loaded when the grid is first shown.
        gridViews_[i]->installEventFilter(this);
    }
}

void TPicProgrammer::AttachGrid(size_t i) {
    if (!gridViews_[i]->model()) gridViews_[i]->setModel(gridModels_[i]);
}

void TPicProgrammer::SizeGridColumns(QTableView* view) {
    view->setColumnWidth(0, 73);
    view->setColumnWidth(17, 130);
    // A byte column is as wide as its header ("  0" to "  f") and its bytes need.
    QHeaderView* top = view->horizontalHeader();
    const int bytes = view->fontMetrics().horizontalAdvance(QStringLiteral("FF")) + 8;
    for (int c = 1; c <= 16; ++c)
        view->setColumnWidth(c, std::max({22, bytes, top->sectionSizeHint(c)}));
}

bool TPicProgrammer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        for (size_t i = 0; i < gridViews_.size(); ++i)
            if (watched == gridViews_[i]) {
                gridViews_[i]->removeEventFilter(this);
                AttachGrid(i);
                SizeGridColumns(gridViews_[i]);
            }
    return QMainWindow::eventFilter(watched, event);
}

void TPicProgrammer::LayoutGauges(int portCount) {
    const int shown = portCount <= 1 ? 1 : portCount == 2 ? 2 : 4;
    for (int n = 1; n <= kDeviceCount; ++n)
        gauges_[static_cast<size_t>(n - 1)]->setVisible(n <= shown);
    // The memo's height follows at once, not at the next layout pass.
    infoMemo_->parentWidget()->layout()->activate();
}

void TPicProgrammer::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        Publish();
        svc_.msg->MessageDlg(e.what(), MsgType::Error, MsgButtons::Ok);
    }
    Publish();
}

}  // namespace kalmen
