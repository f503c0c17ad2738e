// The main window without its widgets: its controls in memory as the form builds them, bound to
// the view's structs as the window binds them, its memo, the channels' view of it, the
// operation commands, Find and Connect and the file commands, all on the GUI-free units the
// window binds, with simulated units on the ports.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoundControls.h"
#include "app/ConfigSN.h"
#include "app/HdlDevConnRT.h"
#include "app/HdlOpCmdRT.h"
#include "app/IntelHexText.h"
#include "app/KlxParsFilePIC.h"
#include "app/MainAppView.h"
#include "app/MainChanHost.h"
#include "kit/SimGang.h"
#include "platform/Format.h"

namespace kalmen::test {

struct OpRig {
    TempDir dir;
    State s;
    FixedClock clock{MakeLocalTime(2024, 5, 17, 9, 30, 15)};
    SeededRandom rnd{7};
    MemoryInfoMemo memo;
    ImageViewControls viewCtl;
    ChipPanelView panel;
    MemoryFormControls form = kit::MainWindowAsBuilt();
    BoundControls ui{form, viewCtl, panel};
    MainAppView view{s, ui, memo, clock, viewCtl, panel};
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    PortCombo combo;
    kit::NoPorts scanner;
    kit::SimGang gang;
    std::array<std::unique_ptr<kit::SimPort>, kDeviceCount> ports;
    MainChanHost host{s, ui, view, memo, clock, box};
    KalmenChannels chans{ChanEnv{s, host, rnd, clock}};
    OpCtx ops{s, ui, view, memo, clock, box, chans};
    ConnectCtx conn{s, combo, ui, memo, box, clock, scanner, chans};
    AppCtx app{s, view, box, files, rnd};

    // The window's first show: defaults, and every port bound to its device for the run.
    OpRig() {
        ui.Adopt();
        s.AppPath = dir.path() + "/";
        InitChipDefaults(s, rnd);
        for (int n = 1; n <= kDeviceCount; ++n) {
            ports[static_cast<size_t>(n - 1)] = gang.MakePort(n);
            kit::SimPort& port = Port(n);
            chans.Chan(n).AttachPort(&port);
            port.OnRequestHangup = [this, n] { CommRequestHangup(conn, n); };
        }
    }

    kit::SimPort& Port(int n) { return *ports.at(static_cast<size_t>(n - 1)); }
    unitsim::SimUnit& Unit(int n) { return *gang.units.at(static_cast<size_t>(n - 1)); }

    // `count` units listed in the port list; Find and Connect, and their replies.
    void Connect(int count, const std::vector<std::string>& extra = {}) {
        gang.MakeUnits(dir.path(), count, extra);
        FindAndConnect();
    }
    void FindAndConnect() {
        BitBtnFindDevClick(conn);
        Pump();
    }

    // The chip button's choice of a catalogue part.
    void Choose(const std::string& part) { kit::ChooseChip(s, part, ui); }

    // An Intel HEX file of these blocks, loaded as the Load command loads it.
    void Load(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& blocks) {
        const std::string path = dir / "a.hex";
        WriteText(path, IntelHexText(blocks));
        LoadObjectPath(app, path);
    }

    // A PIC16F877 with a few program words and EEP bytes loaded, on `units` connected units.
    void Ready(int units) {
        Connect(units);
        ASSERT_EQ(s.FoundDevCount, units);
        Choose("PIC16F877");
        Load({{0x0000, {0x8A, 0x01, 0xFF, 0x3F, 0x12, 0x34}}, {0x4200, {0x11, 0x00, 0x22, 0x00}}});
        ASSERT_EQ(s.DataLoaded, 1);
    }

    // "Enable S/N Function" ticked, with the first number and its address as typed.
    void SerialNumbers(const std::string& first, const std::string& address) {
        ui.SetChecked("CheckBoxSN", true);
        CheckBoxSNClick(ui);
        ui.SetText("SNEdit", first);
        ui.SetText("AddrEdit", address);
    }

    // The command a button or menu item of the window runs.
    void Run(std::string_view control) {
        for (const OpCommand& c : OpCommands())
            if (control == c.control) return c.run(ops);
        ADD_FAILURE() << "no command on " << control;
    }

    void Pump() { gang.Pump(); }
    // The 10 ms timer `ticks` times, the lines pumped after each.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            chans.Timer1Timer();
            Pump();
        }
    }

    std::vector<std::string> Lines() const { return memo.Lines(); }
    // Memo lines holding `text`.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : memo.Lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    // Packets of command `code` that device n's port sent.
    int Sent(int device, uint8_t code) {
        int n = 0;
        for (const auto& f : Port(device).Written())
            if (f.size() > 1 && f[1] == code) ++n;
        return n;
    }
    size_t Frames(int device) { return Port(device).Written().size(); }
};

}  // namespace kalmen::test
