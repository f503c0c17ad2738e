// Port list from ConfigKlg.ini and from the machine's FTDI ports.
#include "channels/PortDiscovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileRead.h"

namespace kalmen {
namespace {

namespace fs = std::filesystem;
using Ports = std::vector<std::string>;

// A program folder of its own per test.
class TempDir {
  public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("kalmen_ports_" + std::to_string(::getpid()) + "_" + std::to_string(next_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string Folder() const { return path_.string() + "/"; }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

  private:
    fs::path path_;
    static inline int next_ = 0;
};

// FTDI ports as the machine would list them; ports in `held` are open elsewhere.
class FakeScanner final : public IPortScanner {
  public:
    Ports ports;
    std::set<std::string> held;
    Ports opened;
    Ports FtdiPorts() override { return ports; }
    bool TestOpen(const std::string& p) override {
        opened.push_back(p);
        return !held.count(p);
    }
};

TEST(ReadIniPorts, Cases) {
    struct Case {
        const char* name;
        std::string text;
        Ports items;
        std::string comboText;
    } const cases[] = {
        {"listed in file order",
         "; ports\n[Connection]\nTOTDEV=2\nDEV1=COM3\nDEV2=COM4\n",
         {"COM3", "COM4"},
         "COM4"},
        {"section on the first line", "[Connection]\nDEV1=COM3\n", {}, "No Device"},
        {"name from the first C",
         "x\n[Connection]\nDEVICE=COM3\ndev2=com12\n",
         {"CE=COM3", "COM12"},
         "COM12"},
        {"no C gives an empty name", "x\n[Connection]\nDEV1=XYZ\n", {""}, ""},
        {"number after DEV not read",
         "x\n[Connection]\nDEV9=COM9\nDEV1=COM1\n",
         {"COM9", "COM1"},
         "COM1"},
        {"other lines ignored",
         "x\n[Connection]\n\nPORT=COM5\n  DEV1=COM6\nDEV2=COM7\n",
         {"COM7"},
         "COM7"},
        {"section runs to the end",
         "x\n[Connection]\nDEV1=COM3\n[Other]\nDEV2=COM4\n",
         {"COM3", "COM4"},
         "COM4"},
        {"section header case matters", "x\n[CONNECTION]\nDEV1=COM3\n", {}, "No Device"},
        {"no section", "x\nDEV1=COM3\n", {}, "No Device"},
        {"empty file", "", {}, "No Device"},
        {"CR LF lines",
         "x\r\n[Connection]\r\nDEV1=COM3\r\nDEV2=/dev/ttyUSB1\r\n",
         {"COM3", "/dev/ttyUSB1"},
         "/dev/ttyUSB1"},
        {"device paths kept as written",
         "x\n[Connection]\nDEV1=/dev/serial/by-id/usb-FTDI_FT230X_Basic_UART_DK0bcd-if00-port0\n"
         "dev2=/tmp/Units/unit2\n",
         {"/dev/serial/by-id/usb-FTDI_FT230X_Basic_UART_DK0bcd-if00-port0", "/tmp/Units/unit2"},
         "/tmp/Units/unit2"},
        {"blanks around the = and at the line's end",
         "x\n[Connection]\nDEV1 = /dev/x\nDEV2=/dev/y \ndev3\t=\t/tmp/Units/unit3\t \n"
         "DEV4 =COM4  \n",
         {"/dev/x", "/dev/y", "/tmp/Units/unit3", "COM4"},
         "COM4"},
        {"blanks within a path kept",
         "x\r\n[Connection]\r\nDEV1 =  /tmp/my units/unit1  \r\n",
         {"/tmp/my units/unit1"},
         "/tmp/my units/unit1"},
        {"only four devices",
         "x\n[Connection]\nDEV1=COM1\nDEV2=COM2\nDEV3=COM3\nDEV4=COM4\nDEV5=COM5\n",
         {"COM1", "COM2", "COM3", "COM4"},
         "COM4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("ConfigKlg.ini", c.text);
        State s;
        s.ComPortCount = 9;
        PortCombo combo;
        combo.items = {"stale"};
        ReadIniPorts(s, dir.Folder() + "ConfigKlg.ini", combo);
        EXPECT_EQ(combo.items, c.items);
        EXPECT_EQ(combo.text, c.comboText);
        EXPECT_FALSE(combo.sorted);
        EXPECT_EQ(s.ComPortCount, c.items.size());
    }
}

TEST(ReadIniPorts, UnreadableFileRaises) {
    State s;
    PortCombo combo;
    EXPECT_THROW(ReadIniPorts(s, "/nonexistent/ConfigKlg.ini", combo), EFileError);
}

// A port list that is a FIFO, a device, a folder or too large a file is refused unread: the list
// is empty and nothing waits on the FIFO's writer or reads the device for ever.
TEST(FillComPortList, RefusesWhatIsNoPortList) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"too large",
         [](const fs::path& p) {
             std::ofstream(p) << "x\n[Connection]\nDEV1=/dev/x\n";
             fs::resize_file(p, kMaxPortListBytes + 1);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        make(fs::path(dir.Folder()) / kPortListFile);
        FakeScanner scan;
        scan.ports = {"/dev/ttyUSB0"};
        State s;
        s.AppPath = dir.Folder();
        s.ComPortCount = 3;
        PortCombo combo;
        combo.items = {"stale"};
        EXPECT_THROW(FillComPortList(s, combo, scan), EFileRefused);
        EXPECT_TRUE(combo.items.empty());
        EXPECT_EQ(s.ComPortCount, 0);
        EXPECT_TRUE(scan.opened.empty());
    }
}

TEST(ScanVcpPorts, OpenablePortsUpToFour) {
    struct Case {
        const char* name;
        Ports ports;
        std::set<std::string> held;
        Ports before;  // already in the combo
        Ports items;
        std::string text;
    } const cases[] = {
        {"two units",
         {"/dev/ttyUSB0", "/dev/ttyUSB1"},
         {},
         {},
         {"/dev/ttyUSB0", "/dev/ttyUSB1"},
         "/dev/ttyUSB1"},
        {"held elsewhere",
         {"/dev/ttyUSB0", "/dev/ttyUSB1"},
         {"/dev/ttyUSB0"},
         {},
         {"/dev/ttyUSB1"},
         "/dev/ttyUSB1"},
        {"none", {}, {}, {}, {}, "Please Connect Device......."},
        {"all held", {"/dev/ttyUSB0"}, {"/dev/ttyUSB0"}, {}, {}, "Please Connect Device......."},
        {"five units",
         {"/dev/a", "/dev/b", "/dev/c", "/dev/d", "/dev/e"},
         {},
         {},
         {"/dev/a", "/dev/b", "/dev/c", "/dev/d"},
         "/dev/d"},
        {"not cleared first", {"/dev/b"}, {}, {"/dev/a"}, {"/dev/a", "/dev/b"}, "/dev/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScanner scan;
        scan.ports = c.ports;
        scan.held = c.held;
        State s;
        PortCombo combo;
        combo.items = c.before;
        ScanVcpPorts(s, combo, scan);
        EXPECT_EQ(combo.items, c.items);
        EXPECT_EQ(combo.text, c.text);
        EXPECT_EQ(s.ComPortCount, c.items.size());
    }
}

TEST(FillComPortList, FileWinsEvenWhenItListsNothing) {
    FakeScanner scan;
    scan.ports = {"/dev/ttyUSB0"};
    TempDir dir;
    State s;
    s.AppPath = dir.Folder();
    PortCombo combo;
    FillComPortList(s, combo, scan);  // no file: the machine's ports
    EXPECT_EQ(combo.items, Ports{"/dev/ttyUSB0"});
    EXPECT_EQ(s.ComPortCount, 1);

    dir.Write("ConfigKlg.ini", "x\n[Connection]\n");
    combo.ClearItems();
    scan.opened.clear();
    FillComPortList(s, combo, scan);
    EXPECT_TRUE(combo.items.empty());
    EXPECT_EQ(combo.text, "No Device");
    EXPECT_EQ(s.ComPortCount, 0);
    EXPECT_TRUE(scan.opened.empty());
}

TEST(FillComPortList, FindsUnitsThroughSysfs) {
    TempDir dir;
    const fs::path root = dir.Folder();
    const auto tty = [&](const std::string& name, const char* driver) {
        fs::create_directories(root / "sys/class/tty" / name / "device");
        if (driver)
            fs::create_symlink(std::string("../../../../bus/usb-serial/drivers/") + driver,
                               root / "sys/class/tty" / name / "device/driver");
    };
    tty("ttyUSB1", "ftdi_sio");
    tty("ttyUSB0", "ftdi_sio");
    tty("ttyS0", "serial8250");
    fs::create_directories(root / "dev");
    std::ofstream(root / "dev/ttyUSB0") << "";
    std::ofstream(root / "dev/ttyUSB1") << "";
    std::ofstream(root / "dev/ttyS0") << "";
    SysfsPortScanner scan((root / "sys").string(), (root / "dev").string());
    State s;
    s.AppPath = dir.Folder();
    PortCombo combo;
    FillComPortList(s, combo, scan);
    EXPECT_EQ(combo.items,
              (Ports{(root / "dev/ttyUSB0").string(), (root / "dev/ttyUSB1").string()}));
    EXPECT_EQ(s.ComPortCount, 2);
}

}  // namespace
}  // namespace kalmen
