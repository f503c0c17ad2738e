// The rows of settings without a control in the 8-bit dialogs, and the checks every runner
// shares.
#include "kit/NoControl.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <sstream>

#include "platform/Format.h"

namespace kalmen::kit {

std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> out;
    std::istringstream in{std::string(list)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

namespace {

bool HasWord(std::string_view list, std::string_view word) {
    const std::vector<std::string> w = Words(list);
    return std::find(w.begin(), w.end(), word) != w.end();
}

bool Names(const SettingCover& s, std::string_view name) {
    return s.name == name || std::find(s.aliases.begin(), s.aliases.end(), name) != s.aliases.end();
}

bool AnyProtection(const SettingCover& s) {
    return IsProtection(s.name) ||
           std::any_of(s.aliases.begin(), s.aliases.end(),
                       [](const std::string& a) { return IsProtection(a); });
}

std::string Head(std::string_view bullet) {
    return std::string(bullet.substr(0, std::min<size_t>(bullet.size(), 40))) + "...";
}

constexpr std::string_view kPic16F87x = "PIC16F870 to 877 and PIC16F737 to 777: DEBUG.";
constexpr std::string_view kPic18Fxx20 =
    "PIC18F6520/6620/6720, 8520/8620/8720, 6525/6621 and 8525/8621: OSCS; MODE and WAIT of the "
    "80-pin parts; ECCPMX of the 8525/8621.";
constexpr std::string_view kPic18J =
    "PIC18(L)F24J10 to 45J10: CCP2MX. PIC18(L)F26J13 to 47J53: CFGPLLEN.";

constexpr NoControlRow kRows8[] = {
    {"PIC16F870 PIC16F871 PIC16F872 PIC16F873 PIC16F874 PIC16F876 PIC16F877 PIC16F737 "
     "PIC16F747 PIC16F767 PIC16F777",
     "DEBUG", kPic16F87x},
    {"PIC18F6520 PIC18F6620 PIC18F6720 PIC18F8520 PIC18F8620 PIC18F8720 PIC18F6525 PIC18F6621 "
     "PIC18F8525 PIC18F8621",
     "OSCS", kPic18Fxx20},
    {"PIC18F8520 PIC18F8620 PIC18F8720 PIC18F8525 PIC18F8621", "MODE WAIT", kPic18Fxx20},
    {"PIC18F8525 PIC18F8621", "ECCPMX", kPic18Fxx20},
    {"PIC18(L)F24J10 PIC18(L)F25J10 PIC18(L)F44J10 PIC18(L)F45J10", "CCP2MX", kPic18J},
    {"PIC18(L)F26J13 PIC18(L)F27J13 PIC18(L)F46J13 PIC18(L)F47J13 PIC18(L)F26J53 "
     "PIC18(L)F27J53 PIC18(L)F46J53 PIC18(L)F47J53",
     "CFGPLLEN", kPic18J},
};

}  // namespace

std::span<const NoControlRow> NoControlRows8() {
    return kRows8;
}

std::vector<NoControlRow> NoControlRows() {
    std::vector<NoControlRow> all(NoControlRows8().begin(), NoControlRows8().end());
    all.insert(all.end(), NoControlRows16().begin(), NoControlRows16().end());
    return all;
}

bool IsProtection(std::string_view s) {
    auto numbered = [](std::string_view tail) {
        return std::all_of(tail.begin(), tail.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
    // The stem alone, with a block number, or with one of the tails.
    auto is = [&](std::string_view stem, std::initializer_list<std::string_view> tails) {
        if (!s.starts_with(stem)) return false;
        const std::string_view tail = s.substr(stem.size());
        return numbered(tail) || std::find(tails.begin(), tails.end(), tail) != tails.end();
    };
    if (is("CP", {"B", "C", "D"}) || is("WRT", {"B", "C", "D", "APP", "SAF", "EEP"}) ||
        is("EBTR", {"B"}))
        return true;
    // Segment protection of the PIC24 and dsPIC parts (boot, general, secure, configuration and
    // auxiliary segments): write protection and code-protection levels.
    const auto in = [](std::string_view set, char c) {
        return set.find(c) != std::string_view::npos;
    };
    if (s.size() == 4 && s.substr(1) == "WRP" && in("ABCGS", s[0])) return true;
    if (s.size() >= 3 && s.substr(1, 2) == "SS" && in("BCGS", s[0]) && numbered(s.substr(3)))
        return true;
    // Write-protected flash pages (PIC24FJ), PIC32 program and boot flash write protection.
    static constexpr std::string_view kOthers[] = {"GCP",   "APL",  "APLK", "WPDIS", "WPCFG",
                                                   "WPEND", "WPFP", "PWP",  "BWP"};
    return std::find(std::begin(kOthers), std::end(kOthers), s) != std::end(kOthers);
}

std::string AgainstNoControl(const PartCovers& parts, std::span<const NoControlRow> rows) {
    std::string out;
    for (const auto& entry : parts) {
        const std::string& part = entry.first;
        for (const SettingCover& s : entry.second) {
            if (s.covered) continue;
            if (AnyProtection(s)) {
                out += Format(
                    "\n%s: %s is protection, and no shown control covers it (no row may "
                    "excuse it)",
                    part, s.name);
                continue;
            }
            const bool listed = std::any_of(rows.begin(), rows.end(), [&](const NoControlRow& r) {
                const std::vector<std::string> names = Words(r.settings);
                return HasWord(r.parts, part) &&
                       std::any_of(names.begin(), names.end(),
                                   [&](const std::string& n) { return Names(s, n); });
            });
            if (!listed)
                out += Format(
                    "\n%s: no shown control covers %s, and no row of the README's list "
                    "names it",
                    part, s.name);
        }
    }
    for (const NoControlRow& r : rows)
        for (const std::string& part : Words(r.parts)) {
            const auto it = parts.find(part);
            if (it == parts.end()) continue;
            for (const std::string& n : Words(r.settings)) {
                const auto s = std::find_if(it->second.begin(), it->second.end(),
                                            [&](const SettingCover& c) { return Names(c, n); });
                if (s == it->second.end())
                    out += Format("\nrow \"%s\": %s has no setting %s", Head(r.bullet), part, n);
                else if (s->covered)
                    out += Format("\nrow \"%s\": a shown control covers %s on %s now",
                                  Head(r.bullet), n, part);
            }
        }
    return out;
}

std::vector<std::string> ReadmeNoControlBullets(std::string_view readme) {
    std::vector<std::string> bullets;
    std::istringstream in{std::string(readme)};
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        if (!inList) {
            inList = line.find("Some configuration settings have no control in their dialog") !=
                     std::string::npos;
            continue;
        }
        const size_t text = line.find_first_not_of(' ');
        if (text == std::string::npos || text < 2) break;
        if (line.compare(text, 2, "- ") == 0 && text == 2)
            bullets.push_back(line.substr(text + 2));
        else if (text >= 4 && !bullets.empty())
            bullets.back() += " " + line.substr(text);
    }
    return bullets;
}

}  // namespace kalmen::kit
