// A whole program block offscreen, its four ports wired in memory to simulated units by port
// name, with scripted boxes and file dialogs and a clock that stands still.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IntelHexText.h"
#include "app/forms/MainDIVoV2Program.h"
#include "kit/SimGang.h"
#include "platform/Format.h"
#include "platform/WireComm.h"
#include "platform/qt/Gauge.h"
#include "unitsim/SimUnit.h"

namespace kalmen::test {

namespace fs = std::filesystem;

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() : clock(MakeLocalTime(2024, 5, 17, 9, 30, 15)) {
        char tmpl[] = "/tmp/kalmen_mainwin_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~MainWindowTest() override {
        program.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Units named /sim/unit1 .. /sim/unitN, listed in the port-list file in that order (plus
    // `extra` names that are listed but wired to nothing).
    void MakeUnits(int count, const std::vector<std::string>& extra = {}) {
        gang.MakeUnits(dir, count, extra);
    }

    // Builds the program block and shows the main window (its start-up runs), then lets the
    // identity replies come in.
    void Start(Edition edition = Edition::English, std::vector<std::string> args = {}) {
        Make(edition, std::move(args));
        Main().show();
        // The search follows the window's first paint.
        for (int i = 0; i < 1000 && !Main().StartedUp(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(Main().StartedUp());
        Pump();
    }

    // Builds the program block; the main window is not shown yet.
    void Make(Edition edition = Edition::English, std::vector<std::string> args = {}) {
        MainServices svc;
        svc.msg = &msg;
        svc.files = &files;
        svc.clock = &clock;
        svc.rnd = &rnd;
        svc.scanner = &scanner;
        svc.makeComm = [this](int n) { return gang.MakePort(n); };
        svc.programFile = (dir / "Kalmen200PIC").string();
        svc.args = std::move(args);
        program = std::make_unique<TProgramBlock>(edition, std::move(svc));
        // Time moves only when a test calls the timer handlers: the timers start and stop as the
        // window says, but their ticks reach nobody.
        for (QTimer* t : {Main().Timer1(), Main().Timer2(), Main().LogTimer()})
            t->blockSignals(true);
    }

    // Delivers everything waiting on every line until all are quiet.
    void Pump() { gang.Pump(); }

    // Runs the 10 ms timer `ticks` times, pumping the lines after each tick.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            Main().Timer1Timer();
            Pump();
        }
    }

    // Presses a button or menu item of any window by its name.
    void Click(const char* name) {
        const QString n = QString::fromLatin1(name);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QObject* o = top->objectName() == n ? top : top->findChild<QObject*>(n);
            if (auto* a = qobject_cast<QAction*>(o)) return a->trigger();
            if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->click();
        }
        ADD_FAILURE() << "no control " << name;
    }

    // Runs `whileOpen` inside the next modal loop that opens (a dialog shown with exec()).
    void WhileModal(std::function<void()> whileOpen) {
        QTimer::singleShot(0, &Main(), std::move(whileOpen));
    }

    // The chip button, choosing `part` from the catalogue.
    void ChooseChip(const std::string& part) {
        WhileModal([this, part] {
            for (QAction* a : program->ChipSelForm().findChildren<QAction*>())
                if (!a->menu() && a->text().toStdString() == part) return a->trigger();
            ADD_FAILURE() << "no catalogue part " << part;
            program->ChipSelForm().reject();
        });
        Click("DevButton");
    }

    // An Intel HEX file with data records of at most 16 bytes from each start address.
    fs::path WriteHex(const std::string& name,
                      const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& blocks) {
        fs::path path = dir / name;
        std::ofstream(path) << IntelHexText(blocks);
        return path;
    }

    TPicProgrammer& Main() { return program->MainForm(); }
    State& S() { return program->S(); }
    IFormControls& C() { return Main().Controls(); }
    std::vector<std::string> Memo() { return Main().InfoMemo().Lines(); }
    bool MemoHas(const std::string& text) {
        for (const auto& l : Memo())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    QAction* Action(const char* name) {
        return Main().findChild<QAction*>(QString::fromLatin1(name));
    }
    template <class W>
    W* Widget(const char* name) {
        return Main().findChild<W*>(QString::fromLatin1(name));
    }

    fs::path dir;
    FixedClock clock;
    SeededRandom rnd{7};
    kit::NoPorts scanner;
    ScriptedMessageBox msg;
    ScriptedFileDialog files;
    kit::SimGang gang;
    std::vector<std::unique_ptr<unitsim::SimUnit>>& units = gang.units;
    std::map<std::string, unitsim::SimUnit*>& wiring = gang.wiring;
    std::array<kit::SimPort*, kDeviceCount>& ports = gang.ports;
    std::unique_ptr<TProgramBlock> program;
};

}  // namespace kalmen::test
