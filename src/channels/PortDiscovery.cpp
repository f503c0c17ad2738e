// Port list from ConfigKlg.ini or from the FTDI ports of the machine.
#include "channels/PortDiscovery.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/FileRead.h"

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

// The text's lines as a text-file reader gives them: split at LF, without the CR of a CR LF
// ending, the last one also without an ending.
std::vector<std::string> TextLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    const std::string text(bytes.begin(), bytes.end());
    for (size_t from = 0; from < text.size();) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimBlanks(std::string t) {
    while (!t.empty() && IsBlank(t.back()))
        t.pop_back();
    size_t lead = 0;
    while (lead < t.size() && IsBlank(t[lead]))
        ++lead;
    return t.substr(lead);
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
    if (eq != std::string::npos) {
        std::string value = TrimBlanks(line.substr(eq + 1));
        if (!value.empty() && value.front() == '/') {
            port = std::move(value);
            return true;
        }
    }
    const std::string name = TrimBlanks(up);
    const size_t c = name.find('C');
    port = c == std::string::npos ? std::string() : name.substr(c);
    return true;
}

void ReadIniPorts(State& s, const std::string& fileName, IPortCombo& combo) {
    combo.ClearItems();
    combo.SetSorted(false);
    s.ComPortCount = 0;
    const std::vector<std::string> lines =
        TextLines(ReadRegularFile(fileName, kMaxPortListBytes, s.AppEdition));
    // The first line is passed over unexamined; the section runs to the end of the file.
    const auto section =
        lines.empty() ? lines.end() : std::find(lines.begin() + 1, lines.end(), kSection);
    if (section != lines.end()) {
        for (auto line = section + 1; line != lines.end() && !ListFull(combo); ++line) {
            std::string port;
            if (IniPortFromLine(*line, port)) combo.AddItem(port);
        }
    }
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
    // Whatever stands under the name is the port list: a folder or a FIFO there is refused, not
    // passed over for the machine's ports.
    if (std::filesystem::exists(ini, ec))
        ReadIniPorts(s, ini, combo);
    else
        ScanVcpPorts(s, combo, scanner);
}

}  // namespace kalmen
