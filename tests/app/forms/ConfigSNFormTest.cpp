// The fixed-data dialog offscreen: controls, both editions' texts, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/forms/ConfigSNForm.h"
#include "kit/DialogTestApp.h"

namespace kalmen {
namespace {

class ConfigSNFormTest : public ::testing::Test {
  protected:
    template <typename T>
    T* Find(const char* name) {
        T* w = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QList<QRadioButton*> Items() {
        return Find<QGroupBox>("RadioGrpSN")->findChildren<QRadioButton*>();
    }
    // Shows the dialog modally and runs `whileOpen` inside its loop.
    int Exec(std::function<void()> whileOpen) {
        QTimer::singleShot(0, &form, std::move(whileOpen));
        return form.exec();
    }

    State s;
    ScriptedMessageBox box;
    TConfigSNForm form{s, box};
};

TEST_F(ConfigSNFormTest, ControlsAsTheFormHoldsThem) {
    EXPECT_EQ(form.windowTitle(), "Config S/N Constant");
    EXPECT_EQ(Find<QLineEdit>("AddrEditSN")->text(), "0x0000");
    EXPECT_EQ(Find<QLineEdit>("AddrEditSN")->maxLength(), 10);
    EXPECT_EQ(Find<QLineEdit>("EditDataSN")->maxLength(), 255);
    EXPECT_EQ(Find<QLabel>("Label6")->text(),
              QString::fromUtf8("数据存储首地址(Word Address)：   "));
    EXPECT_EQ(Find<QLabel>("Label1")->text(),
              QString::fromUtf8("数据内容(16进制格式，以空格分隔）：   "));
    ASSERT_EQ(Items().size(), 2);
    EXPECT_EQ(Items()[0]->text(), QString::fromUtf8("主数据地址区"));
    EXPECT_TRUE(Items()[0]->isChecked());
    EXPECT_TRUE(Find<QPushButton>("BitBtnOK")->isDefault());
    EXPECT_EQ(Find<QPushButton>("BitBtnOK")->text(), "OK");
    EXPECT_NE(Find<QPushButton>("BitBtnCancel"), nullptr);
    EXPECT_TRUE(Find<QCheckBox>("ChkBoxSNEndin")->isHidden());
}

TEST_F(ConfigSNFormTest, ShowSetsTheEditionTextsAndResetsTheChoice) {
    const struct {
        Edition ed;
        const char* data;
        const char* addr;
        const char* scope;
        const char* endian;
        const char* main;
        const char* eep;
    } cases[] = {
        {Edition::English, "Data Content:  ", "Data Starting Address:", " Data Address Scope ",
         "Save data in big Endian", "Main Flash Area", "EEP Flash Area"},
        {Edition::Chinese, "数据内容：   ", "数据存储首地址：   ", " 数据存储地址区域  ",
         "数据保存为大端模式", "主数据地址区", "EEP数据地址区"},
    };
    for (const auto& c : cases) {
        s.AppEdition = c.ed;
        s.EepDataSize = 0;
        s.SnFormShown = 1;
        Items()[1]->setChecked(true);
        bool enabled = true;
        Exec([&] {
            enabled = Find<QGroupBox>("RadioGrpSN")->isEnabled();
            form.reject();
        });
        EXPECT_EQ(Find<QLabel>("Label1")->text(), QString::fromUtf8(c.data));
        EXPECT_EQ(Find<QLabel>("Label6")->text(), QString::fromUtf8(c.addr));
        EXPECT_EQ(Find<QGroupBox>("RadioGrpSN")->title(), QString::fromUtf8(c.scope));
        EXPECT_EQ(Find<QCheckBox>("ChkBoxSNEndin")->text(), QString::fromUtf8(c.endian));
        EXPECT_EQ(Items()[0]->text(), QString::fromUtf8(c.main));
        EXPECT_EQ(Items()[1]->text(), QString::fromUtf8(c.eep));
        EXPECT_TRUE(Items()[0]->isChecked());
        EXPECT_FALSE(enabled);  // no EEP data: flash only
        EXPECT_EQ(s.SnFormShown, 0);
    }
    s.EepDataSize = 256;
    bool enabled = false;
    Exec([&] {
        enabled = Find<QGroupBox>("RadioGrpSN")->isEnabled();
        form.reject();
    });
    EXPECT_TRUE(enabled);
}

TEST_F(ConfigSNFormTest, EmptyDataKeepsTheDialogOpen) {
    for (const Edition ed : {Edition::English, Edition::Chinese}) {
        s.AppEdition = ed;
        box.shown.clear();
        bool stillOpen = false;
        const int result = Exec([&] {
            Find<QLineEdit>("EditDataSN")->clear();
            Find<QPushButton>("BitBtnOK")->click();
            stillOpen = form.isVisible();
            form.reject();
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(result, QDialog::Rejected);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text,
                  ed == Edition::English ? "Please input valid Data!" : "请输入有效的数据!");
    }
}

TEST_F(ConfigSNFormTest, OkStoresIntoFlashOrEep) {
    s.ChipFamily = 0x84;
    s.ImageEnd = 0x7FFF;  // 32 KB of flash
    s.EepDataSize = 256;
    s.MainImage.fillAll(0xFF);
    s.EEPImage.fillAll(0xFF);
    int result = Exec([&] {
        Find<QLineEdit>("AddrEditSN")->setText("0x10");
        Find<QLineEdit>("EditDataSN")->setText("12 AB CD");
        Find<QPushButton>("BitBtnOK")->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(s.SnFormShown, 0);
    EXPECT_EQ(s.MainImage.get(0x20), 0x12);
    EXPECT_EQ(s.MainImage.get(0x22), 0xCD);
    EXPECT_EQ(form.FixedDataBuf(), (std::vector<uint8_t>{0x12, 0xAB, 0xCD}));

    result = Exec([&] {
        Items()[1]->setChecked(true);
        Find<QLineEdit>("AddrEditSN")->setText("16");
        Find<QLineEdit>("EditDataSN")->setText("5A");
        Find<QPushButton>("BitBtnOK")->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(s.SnFormShown, 1);
    EXPECT_EQ(s.EEPImage.get(16), 0x5A);
    EXPECT_EQ(s.MainImage.get(0x10), 0xFF);
}

TEST_F(ConfigSNFormTest, BadAddressShowsTheConversionErrorAndStays) {
    s.MainImage.fillAll(0xFF);
    bool stillOpen = false;
    const int result = Exec([&] {
        Find<QLineEdit>("AddrEditSN")->setText("0xZZ");
        Find<QLineEdit>("EditDataSN")->setText("11");
        Find<QPushButton>("BitBtnOK")->click();
        stillOpen = form.isVisible();
        Find<QPushButton>("BitBtnCancel")->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "'0xZZ' is not a valid integer value");
    EXPECT_EQ(box.shown[0].type, MsgType::Error);
    EXPECT_EQ(s.MainImage.get(0), 0xFF);
}

TEST_F(ConfigSNFormTest, TypedDataIsUpperCase) {
    auto* edit = Find<QLineEdit>("EditDataSN");
    edit->clear();
    for (const char* key : {"a", "b", " ", "c"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->text(), "AB C");
}

}  // namespace
}  // namespace kalmen
