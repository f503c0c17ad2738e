// Driving the gputils assembler: its part listing, its CONFIG directive and its HEX output.
#include "Gputils.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalmen::sweep {

namespace {

struct RunResult {
    int status = -1;
    std::string output;  // standard output and error
};

RunResult Run(const std::string& command) {
    RunResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.output.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Values of a setting that give each of its bits both states, the fewest the greedy choice finds:
// first the value with most bits cleared, then the one with most set, then what is still missing.
std::vector<size_t> Cover(const CfgSetting& st) {
    std::vector<size_t> chosen;
    uint32_t needZero = st.bits, needOne = st.bits;
    while (needZero | needOne) {
        size_t best = 0;
        int bestGain = 0;
        for (size_t i = 0; i < st.values.size(); ++i) {
            const uint32_t v = st.values[i].second;
            const int gain = std::popcount((~v & needZero) | (v & needOne));
            if (gain > bestGain) best = i, bestGain = gain;
        }
        if (bestGain == 0) break;
        chosen.push_back(best);
        needZero &= st.values[best].second;
        needOne &= ~st.values[best].second;
    }
    return chosen;
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// What a processor header says of each option: the comment of its "_SETTING_OPTION EQU" line
// (PIC10/12/16), or the "SETTING = OPTION  text" lines of its settings list (PIC18), keyed
// "SETTING=OPTION" and "_SETTING_OPTION" in upper case.
std::map<std::string, std::string> HeaderDescriptions(const std::filesystem::path& header) {
    std::map<std::string, std::string> out;
    std::ifstream in(header);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(";")) {
            const size_t eq = line.find(" = ");
            if (eq == std::string::npos) continue;
            std::istringstream left(line.substr(1, eq - 1));
            std::string setting, extra;
            left >> setting;
            if (setting.empty() || (left >> extra)) continue;
            std::istringstream right(line.substr(eq + 3));
            std::string option;
            right >> option;
            std::string text;
            std::getline(right, text);
            out.emplace(Upper(setting) + "=" + Upper(option), Trim(text));
        } else if (line.starts_with("_")) {
            std::istringstream words(line);
            std::string symbol, equ;
            words >> symbol >> equ;
            const size_t semi = line.find(';');
            if (equ != "EQU" || semi == std::string::npos) continue;
            out.emplace(Upper(symbol), Trim(line.substr(semi + 1)));
        }
    }
    return out;
}

}  // namespace

std::string AssemblerPath() {
    const std::string path = KALMEN_GPASM;
    return path.find("NOTFOUND") == std::string::npos ? path : std::string();
}

std::set<std::string> KnownProcessors() {
    std::set<std::string> names;
    const RunResult r = Run(Quote(AssemblerPath()) + " -l");
    std::istringstream in(r.output);
    for (std::string w; in >> w;)
        names.insert(w);
    return names;
}

std::optional<std::string> ProcessorOf(const std::string& catalogName,
                                       const std::set<std::string>& known) {
    // Catalogue names of parts gputils knows by another name: the device ID the catalogue gives
    // is that part's.
    static const std::map<std::string, std::string> kOtherNames = {
        {"pic12f684", "p12f683"},    {"pic12lf1554", "p16lf1554"}, {"pic12lf1559", "p16lf1559"},
        {"pc16lf1613", "p16lf1613"}, {"pic16f785-icd", "p16f785"},
    };
    std::string n = Lower(catalogName);
    if (const auto it = kOtherNames.find(n); it != kOtherNames.end())
        return known.count(it->second) ? std::optional(it->second) : std::nullopt;
    // "PIC18(L)F24J10" stands for the F and the LF part; the F part speaks for both, or the LF
    // part where gputils knows only that one.
    std::string lf = n;
    if (const size_t at = n.find("(l)"); at != std::string::npos) {
        n.erase(at, 3);
        lf.erase(at, 3);
        lf.insert(at, "l");
    }
    for (std::string* c : {&n, &lf}) {
        if (c->starts_with("pic")) *c = "p" + c->substr(3);
        if (known.count(*c)) return *c;
    }
    return std::nullopt;
}

