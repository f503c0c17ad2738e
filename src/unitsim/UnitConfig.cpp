// Parsing the per-unit switches.
#include "unitsim/UnitConfig.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace kalmen::unitsim {

namespace {

bool ParseNumber(std::string_view t, uint32_t& out) {
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        t.remove_prefix(2);
        base = 16;
    }
    if (t.empty()) return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out, base);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// "CMD" or "CMD:PARAM"
bool ParseMatch(std::string_view t, PacketMatch& m) {
    uint32_t c = 0, p = 0;
    const size_t colon = t.find(':');
    if (!ParseNumber(t.substr(0, colon), c) || c > 0xFF) return false;
    m.command = static_cast<int>(c);
    if (colon != std::string_view::npos) {
        if (!ParseNumber(t.substr(colon + 1), p) || p > 0xFFFF) return false;
        m.param = static_cast<int>(p);
    }
    return true;
}

// "[CMD[:PARAM]/]VALUE"
bool ParseMatchValue(std::string_view t, MatchValue& mv) {
    const size_t slash = t.find('/');
    if (slash != std::string_view::npos && !ParseMatch(t.substr(0, slash), mv.match)) return false;
    return ParseNumber(slash == std::string_view::npos ? t : t.substr(slash + 1), mv.value);
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// clang-format off
constexpr FaultSwitch kSwitches[] = {
    {"noreply", nullptr, "packets are neither carried out nor answered", true,
     &FaultSet::noReply},
    {"status", "CODE",
     "answered with status CODE instead of carried out; with MATCH 0xFD, stand-alone runs end "
     "with CODE", true, &FaultSet::status, 0xFF},
    {"badcrc", nullptr, "replies carry a wrong check word", true, &FaultSet::badCheck},
    {"badescape", nullptr, "reply frames hold 0xDB followed by a wrong byte", true,
     &FaultSet::badEscape},
    {"short", nullptr, "reply packets cut to 5 bytes", true, &FaultSet::shortFrame},
    {"garbage", "N", "N noise bytes (never 0xC0 or 0xDB) before each reply", true,
     &FaultSet::garbage},
    {"delay", "MS", "replies held back MS milliseconds", false, &FaultSet::delayMs},
    {"chunk", "N", "every output written in pieces of at most N bytes", true, &FaultSet::chunk},
    {"hangup", "N", "the unit goes away (its pty closes) after answering N packets", true,
     &FaultSet::hangupAfter},
    {"autorun", "N", "N stand-alone runs start when a download completes", false,
     &UnitConfig::autorun},
    {"name", "TEXT", "this unit's name in its identity reply", false, &UnitConfig::name},
    {"version", "TEXT", "this unit's version after its name", false, &UnitConfig::version},
};
// clang-format on

bool ApplyOne(const FaultSwitch& sw, std::optional<std::string_view> value, UnitConfig& cfg) {
    FaultSet& f = cfg.faults;
    return std::visit(
        Overloaded{
            [&](std::vector<PacketMatch> FaultSet::*list) {
                PacketMatch m;
                if (value && !ParseMatch(*value, m)) return false;
                (f.*list).push_back(m);
                return true;
            },
            [&](std::vector<MatchValue> FaultSet::*list) {
                MatchValue mv;
                if (!value || !ParseMatchValue(*value, mv) || mv.value > sw.maxValue) return false;
                (f.*list).push_back(mv);
                return true;
            },
            [&](uint32_t FaultSet::*number) { return value && ParseNumber(*value, f.*number); },
            [&](uint32_t UnitConfig::*number) { return value && ParseNumber(*value, cfg.*number); },
            [&](std::string UnitConfig::*text) {
                if (!value) return false;
                cfg.*text = std::string(*value);
                return true;
            },
        },
        sw.target);
}

}  // namespace

std::span<const FaultSwitch> FaultSwitches() {
    return kSwitches;
}

std::string SwitchSyntax(const FaultSwitch& sw) {
    const std::string name = sw.name;
    if (std::holds_alternative<std::vector<PacketMatch> FaultSet::*>(sw.target))
        return name + "[=MATCH]";
    if (std::holds_alternative<std::vector<MatchValue> FaultSet::*>(sw.target))
        return name + "=[MATCH/]" + sw.valueName;
    return name + "=" + sw.valueName;
}

bool ApplyUnitSwitches(std::string_view list, UnitConfig& cfg, std::string& error,
                       std::vector<const FaultSwitch*>* applied) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view sw = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const size_t eq = sw.find('=');
        const std::string_view key = sw.substr(0, eq);
        std::optional<std::string_view> value;
        if (eq != std::string_view::npos) value = sw.substr(eq + 1);
        const auto* row = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                       [&](const FaultSwitch& s) { return key == s.name; });
        if (row == std::end(kSwitches) || !ApplyOne(*row, value, cfg)) {
            error = "bad unit switch: " + std::string(sw);
            return false;
        }
        if (applied) applied->push_back(row);
    }
    return true;
}

bool SplitUnitArg(std::string_view arg, int& unit, std::string_view& switches, std::string& error) {
    const size_t colon = arg.find(':');
    uint32_t k = 0;
    if (arg.substr(0, 4) != "unit" || colon == std::string_view::npos ||
        !ParseNumber(arg.substr(4, colon - 4), k) || k == 0 || k > 64) {
        error = "expected unitK:switches, got " + std::string(arg);
        return false;
    }
    unit = static_cast<int>(k);
    switches = arg.substr(colon + 1);
    return true;
}

}  // namespace kalmen::unitsim
