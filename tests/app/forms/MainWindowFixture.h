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
#include "platform/Format.h"
#include "platform/WireComm.h"
#include "platform/qt/Gauge.h"
#include "unitsim/SimUnit.h"

namespace kalmen::test {

namespace fs = std::filesystem;

// No FTDI ports on this machine: the port list comes from the program folder's file.
class NoPorts final : public IPortScanner {
  public:
    std::vector<std::string> FtdiPorts() override { return {}; }
    bool TestOpen(const std::string&) override { return false; }
};

// The serial port of one device: a line in memory to the unit the port's name is wired to; a
// name wired to nothing cannot be opened.
class SimPort final : public TComm {
  public:
    explicit SimPort(const std::map<std::string, unitsim::SimUnit*>& wiring) : wiring_(wiring) {
        wire_.OnReceiveData = [this](const uint8_t* d, size_t n) {
            if (OnReceiveData) OnReceiveData(d, n);
        };
        wire_.OnReceiveError = [this](uint32_t m) {
            if (OnReceiveError) OnReceiveError(m);
        };
        wire_.OnRequestHangup = [this] {
            if (OnRequestHangup) OnRequestHangup();
        };
    }
    void OpenPort() override {
        if (wire_.PortHandle() != 0) return;
        const auto it = wiring_.find(CommName);
        wire_.SetDevice(it == wiring_.end() ? nullptr : it->second);
        wire_.CommName = CommName;
        wire_.OpenPort();
    }
    void ClosePort() override { wire_.ClosePort(); }
    bool WritePortData(const uint8_t* data, size_t len) override {
        written_.emplace_back(data, data + len);
        return wire_.WritePortData(data, len);
    }
    intptr_t PortHandle() const override { return wire_.PortHandle(); }

    WireComm& Wire() { return wire_; }
    // Every packet frame the host wrote, in order.
    const std::vector<std::vector<uint8_t>>& Written() const { return written_; }

  private:
    const std::map<std::string, unitsim::SimUnit*>& wiring_;
    WireComm wire_;
    std::vector<std::vector<uint8_t>> written_;
};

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

    // Units named unit1.. unitN, listed in the port-list file in that order (plus `extra` names
    // that are listed but wired to nothing).
    void MakeUnits(int count, std::vector<std::string> extra = {}) {
        std::ofstream ini(dir / "ConfigKlg.ini");
        ini << "; ports\n[Connection]\nTOTDEV=" << count << "\n";
        for (int k = 1; k <= count; ++k) {
            const std::string name = "/sim/unit" + std::to_string(k);
            units.push_back(std::make_unique<unitsim::SimUnit>());
            wiring[name] = units.back().get();
            ini << "DEV" << k << "=" << name << "\n";
        }
        int k = count;
        for (const auto& e : extra)
            ini << "DEV" << ++k << "=" << e << "\n";
    }

    // Builds the program block and shows the main window (its start-up runs), then lets the
    // identity replies come in.
    void Start(Edition edition = Edition::English, std::vector<std::string> args = {}) {
        MainServices svc;
        svc.msg = &msg;
        svc.files = &files;
        svc.clock = &clock;
        svc.rnd = &rnd;
        svc.scanner = &scanner;
        svc.makeComm = [this](int n) {
            auto p = std::make_unique<SimPort>(wiring);
            ports[static_cast<size_t>(n - 1)] = p.get();
            return p;
        };
        svc.programFile = (dir / "Kalmen200PIC").string();
        svc.args = std::move(args);
        program = std::make_unique<TProgramBlock>(edition, std::move(svc));
        // Time moves only when a test calls the timer handlers.
        Main().Timer1()->stop();
        Main().show();
        Pump();
    }

    // Delivers everything waiting on every line, the units' own later output included (their
    // time moves on to it), until all are quiet.
    void Pump() {
        for (int round = 0; round < 100000; ++round) {
            size_t moved = 0;
            for (SimPort* p : ports)
                if (p) moved += p->Wire().Pump();
            if (moved != 0) continue;
            bool idle = true;
            for (SimPort* p : ports)
                if (p && !p->Wire().Idle() && p->PortHandle() != 0) idle = false;
            if (!idle) continue;
            bool later = false;
            for (auto& u : units) {
                const auto next = u->NextEventUs();
                if (!next) continue;
                later = true;
                u->Advance(
                    static_cast<uint32_t>((*next - std::min(*next, u->NowUs()) + 999) / 1000) + 1);
            }
            if (!later) return;
        }
    }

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
        const fs::path path = dir / name;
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
    NoPorts scanner;
    ScriptedMessageBox msg;
    ScriptedFileDialog files;
    std::vector<std::unique_ptr<unitsim::SimUnit>> units;
    std::map<std::string, unitsim::SimUnit*> wiring;
    std::array<SimPort*, kDeviceCount> ports{};
    std::unique_ptr<TProgramBlock> program;
};

}  // namespace kalmen::test