AsmPart DescribePart(const std::string& processor) {
    AsmPart part;
    part.processor = processor;
    const RunResult r = Run(Quote(AssemblerPath()) + " -s -p " + Quote(processor));
    if (r.status != 0) throw std::runtime_error("part listing failed: " + r.output);
    std::istringstream in(r.output);
    std::string headerName;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "Header") {
            std::string file, colon;
            words >> file >> colon >> headerName;
        } else if (key == "Class") {
            std::string colon, cls;
            words >> colon >> cls;
            part.byteRegisters = cls == "PIC16E";
        } else if (key == "Config" && line.find("Config Word") != std::string::npos) {
            const size_t at = line.find("address = ");
            if (at == std::string::npos) continue;
            part.registers.push_back(
                {static_cast<uint32_t>(std::stoul(line.substr(at + 10), nullptr, 16)), {}, 0});
        } else if (key == "Directive:" && !part.registers.empty()) {
            std::string name;
            words >> name;
            part.registers.back().settings.push_back({name, {}, 0, {}, {}, false});
        } else if (key == "Option:" && !part.registers.empty() &&
                   !part.registers.back().settings.empty()) {
            std::string name, eq, value;
            words >> name >> eq >> value;
            if (eq != "=") continue;
            part.registers.back().settings.back().values.emplace_back(
                name, static_cast<uint32_t>(std::stoul(value, nullptr, 16)));
        }
    }
    const auto described =
        headerName.empty()
            ? std::map<std::string, std::string>()
            : HeaderDescriptions(std::filesystem::path(KALMEN_GPUTILS_HEADERS) / headerName);
    for (CfgRegister& reg : part.registers) {
        std::vector<CfgSetting> kept;
        for (CfgSetting& st : reg.settings) {
            for (const auto& v : st.values) {
                st.bits |= v.second ^ st.values.front().second;
                auto it = described.find(Upper(st.name) + "=" + Upper(v.first));
                if (it == described.end())
                    it = described.find("_" + Upper(st.name + "_" + v.first));
                st.descriptions.push_back(it == described.end() ? std::string() : it->second);
            }
            // A second name for bits an earlier setting already drives.
            if (st.bits == 0 || (st.bits & reg.implemented)) {
                for (CfgSetting& k : kept)
                    if (k.bits == st.bits) k.aliases.push_back(st.name);
                continue;
            }
            reg.implemented |= st.bits;
            kept.push_back(std::move(st));
        }
        reg.settings = std::move(kept);
    }
    return part;
}

std::vector<std::string> SweepSources(const AsmPart& part) {
    std::vector<std::vector<std::pair<const CfgSetting*, std::vector<size_t>>>> covers;
    size_t files = 1;
    for (const CfgRegister& reg : part.registers) {
        covers.emplace_back();
        for (const CfgSetting& st : reg.settings) {
            std::vector<size_t> c = Cover(st);
            if (c.empty()) continue;
            files = std::max(files, c.size());
            covers.back().emplace_back(&st, std::move(c));
        }
    }
    std::vector<std::string> sources;
    for (size_t k = 0; k < files; ++k) {
        std::string src;
        for (const auto& reg : covers)
            for (const auto& [st, c] : reg)
                src += "    CONFIG " + st->name + "=" +
                       st->values[c[std::min(k, c.size() - 1)]].first + "\n";
        src += "    END\n";
        sources.push_back(std::move(src));
    }
    return sources;
}

std::string Assemble(const std::string& processor, const std::string& source,
                     const std::filesystem::path& dir, const std::string& stem) {
    const std::filesystem::path asmPath = dir / (stem + ".asm");
    const std::filesystem::path hexPath = dir / (stem + ".hex");
    std::ofstream(asmPath) << source;
    const RunResult r = Run(Quote(AssemblerPath()) + " -q -p " + Quote(processor) + " -o " +
                            Quote(hexPath.string()) + " " + Quote(asmPath.string()));
    if (r.status != 0 || !std::filesystem::exists(hexPath))
        return "error: " + processor + ": " + r.output;
    return hexPath.string();
}

std::map<uint32_t, uint8_t> ReadHexBytes(const std::string& text) {
    std::map<uint32_t, uint8_t> bytes;
    uint32_t base = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty()) continue;
        if (line[0] != ':' || line.size() < 11 || line.size() % 2 == 0)
            throw std::runtime_error("not a HEX record: " + line);
        std::vector<uint8_t> rec;
        for (size_t i = 1; i + 1 < line.size(); i += 2)
            rec.push_back(static_cast<uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
        uint8_t sum = 0;
        for (uint8_t b : rec)
            sum = static_cast<uint8_t>(sum + b);
        if (sum != 0 || rec.size() != size_t{rec[0]} + 5u)
            throw std::runtime_error("bad HEX record: " + line);
        const auto addr = static_cast<uint32_t>(rec[1] << 8 | rec[2]);
        const uint8_t type = rec[3];
        if (type == 0) {
            for (size_t i = 0; i < rec[0]; ++i)
                bytes[base + addr + static_cast<uint32_t>(i)] = rec[4 + i];
        } else if (type == 1) {
            break;
        } else if (type == 2) {
            base = static_cast<uint32_t>(rec[4] << 8 | rec[5]) << 4;
        } else if (type == 4) {
            base = static_cast<uint32_t>(rec[4] << 8 | rec[5]) << 16;
        }
    }
    return bytes;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kalmen-cfgsweep-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace kalmen::sweep
