// The utility's windows offscreen against a simulated unit in boot mode, reached through
// KALMEN_FTDI_SIM and a pty: identify, upgrade, verify.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "../PtyPair.h"
#include "fwupgrade/D2xx.h"
#include "fwupgrade/forms/AboutFwUpPic.h"
#include "fwupgrade/forms/MainFwUpPic.h"
#include "fwupgrade/forms/ProgFwUpPic.h"
#include "kit/DialogTestApp.h"
#include "platform/Dialogs.h"
#include "unitsim/boot/BootUnit.h"

namespace kalmen::fwup::test {
namespace {

// The boot-mode unit at the master side of a pty, served by the GUI thread's event loop.
class PtyUnit {
  public:
    PtyUnit() : notifier_(pty.master, QSocketNotifier::Read) {
        unit.Attach([this](std::span<const uint8_t> b) { pty.Write(b.data(), b.size()); });
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
            const auto bytes = pty.Drain();
            unit.Receive(bytes);
        });
    }
    PtyPair pty;
    unitsim::BootUnit unit;

  private:
    QSocketNotifier notifier_;
};

bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(FwUpWindow, UpgradesAndVerifiesASimulatedUnitThroughKalmenFtdiSim) {
    PtyUnit sim;
    ASSERT_TRUE(sim.pty.Ok());
    ASSERT_EQ(setenv("KALMEN_FTDI_SIM", ("KLMSIM01=" + sim.pty.path).c_str(), 1), 0);
    d2xx::SetBackend(nullptr);

    FwUgState s;
    ScriptedMessageBox box;
    TFirmWareUG window(s, box);
    TAboutBox about(&window);
    TProgressForm progress(s, &window);
    window.SetForms(&about, &progress);
    window.show();

    auto* upgrade = window.findChild<QToolButton*>("SpdBtnDownLoad");
    auto* verify = window.findChild<QToolButton*>("SpdBtnVerify");
    auto* devLabel = window.findChild<QLabel*>("DevLabel");
    auto* combo = window.findChild<QComboBox*>("ComboBoxCOM");
    auto* memo = window.findChild<QPlainTextEdit*>("InfoMemo");
    auto* verification = window.findChild<QAction*>("MenuVerification");
    ASSERT_TRUE(upgrade && verify && devLabel && combo && memo && verification);
    EXPECT_EQ(upgrade->text(), QString::fromUtf8("更新/Upgrade"));
    EXPECT_EQ(window.windowTitle(), "Kalmen200Pic Firmware Upgrade Wizard - New RV55");
    EXPECT_EQ(combo->currentText(), "KLMSIM01");

    ASSERT_TRUE(WaitFor([&] { return upgrade->isEnabled(); })) << devLabel->text().toStdString();
    EXPECT_TRUE(verify->isEnabled());
    EXPECT_EQ(devLabel->text(), "Kalmen200STM8 BL V3.0");

    // A run that never ends would hold the test inside the modal dialog.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "run did not end";
        progress.Sequence().StopAndClose(kResNoResult);
    });
    watchdog.start(60000);

    upgrade->click();  // returns once the modal run and its result box are over
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(sim.unit.BlocksReceived().size(), 18u);
    EXPECT_EQ(sim.unit.Program(), unitsim::ReleaseProgram());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "操作成功！");
    EXPECT_EQ(progress.windowTitle(), "Firmware Program Dialog");

    // The Verification menu item runs the same verify as the button.
    verification->trigger();
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].text, "操作成功！");
    EXPECT_EQ(sim.unit.VerifyCommands(), 1);
    EXPECT_EQ(progress.windowTitle(), "Firmware Verification Dialog");
    EXPECT_EQ(memo->toPlainText().count(QString::fromUtf8("操作成功！")), 2);
    watchdog.stop();

    window.close();
    EXPECT_EQ(s.FtHandle, nullptr);
    unsetenv("KALMEN_FTDI_SIM");
    d2xx::SetBackend(nullptr);
}

TEST(FwUpWindow, TheRunCannotBeClosedFromOutside) {
    FwUgState s;
    TProgressForm progress(s);
    progress.show();  // no link: the run waits for the unit's identity
    ASSERT_TRUE(progress.Sequence().Running());
    progress.reject();
    progress.close();
    EXPECT_TRUE(progress.isVisible());
    progress.Sequence().StopAndClose(kResNoReply);
    EXPECT_TRUE(WaitFor([&] { return !progress.isVisible(); }));
    EXPECT_EQ(s.OpResult, kResNoReply);
}

}  // namespace
}  // namespace kalmen::fwup::test
