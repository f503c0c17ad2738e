// Port list from ConfigKlg.ini or from the FTDI ports of the machine.
#include "channels/PortDiscovery.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kalmen {

namespace {

constexpr const char* kSection = "[Connection]";

std::string Upper(std::string t) {
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

bool StartsWith(const std::string& t, const char* prefix) {
    return t.rfind(prefix, 0) == 0;
}

// A line as a text-file reader gives it: without the CR of a CR LF ending.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool ListFull(const IPortCombo& combo) {
    return combo.ItemCount() >= kDeviceCount;
}

}  // namespace

bool IniPortFromLine(const std::string& line, std::string& port) {
    const std::string up = Upper(line);
    if (StartsWith(up, "TOTDEV") || !StartsWith(up, "DEV")) return false;
    // A Linux device path is taken as written: upper-casing would destroy it.
    const size_t eq = line.find('=');
    if (eq != std::string::npos && eq + 1 < line.size() && line[eq + 1] == '/') {
        port = line.substr(eq + 1);
        return true;
    }
    const size_t c = up.find('C');
    port = c == std::string::npos ? std::string() : up.substr(c);
    return true;
}

void ReadIniPorts(State& s, const std::string& fileName, IPortCombo& combo) {
    combo.ClearItems();
    combo.SetSorted(false);
    std::ifstream in(fileName);
    if (!in) throw std::system_error(errno, std::generic_category(), fileName);
    std::string line;
    bool inSection = false;
    // The first line is passed over unexamined.
    if (ReadLine(in, line)) {
        while (ReadLine(in, line)) {
            if (line == kSection) {
                inSection = true;
                break;
            }
        }
    }
    while (inSection && ReadLine(in, line)) {
        std::string port;
        if (IniPortFromLine(line, port) && !ListFull(combo)) combo.AddItem(port);
    }
    if (in.bad()) throw std::system_error(EIO, std::generic_category(), fileName);
    const size_t count = combo.ItemCount();
    combo.SetText(count > 0 ? combo.Item(count - 1) : kNoDeviceText);
    s.ComPortCount = static_cast<uint8_t>(count);
}

void ScanVcpPorts(State& s, IPortCombo& combo, IPortScanner& scanner) {
    for (const std::string& path : scanner.FtdiPorts()) {
        if (ListFull(combo)) break;
        if (scanner.TestOpen(path)) combo.AddItem(path);
    }
    const size_t count = combo.ItemCount();
    combo.SetText(count > 0 ? combo.Item(count - 1) : kConnectDeviceText);
    s.ComPortCount = static_cast<uint8_t>(count);
}

void FillComPortList(State& s, IPortCombo& combo, IPortScanner& scanner) {
    const std::string ini = s.AppPath + kPortListFile;
    std::error_code ec;
    if (std::filesystem::exists(ini, ec) && !std::filesystem::is_directory(ini, ec))
        ReadIniPorts(s, ini, combo);
    else
        ScanVcpPorts(s, combo, scanner);
}

}  // namespace kalmen
