// The log-settings dialog offscreen: defaults, handlers, the file browser, and closing only with
// a usable name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/forms/ConfigLogForm.h"
#include "kit/DialogTestApp.h"

namespace kalmen {
namespace {

class ConfigLogFormTest : public ::testing::Test {
  protected:
    template <typename T>
    T* Find(const char* name) {
        T* w = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QRadioButton* Item(const char* group, int i) {
        return Find<QGroupBox>(group)->findChildren<QRadioButton*>().at(i);
    }
    int Exec(std::function<void()> whileOpen) {
        QTimer::singleShot(0, &form, std::move(whileOpen));
        return form.exec();
    }
    void ChooseOwnFile() { Item("RadioGrpCreat", 1)->click(); }

    ScriptedMessageBox box;
    ScriptedFileDialog files;
    TLogCfgForm form{box, files};
};

TEST_F(ConfigLogFormTest, Defaults) {
    EXPECT_EQ(form.windowTitle(), "Config Log File.");
    EXPECT_TRUE(Find<QCheckBox>("CheckBoxLog")->isChecked());
    EXPECT_EQ(Find<QCheckBox>("CheckBoxLog")->text(), QString::fromUtf8("生成Logog文件"));
    EXPECT_EQ(Item("RadioGrpCreat", 1)->text(), QString::fromUtf8("客户指定Log文件"));
    EXPECT_EQ(Item("RadioGrpMod", 2)->text(), QString::fromUtf8("追加到原文件尾部"));
    EXPECT_FALSE(Find<QGroupBox>("RadioGrpMod")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("EditLogName")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("SpeedButtonOP")->isEnabled());
    EXPECT_EQ(Find<QPushButton>("SpeedButtonOP")->text(), QString::fromUtf8("浏览"));
    EXPECT_EQ(Find<QPushButton>("OK")->text(), "OK");
    EXPECT_TRUE(form.LogEnabled());
    EXPECT_TRUE(form.LogAutoName());
    EXPECT_EQ(form.LogWriteMode(), 0);
    EXPECT_EQ(form.GetLogName(), "DIVo_2016xx.log");
}

TEST_F(ConfigLogFormTest, OwnFileChoiceEnablesItsControlsAutomaticEmptiesTheName) {
    Item("RadioGrpMod", 2)->setChecked(true);
    ChooseOwnFile();
    EXPECT_TRUE(Find<QGroupBox>("RadioGrpMod")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("EditLogName")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("SpeedButtonOP")->isEnabled());
    EXPECT_EQ(form.LogWriteMode(), 0);
    EXPECT_FALSE(form.LogAutoName());
    EXPECT_EQ(form.GetLogName(), "DIVo_2016xx.log");

    Item("RadioGrpMod", 2)->click();
    EXPECT_EQ(form.LogWriteMode(), 2);
    const LogSettings cfg = form.Settings();
    EXPECT_TRUE(cfg.enabled);
    EXPECT_FALSE(cfg.autoName);
    EXPECT_EQ(cfg.mode, LogWriteMode::Append);
    EXPECT_EQ(cfg.fileName, "DIVo_2016xx.log");

    Item("RadioGrpCreat", 0)->click();
    EXPECT_FALSE(Find<QGroupBox>("RadioGrpMod")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("EditLogName")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("SpeedButtonOP")->isEnabled());
    EXPECT_EQ(form.LogWriteMode(), 0);
    EXPECT_EQ(form.GetLogName(), "");
}

TEST_F(ConfigLogFormTest, LogCheckBoxSwitchesTheOtherControls) {
    auto* log = Find<QCheckBox>("CheckBoxLog");
    log->click();
    EXPECT_FALSE(form.LogEnabled());
    for (const char* n : {"RadioGrpCreat", "RadioGrpMod", "SpeedButtonOP", "EditLogName"})
        EXPECT_FALSE(form.findChild<QWidget*>(n)->isEnabled()) << n;
    log->click();
    for (const char* n : {"RadioGrpCreat", "RadioGrpMod", "SpeedButtonOP", "EditLogName"})
        EXPECT_TRUE(form.findChild<QWidget*>(n)->isEnabled()) << n;
}

TEST_F(ConfigLogFormTest, BrowseTakesTheChosenFile) {
    ChooseOwnFile();
    files.answers = {std::string("/var/log/line3.txt"), std::nullopt, std::string("/tmp/v1.2/run")};
    Find<QPushButton>("SpeedButtonOP")->click();
    EXPECT_EQ(form.GetLogName(), "/var/log/line3.txt");
    Find<QPushButton>("SpeedButtonOP")->click();  // cancelled
    EXPECT_EQ(form.GetLogName(), "/var/log/line3.txt");
    Find<QPushButton>("SpeedButtonOP")->click();  // typed without extension
    EXPECT_EQ(form.GetLogName(), "/tmp/v1.2/run.log");
}

TEST_F(ConfigLogFormTest, OwnFileWithoutANameCannotBeClosedAnyWay) {
    ChooseOwnFile();
    Item("RadioGrpCreat", 0)->click();  // empties the name
    ChooseOwnFile();
    ASSERT_EQ(form.GetLogName(), "");

    bool afterOk = false, afterEscape = false, afterClose = false;
    const int result = Exec([&] {
        Find<QPushButton>("OK")->click();
        afterOk = form.isVisible();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &esc);
        afterEscape = form.isVisible();
        form.close();
        afterClose = form.isVisible();
        Find<QLineEdit>("EditLogName")->setText("mine.log");
        Find<QPushButton>("OK")->click();
    });
    EXPECT_TRUE(afterOk);
    EXPECT_TRUE(afterEscape);
    EXPECT_TRUE(afterClose);
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(box.shown.size(), 3u);
    for (const auto& b : box.shown)
        EXPECT_EQ(b.text, "请输入有效的Log文件名称！");
    EXPECT_EQ(form.GetLogName(), "mine.log");
}

TEST_F(ConfigLogFormTest, OtherwiseAnyCloseKeepsTheControls) {
    ChooseOwnFile();
    Item("RadioGrpMod", 1)->click();
    const int result = Exec([&] { form.close(); });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(form.LogWriteMode(), 1);
    EXPECT_FALSE(form.LogAutoName());
    EXPECT_TRUE(box.shown.empty());

    // With logging off no name is needed, nor with the automatic name.
    Find<QLineEdit>("EditLogName")->clear();
    Find<QCheckBox>("CheckBoxLog")->click();
    EXPECT_EQ(Exec([&] { Find<QPushButton>("OK")->click(); }), QDialog::Accepted);
    Find<QCheckBox>("CheckBoxLog")->click();
    EXPECT_TRUE(box.shown.empty());

    Item("RadioGrpCreat", 0)->click();
    EXPECT_EQ(Exec([&] { Find<QPushButton>("OK")->click(); }), QDialog::Accepted);
    EXPECT_TRUE(box.shown.empty());
}

}  // namespace
}  // namespace kalmen
