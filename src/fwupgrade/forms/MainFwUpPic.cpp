// The upgrade utility's main window.
#include "fwupgrade/forms/MainFwUpPic.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "fwupgrade/forms/ProgFwUpPic.h"
#include "fwupgrade/forms/QtTimer.h"
#include "platform/qt/QtText.h"

namespace kalmen::fwup {

namespace {
QToolButton* SpeedButton(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(Q(text));
    b->setToolTip(Q(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(96, 36);
    return b;
}
}  // namespace

TFirmWareUG::TFirmWareUG(FwUgState& s, IMessageBox& box, QWidget* parent)
    : QMainWindow(parent),
      InfoMemo(new QPlainTextEdit),
      DevLabel(new QLabel),
      ComboBoxCOM(new QComboBox),
      BitBtnFind(new QPushButton(Q("查找设备/Connect"))),
      BitBtnFresh(new QPushButton(Q("刷新列表/Fresh"))),
      logic_(s, *this, box, std::make_unique<QtTimer>(this, "Timer1")) {
    setObjectName("FirmWareUG");
    setWindowTitle(Q("Kalmen200PIC Firmware Upgrade"));
    auto* central = new QWidget(this);
    setCentralWidget(central);

    SpdBtnDownLoad =
        SpeedButton(central, "SpdBtnDownLoad", "更新/Upgrade", "下载目标程序到编程器的FLASH中");
    SpdBtnVerify = SpeedButton(central, "SpdBtnVerify", "校验/Verify", "目标MCU编程结果校验");
    SpdBtnExit = SpeedButton(central, "SpdBtnExit", "退出/Exit", "Exit Application");
    SpdBtnDownLoad->setEnabled(false);
    SpdBtnVerify->setEnabled(false);

    DevLabel->setObjectName("DevLabel");
    DevLabel->setText(Q("设备......"));
    DevLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DevLabel->setAlignment(Qt::AlignCenter);
    DevLabel->setMinimumHeight(28);

    ComboBoxCOM->setObjectName("ComboBoxCOM");
    ComboBoxCOM->setEditable(true);
    ComboBoxCOM->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxCOM->setEditText(Q("请选择通讯口......"));
    ComboBoxCOM->setMinimumWidth(180);
    BitBtnFind->setObjectName("BitBtnFind");
    BitBtnFresh->setObjectName("BitBtnFresh");

    auto* group = new QGroupBox(Q("选择通讯设备"));
    auto* groupRow = new QHBoxLayout(group);
    groupRow->addWidget(new QLabel(Q("选择通讯设备：")));
    groupRow->addWidget(ComboBoxCOM, 1);
    groupRow->addWidget(BitBtnFind);
    groupRow->addWidget(BitBtnFresh);

    InfoMemo->setObjectName("InfoMemo");
    InfoMemo->setReadOnly(true);
    InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InfoMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* memoMenu = new QMenu(InfoMemo);
    memoMenu->setObjectName("PopupMenuMemo");
    QAction* clearInfo = memoMenu->addAction(Q("Clear Info"));
    clearInfo->setObjectName("ClearInfo");
    connect(clearInfo, &QAction::triggered, InfoMemo, &QPlainTextEdit::clear);
    connect(InfoMemo, &QWidget::customContextMenuRequested, memoMenu,
            [this, memoMenu](const QPoint& p) { memoMenu->popup(InfoMemo->mapToGlobal(p)); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpdBtnDownLoad);
    buttons->addWidget(SpdBtnVerify);
    buttons->addStretch();
    buttons->addWidget(SpdBtnExit);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(buttons);
    layout->addWidget(DevLabel);
    layout->addWidget(group);
    layout->addWidget(InfoMemo, 1);
    resize(560, 420);

    QMenu* file = menuBar()->addMenu(Q("&File"));
    file->setObjectName("MenuFile");
    QAction* exitItem = file->addAction(Q("E&xit"));
    exitItem->setObjectName("MenuExit");
    MenuExecute = menuBar()->addMenu(Q("&Execute"));
    MenuExecute->setObjectName("MenuExecute");
    MenuExecute->setEnabled(false);
    QAction* upgradeItem = MenuExecute->addAction(Q("&Upgrade"));
    upgradeItem->setObjectName("MenuUpgrade");
    QAction* verifyItem = MenuExecute->addAction(Q("&Verification"));
    verifyItem->setObjectName("MenuVerification");
    QMenu* help = menuBar()->addMenu(Q("&Help"));
    help->setObjectName("MenuHelp");
    QAction* aboutItem = help->addAction(Q("About"));
    aboutItem->setObjectName("MenuAbout");

    connect(SpdBtnDownLoad, &QToolButton::clicked, this, [this] { logic_.Upgrade(); });
    connect(upgradeItem, &QAction::triggered, this, [this] { logic_.Upgrade(); });
    connect(SpdBtnVerify, &QToolButton::clicked, this, [this] { logic_.Verify(); });
    connect(verifyItem, &QAction::triggered, this, [this] { logic_.Verify(); });
    connect(SpdBtnExit, &QToolButton::clicked, this, &QWidget::close);
    connect(exitItem, &QAction::triggered, this, &QWidget::close);
    connect(aboutItem, &QAction::triggered, this, [this] {
        if (about_) about_->exec();
    });
    connect(BitBtnFind, &QPushButton::clicked, this, [this] { BitBtnFindClick(); });
    connect(BitBtnFresh, &QPushButton::clicked, this, [this] { logic_.Fresh(); });
    connect(ComboBoxCOM, &QComboBox::activated, this,
            [this](int i) { logic_.SelectDevice(ComboBoxCOM->itemText(i).toStdString()); });
}

void TFirmWareUG::SetForms(QDialog* about, TProgressForm* progress) {
    about_ = about;
    progress_ = progress;
}

void TFirmWareUG::BitBtnFindClick() {
    const int i = ComboBoxCOM->currentIndex();
    const bool itemShown = i >= 0 && ComboBoxCOM->currentText() == ComboBoxCOM->itemText(i);
    logic_.Connect(
        (itemShown ? ComboBoxCOM->itemText(i) : ComboBoxCOM->currentText()).toStdString());
}

void TFirmWareUG::SetCaption(const std::string& text) {
    setWindowTitle(Q(text));
}

void TFirmWareUG::AddMemoLine(const std::string& text) {
    InfoMemo->appendPlainText(Q(text));
}

void TFirmWareUG::SetDevLabel(const std::string& text) {
    DevLabel->setText(Q(text));
}

void TFirmWareUG::SetOperationsEnabled(bool enabled) {
    SpdBtnDownLoad->setEnabled(enabled);
    SpdBtnVerify->setEnabled(enabled);
}

void TFirmWareUG::SetDeviceList(const DeviceList& list) {
    ComboBoxCOM->clear();
    for (const auto& item : list.items)
        ComboBoxCOM->addItem(Q(item));
    if (!list.items.empty()) ComboBoxCOM->setCurrentIndex(0);
    ComboBoxCOM->setEditText(Q(list.text));
}

void TFirmWareUG::RunProgress() {
    if (progress_) progress_->exec();
}

void TFirmWareUG::Beep() {
    QApplication::beep();
}

void TFirmWareUG::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        logic_.FormShow();
    }
}

void TFirmWareUG::closeEvent(QCloseEvent* e) {
    logic_.FormClose();
    QMainWindow::closeEvent(e);
}

}  // namespace kalmen::fwup
