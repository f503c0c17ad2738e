// The log-settings dialog.
#include "app/forms/ConfigLogForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppFileIO.h"
#include "platform/qt/QtText.h"

namespace kalmen {

namespace {

QGroupBox* RadioGroup(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                      QButtonGroup* buttons) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(group);
    int id = 0;
    for (const char* item : items) {
        auto* button = new QRadioButton(Q(item), group);
        buttons->addButton(button, id++);
        layout->addWidget(button);
    }
    buttons->button(0)->setChecked(true);
    return group;
}

}  // namespace

TLogCfgForm::TLogCfgForm(IMessageBox& box, IFileDialog& files, QWidget* parent)
    : QDialog(parent),
      box_(box),
      files_(files),
      checkBoxLog_(new QCheckBox(Q("生成Logog文件"), this)),
      creatButtons_(new QButtonGroup(this)),
      modButtons_(new QButtonGroup(this)),
      label1_(new QLabel(Q("指定Log文件名：       "), this)),
      editLogName_(new QLineEdit(QStringLiteral("DIVo_2016xx.log"), this)),
      speedButtonOP_(new QPushButton(Q("浏览"), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("LogCfgForm"));
    setWindowTitle(QStringLiteral("Config Log File."));

    checkBoxLog_->setObjectName(QStringLiteral("CheckBoxLog"));
    checkBoxLog_->setChecked(true);
    radioGrpCreat_ = RadioGroup(this, "RadioGrpCreat", {"系统自动生成Logo文件", "客户指定Log文件"},
                                creatButtons_);
    radioGrpMod_ = RadioGroup(this, "RadioGrpMod",
                              {"生成新的文件", "覆盖原文件", "追加到原文件尾部"}, modButtons_);
    radioGrpMod_->setEnabled(false);
    label1_->setObjectName(QStringLiteral("Label1"));
    editLogName_->setObjectName(QStringLiteral("EditLogName"));
    editLogName_->setEnabled(false);
    speedButtonOP_->setObjectName(QStringLiteral("SpeedButtonOP"));
    speedButtonOP_->setEnabled(false);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);

    connect(checkBoxLog_, &QCheckBox::clicked, this, [this] { CheckBoxLogClick(); });
    connect(creatButtons_, &QButtonGroup::idClicked, this, [this] { RadioGrpCreatClick(); });
    connect(speedButtonOP_, &QPushButton::clicked, this, [this] { SpeedButtonOPClick(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OKClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(checkBoxLog_);
    auto* groups = new QHBoxLayout;
    groups->addWidget(radioGrpCreat_);
    groups->addWidget(radioGrpMod_);
    layout->addLayout(groups);
    layout->addWidget(label1_);
    auto* name = new QHBoxLayout;
    name->addWidget(editLogName_);
    name->addWidget(speedButtonOP_);
    layout->addLayout(name);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
}

bool TLogCfgForm::LogEnabled() const {
    return checkBoxLog_->isChecked();
}

bool TLogCfgForm::LogAutoName() const {
    return creatButtons_->checkedId() == 0;
}

int TLogCfgForm::LogWriteMode() const {
    return modButtons_->checkedId();
}

std::string TLogCfgForm::GetLogName() const {
    return editLogName_->text().toStdString();
}

LogSettings TLogCfgForm::Settings() const {
    LogSettings cfg;
    cfg.enabled = LogEnabled();
    cfg.autoName = LogAutoName();
    cfg.mode = static_cast<kalmen::LogWriteMode>(LogWriteMode());
    cfg.fileName = GetLogName();
    return cfg;
}

void TLogCfgForm::CheckBoxLogClick() {
    const bool on = checkBoxLog_->isChecked();
    radioGrpCreat_->setEnabled(on);
    radioGrpMod_->setEnabled(on);
    speedButtonOP_->setEnabled(on);
    editLogName_->setEnabled(on);
}

void TLogCfgForm::RadioGrpCreatClick() {
    const bool own = creatButtons_->checkedId() == 1;
    radioGrpMod_->setEnabled(own);
    speedButtonOP_->setEnabled(own);
    editLogName_->setEnabled(own);
    modButtons_->button(0)->setChecked(true);
    if (!own) editLogName_->clear();
}

void TLogCfgForm::SpeedButtonOPClick() {
    auto name = files_.OpenFile("", DialogFilter("All Log Files(*.Log,*.Txt)|*.log;*.Txt"));
    if (!name || name->empty()) return;
    // A name typed without extension gets the dialog's default one.
    const size_t base = name->find_last_of('/');
    if (name->find('.', base == std::string::npos ? 0 : base + 1) == std::string::npos)
        *name += ".log";
    editLogName_->setText(QString::fromStdString(*name));
}

bool TLogCfgForm::CheckName() {
    // With logging off nothing is written, and the name field cannot even be reached.
    if (!checkBoxLog_->isChecked() || creatButtons_->checkedId() != 1 ||
        !editLogName_->text().isEmpty())
        return true;
    box_.ShowMessage("请输入有效的Log文件名称！");
    editLogName_->setFocus();
    return false;
}

void TLogCfgForm::OKClick() {
    if (CheckName()) accept();
}

// Every way of closing goes through here (OK, Escape, the close box), so an empty name for the
// operator's own file never leaves the dialog: at exit it could not be written, and the main
// window would refuse to close on each try.
void TLogCfgForm::done(int result) {
    if (CheckName()) QDialog::done(result);
}

}  // namespace kalmen
