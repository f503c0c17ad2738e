// Parsing the per-unit switches.
#include "unitsim/UnitConfig.h"

#include <charconv>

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

}  // namespace

bool ApplyUnitSwitches(std::string_view list, UnitConfig& cfg, std::string& error) {
    FaultSet& f = cfg.faults;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view sw = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const size_t eq = sw.find('=');
        const std::string_view key = sw.substr(0, eq);
        const bool hasValue = eq != std::string_view::npos;
        const std::string_view value = hasValue ? sw.substr(eq + 1) : std::string_view{};
        bool ok = true;
        auto matchList = [&](std::vector<PacketMatch>& v) {
            PacketMatch m;
            ok = !hasValue || ParseMatch(value, m);
            if (ok) v.push_back(m);
        };
        auto valueList = [&](std::vector<MatchValue>& v) {
            MatchValue mv;
            ok = hasValue && ParseMatchValue(value, mv);
            if (ok) v.push_back(mv);
        };
        auto number = [&](uint32_t& out) { ok = hasValue && ParseNumber(value, out); };
        if (key == "noreply") {
            matchList(f.noReply);
        } else if (key == "status") {
            valueList(f.status);
            ok = ok && f.status.back().value <= 0xFF;
        } else if (key == "badcrc") {
            matchList(f.badCheck);
        } else if (key == "badescape") {
            matchList(f.badEscape);
        } else if (key == "short") {
            matchList(f.shortFrame);
        } else if (key == "garbage") {
            valueList(f.garbage);
        } else if (key == "delay") {
            valueList(f.delayMs);
        } else if (key == "chunk") {
            number(f.chunk);
        } else if (key == "hangup") {
            number(f.hangupAfter);
        } else if (key == "autorun") {
            number(cfg.autorun);
        } else if (key == "name" && hasValue) {
            cfg.name = std::string(value);
        } else if (key == "version" && hasValue) {
            cfg.version = std::string(value);
        } else {
            ok = false;
        }
        if (!ok) {
            error = "bad unit switch: " + std::string(sw);
            return false;
        }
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
