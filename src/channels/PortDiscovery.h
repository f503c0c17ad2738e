// Which serial ports belong to programmer units: the ports named in ConfigKlg.ini in the
// program folder when that file exists, else the FTDI ports of the machine that can be opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DefDIVo4In1.h"
#include "platform/SerialPortScan.h"

namespace kalmen {

constexpr const char* kPortListFile = "ConfigKlg.ini";
// The largest port list read: it names a few ports, and 64 KB leaves room for any comments while
// a file that is no port list is refused before it fills the memory.
constexpr uint64_t kMaxPortListBytes = 64 * 1024;
constexpr const char* kNoDeviceText = "No Device";
constexpr const char* kConnectDeviceText = "Please Connect Device.......";

// The main window's port combo box as discovery sees it.
class IPortCombo {
  public:
    virtual ~IPortCombo() = default;
    virtual void ClearItems() = 0;
    virtual void SetSorted(bool sorted) = 0;
    virtual void AddItem(const std::string& port) = 0;
    virtual size_t ItemCount() const = 0;
    virtual std::string Item(size_t index) const = 0;
    virtual void RemoveItem(size_t index) = 0;
    virtual void SetText(const std::string& text) = 0;
};

// A combo box held in memory.
class PortCombo final : public IPortCombo {
  public:
    std::vector<std::string> items;
    std::string text;
    bool sorted = true;

    void ClearItems() override { items.clear(); }
    void SetSorted(bool s) override { sorted = s; }
    void AddItem(const std::string& port) override { items.push_back(port); }
    size_t ItemCount() const override { return items.size(); }
    std::string Item(size_t index) const override { return items.at(index); }
    void RemoveItem(size_t index) override {
        if (index < items.size()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void SetText(const std::string& t) override { text = t; }
};

// Lists the ports of `fileName`'s "[Connection]" section (file order, first four), sets the
// combo's text and ComPortCount. Throws EFileRefused, with the list left empty, for a file that
// is not a regular file of at most kMaxPortListBytes, and EFileError when it cannot be read.
void ReadIniPorts(State& s, const std::string& fileName, IPortCombo& combo);
// Adds the openable FTDI ports (name order, up to four listed in all), sets the combo's text and
// ComPortCount. Does not clear the combo.
void ScanVcpPorts(State& s, IPortCombo& combo, IPortScanner& scanner);
// ReadIniPorts when AppPath + ConfigKlg.ini exists (even if it lists nothing, or is no regular
// file), else ScanVcpPorts.
void FillComPortList(State& s, IPortCombo& combo, IPortScanner& scanner);

// The port name of one line of the section, or nothing when the line lists no port. Blanks
// around the '=' and at the line's end are not part of the name.
bool IniPortFromLine(const std::string& line, std::string& port);

}  // namespace kalmen
