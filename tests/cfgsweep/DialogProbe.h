// A configuration dialog probed as a black box, and what its choices are held against: every item
// of every shown choice is picked on a fresh chip choice and stored with OK, and the registers the
// state then holds must take whole settings of the part, values the settings list, and meanings
// the items' texts do not contradict. Shared by the gputils sweeps and the facts runner.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Gputils.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "kit/CfgMeaning.h"
#include "kit/NoControl.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen::sweep {

// Registers by device address, as the state holds them.
using RegValues = std::map<uint32_t, uint32_t>;
// Where the registers lie in the state: the caller's own reading of it.
using StateReader = std::function<RegValues(const State&)>;

// What one control does: the registers each of its items leaves after OK.
struct Probe {
    std::string control;
    std::string label;
    // The items' table values (kNoValue: stores no value), or the numbers a spin or
    // hexadecimal edit took.
    std::vector<int32_t> values;
    std::vector<std::string> texts;     // the items' texts; a number has none
    std::vector<std::string> meanings;  // the texts after their bits
    std::vector<RegValues> stored;
    RegValues span;  // bits that differ across the items, by register
};

// The bytes of the state that hold configuration: the words, the two extension banks and the
// configuration area.
inline std::vector<uint8_t> CfgSnapshot(const State& s) {
    std::vector<uint8_t> b;
    auto words = [&](const auto& arr) {
        for (uint16_t w : arr) {
            b.push_back(static_cast<uint8_t>(w));
            b.push_back(static_cast<uint8_t>(w >> 8));
        }
    };
    words(s.CfgWords);
    words(s.CfgWordsExt);
    words(s.CfgWordsExt2);
    b.insert(b.end(), s.CfgArea.begin(), s.CfgArea.end());
    return b;
}

// Where a register lies in the snapshot: `width` bytes from `offset`, little-endian.
struct Cell {
    size_t offset = 0;
    int width = 0;
};

inline uint32_t CellValue(const std::vector<uint8_t>& snap, const Cell& c) {
    uint32_t v = 0;
    for (int i = c.width - 1; i >= 0; --i)
        v = v << 8 | snap[c.offset + static_cast<size_t>(i)];
    return v;
}

// Under this address a reader gives the snapshot outside the part's registers, folded to one
// word (FNV-1a): a control that changes it changes bits no register of the part holds.
inline constexpr uint32_t kOutside = 0xFFFFFFFFu;

inline uint32_t FoldOutside(std::vector<uint8_t> snap, const std::vector<Cell>& cells) {
    for (const Cell& c : cells)
        for (int i = 0; i < c.width; ++i)
            snap[c.offset + static_cast<size_t>(i)] = 0;
    uint32_t h = 2166136261u;
    for (uint8_t b : snap)
        h = (h ^ b) * 16777619u;
    return h;
}

class DialogProbe {
  public:
    DialogProbe(size_t entry, StateReader reader) : entry_(entry), reader_(std::move(reader)) {}

    // Opens the dialog on a fresh chip choice; nullptr when the dispatcher opens none.
    std::unique_ptr<cfgdlg::ConfigModel> Open() {
        kit::ChooseEntry(s_, entry_, ui_);
        const cfgdlg::DispatchRow* row = cfgdlg::FindDispatchRow(s_);
        if (!row || !row->table) return nullptr;
        auto m = std::make_unique<cfgdlg::ConfigModel>(*row->table, s_);
        m->Load();
        return m;
    }

    // What decides the outcome on the dialog's side: the dialog, its controls as shown, and the
    // words and masks it opens on. Empty when no dialog opens.
    std::string Signature() {
        const auto m = Open();
        if (!m) return {};
        std::string sig(m->Table().formClass);
        for (const std::string& name : m->Controls()) {
            const cfgdlg::ControlState& c = m->Control(name);
            sig += Format("|%s %d%d %d", name, c.visible ? 1 : 0, c.enabled ? 1 : 0,
                          static_cast<int>(c.field->items.size()));
        }
        for (size_t i = 0; i < s_.CfgWords.size(); ++i)
            sig += Format("|%0.4x/%0.4x", s_.CfgWords[i], s_.CfgMask[i]);
        for (size_t i = 0; i < s_.CfgWordsExt.size(); ++i)
            sig += Format("|%0.4x/%0.4x", s_.CfgWordsExt[i], s_.CfgWordsExt2[i]);
        return sig;
    }

    // Every shown, enabled control, each of its choices made on a fresh dialog and stored.
    std::vector<Probe> Run(std::string& form) {
        std::vector<Probe> probes;
        const auto first = Open();
        if (!first) return probes;
        form = std::string(first->Table().formClass);
        for (const std::string& name : first->Controls()) {
            const cfgdlg::ControlState& c = first->Control(name);
            if (!c.visible || !c.enabled) continue;
            const std::vector<Choice> choices = ChoicesOf(c);
            if (choices.empty()) continue;
            Probe p{name, std::string(c.field->label), {}, {}, {}, {}, {}};
            for (const Choice& ch : choices) {
                const auto m = Open();
                EXPECT_TRUE(Make(*m, name, c.kind, ch)) << s_.ChipName << " " << name;
                EXPECT_FALSE(m->Ok()) << s_.ChipName << " " << name;
                p.values.push_back(ch.value);
                p.texts.push_back(ch.text);
                p.meanings.push_back(kit::ItemMeaning(p.texts.back()));
                p.stored.push_back(reader_(s_));
            }
            for (const RegValues& r : p.stored)
                for (const auto& [addr, v] : r)
                    p.span[addr] |= v ^ p.stored.front().at(addr);
            probes.push_back(std::move(p));
        }
        return probes;
    }

    State& S() { return s_; }

  private:
    // One choice on a control: an item (its index and table value), a spin value, or a number
    // typed into a hexadecimal edit.
    struct Choice {
        int index = -1;
        int32_t value = 0;
        std::string text;  // the item's text; a number has none
    };

    // Every item of a list or radio group; every value of a spin edit, or in a wide range its
    // ends and each bit alone; for a hexadecimal edit zero, all ones and each bit alone.
    static std::vector<Choice> ChoicesOf(const cfgdlg::ControlState& c) {
        std::vector<Choice> out;
        if (c.kind == cfgdlg::Kind::Combo || c.kind == cfgdlg::Kind::Radio) {
            for (size_t k = 0; k < c.field->items.size(); ++k)
                out.push_back({static_cast<int>(k), c.field->items[k].value,
                               std::string(c.field->items[k].text)});
            return out;
        }
        std::set<int64_t> values;
        if (c.kind == cfgdlg::Kind::Spin) {
            const int64_t lo = c.spinMin, hi = c.spinMax;
            for (int64_t v = lo; v <= hi && hi - lo < 256; ++v)
                values.insert(v);
            values.insert(lo);
            values.insert(hi);
            for (int b = 0; b < 31; ++b)
                if ((int64_t{1} << b) >= lo && (int64_t{1} << b) <= hi)
                    values.insert(int64_t{1} << b);
        } else {
            unsigned width = c.field->width;
            for (const cfgdlg::Seg& g : c.field->segs)
                width = std::max<unsigned>(width, g.vshift + g.width);
            values.insert(0);
            values.insert(width >= 32 ? 0xFFFFFFFFll : (int64_t{1} << width) - 1);
            for (unsigned b = 0; b < width && b < 32; ++b)
                values.insert(int64_t{1} << b);
        }
        for (int64_t v : values)
            out.push_back({-1, static_cast<int32_t>(v), {}});
        return out;
    }

    static bool Make(cfgdlg::ConfigModel& m, const std::string& name, cfgdlg::Kind kind,
                     const Choice& ch) {
        switch (kind) {
            case cfgdlg::Kind::Spin:
                return m.SetSpin(name, ch.value);
            case cfgdlg::Kind::HexEdit:
                return m.SetText(name, Format("0x%x", static_cast<uint32_t>(ch.value)));
            default:
                return m.Pick(name, ch.index);
        }
    }

    size_t entry_;
    StateReader reader_;
    State s_;
    MemoryFormControls ui_ = kit::MainWindowControls();
};

// What a finding says of a control.
enum class Fault : uint8_t {
    NotImplemented,  // its bits include bits no setting of the register has
    NoEffect,        // its items all store the same registers
    PartOfSetting,   // it covers part of a setting, and no other control the rest
    NotAValue,       // an item stores a value the setting does not list
    Meaning,         // an item's text contradicts the meaning of the value it stores
    Label,           // the control's label names another setting
};

inline constexpr std::string_view kFaultNames[] = {"NotImplemented", "NoEffect", "PartOfSetting",
                                                   "NotAValue",      "Meaning",  "Label"};

// A finding about every item of a control, or about one.
inline constexpr int32_t kAnyItem = -2;

struct Finding {
    std::string part, form, control;
    uint32_t reg = 0;
    uint32_t span = 0;
    Fault fault = Fault::NotImplemented;
    std::string what;
    int32_t item = kAnyItem;  // the item's table value, for a finding about one item
};

inline std::string SettingText(const CfgSetting& st) {
    return Format("%s 0x%0.4x", st.name, st.bits);
}

// The values of a setting as the meaning comparison reads them, one per encoding.
inline kit::SettingFacts FactsOf(const CfgSetting& st, std::vector<uint32_t>& bits) {
    kit::SettingFacts f{st.name, st.aliases, {}};
    bits.clear();
    for (size_t i = 0; i < st.values.size(); ++i) {
        const uint32_t v = st.values[i].second & st.bits;
        if (std::find(bits.begin(), bits.end(), v) != bits.end()) continue;
        bits.push_back(v);
        f.values.push_back(
            {st.values[i].first, i < st.descriptions.size() ? st.descriptions[i] : std::string()});
    }
    return f;
}

inline bool SaysReserved(const std::string& meaning) {
    std::string l;
    for (char c : meaning)
        l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l.starts_with("reserved");
}

// The controls that take part of a setting each, by register and setting; `split` when together
// they take exactly the whole setting.
struct Coverage {
    std::map<std::pair<uint32_t, size_t>, std::vector<const Probe*>> partial;
    bool Split(uint32_t reg, size_t setting, const CfgSetting& st) const {
        const auto it = partial.find({reg, setting});
        if (it == partial.end() || it->second.size() < 2) return false;
        uint32_t together = 0;
        for (const Probe* p : it->second) {
            const uint32_t span = p->span.at(reg);
            if (span & ~st.bits) return false;
            together |= span;
        }
        return together == st.bits;
    }
};

inline Coverage CoverageOf(const std::vector<CfgRegister>& regs, const std::vector<Probe>& probes) {
    Coverage c;
    for (const CfgRegister& reg : regs)
        for (const Probe& p : probes) {
            const auto it = p.span.find(reg.address);
            if (it == p.span.end()) continue;
            for (size_t i = 0; i < reg.settings.size(); ++i) {
                const uint32_t in = it->second & reg.settings[i].bits;
                if (in != 0 && in != reg.settings[i].bits)
                    c.partial[{reg.address, i}].push_back(&p);
            }
        }
    return c;
}

// The bits: implemented bits only, whole settings (or split exactly over several controls),
// listed values.
inline std::vector<Finding> CheckBits(const std::string& part, const std::string& form,
                                      const std::vector<CfgRegister>& regs,
                                      const std::vector<Probe>& probes) {
    std::vector<Finding> out;
    auto add = [&](const std::string& control, uint32_t reg, uint32_t span, Fault fault,
                   std::string what) {
        out.push_back({part, form, control, reg, span, fault, std::move(what)});
    };
    for (const Probe& p : probes) {
        uint32_t any = 0;
        for (const auto& [a, b] : p.span)
            any |= b;
        if (!any) add(p.control, 0, 0, Fault::NoEffect, "stores nothing");
        if (const auto it = p.span.find(kOutside); it != p.span.end() && it->second)
            add(p.control, 0, 0, Fault::NotImplemented,
                "changes configuration bits no register of the part holds");
    }
    const Coverage cover = CoverageOf(regs, probes);
    for (const CfgRegister& reg : regs) {
        for (const Probe& p : probes) {
            const auto it = p.span.find(reg.address);
            if (it == p.span.end() || it->second == 0) continue;
            const uint32_t span = it->second;
            if (span & ~reg.implemented)
                add(p.control, reg.address, span, Fault::NotImplemented,
                    Format("bits 0x%0.4x are no setting's", span & ~reg.implemented));
            for (size_t i = 0; i < reg.settings.size(); ++i) {
                const CfgSetting& st = reg.settings[i];
                const uint32_t in = span & st.bits;
                if (in == 0) continue;
                if (in != st.bits && !cover.Split(reg.address, i, st)) {
                    add(p.control, reg.address, span, Fault::PartOfSetting,
                        Format("covers 0x%0.4x of %s", in, SettingText(st)));
                    continue;
                }
                // Each item stores one of the setting's values, or is a second encoding of what
                // another item that stores one says.
                auto listed = [&](size_t k) {
                    if (st.numeric) return true;
                    const uint32_t v = p.stored[k].at(reg.address) & st.bits;
                    return std::any_of(st.values.begin(), st.values.end(),
                                       [&](const auto& sv) { return (sv.second & st.bits) == v; });
                };
                for (size_t k = 0; k < p.stored.size(); ++k) {
                    // An item that says it is reserved offers the encoding knowingly.
                    if (p.values[k] == cfgdlg::kNoValue || listed(k) || SaysReserved(p.meanings[k]))
                        continue;
                    bool alias = false;
                    for (size_t j = 0; j < p.stored.size() && !alias; ++j)
                        alias = j != k && !p.meanings[k].empty() &&
                                p.meanings[j] == p.meanings[k] && listed(j);
                    if (!alias)
                        out.push_back(
                            {part, form, p.control, reg.address, span, Fault::NotAValue,
                             Format("item %d stores 0x%0.4x in %s, no value of it (\"%s\")",
                                    static_cast<int>(k), p.stored[k].at(reg.address) & st.bits,
                                    SettingText(st), p.texts[k]),
                             p.values[k]});
                }
            }
        }
    }
    return out;
}

// Each item of `p` against the meaning of the value of setting `st` (in the register at
// `address`, `facts` its values with their bits in `bits`) that the item stores.
inline void CheckItemMeanings(const std::string& part, const std::string& form, const Probe& p,
                              uint32_t address, uint32_t span, const CfgSetting& st,
                              const kit::SettingFacts& facts, const std::vector<uint32_t>& bits,
                              const std::vector<std::string>& allNames, std::vector<Finding>& out) {
    kit::MeaningContext ctx{part, {}};
    for (const std::string& n : allNames)
        if (n != st.name && std::find(st.aliases.begin(), st.aliases.end(), n) == st.aliases.end())
            ctx.otherSettings.push_back(n);
    for (size_t k = 0; k < p.stored.size(); ++k) {
        if (p.values[k] == cfgdlg::kNoValue || p.texts[k].empty()) continue;
        const uint32_t v = p.stored[k].at(address) & st.bits;
        const auto at = std::find(bits.begin(), bits.end(), v);
        if (at == bits.end()) continue;  // no value: the bits check says so
        const size_t index = static_cast<size_t>(at - bits.begin());
        if (const auto why = kit::MeaningContradiction(p.texts[k], facts, index, ctx))
            out.push_back({part, form, p.control, address, span, Fault::Meaning,
                           Format("\"%s\" stores %s %s: %s", p.texts[k], st.name,
                                  facts.values[index].name, *why),
                           p.values[k]});
    }
}

// The meanings: each item's text against the meaning of the value it stores, and each control's
// label against the settings it covers. `part` names the part for the comparison (LF figures).
inline std::vector<Finding> CheckMeanings(const std::string& part, const std::string& form,
                                          const std::vector<CfgRegister>& regs,
                                          const std::vector<Probe>& probes) {
    std::vector<Finding> out;
    std::vector<std::string> allNames;
    for (const CfgRegister& reg : regs)
        for (const CfgSetting& st : reg.settings) {
            allNames.push_back(st.name);
            allNames.insert(allNames.end(), st.aliases.begin(), st.aliases.end());
        }
    const Coverage cover = CoverageOf(regs, probes);
    for (const Probe& p : probes) {
        std::vector<const kit::SettingFacts*> covered;
        std::deque<kit::SettingFacts> keep;
        uint32_t firstReg = 0;
        for (const CfgRegister& reg : regs) {
            const auto it = p.span.find(reg.address);
            if (it == p.span.end() || it->second == 0) continue;
            for (size_t i = 0; i < reg.settings.size(); ++i) {
                const CfgSetting& st = reg.settings[i];
                const uint32_t in = it->second & st.bits;
                if (in == 0) continue;
                std::vector<uint32_t> bits;
                keep.push_back(FactsOf(st, bits));
                covered.push_back(&keep.back());
                if (firstReg == 0) firstReg = reg.address;
                if (in != st.bits && !cover.Split(reg.address, i, st)) continue;
                CheckItemMeanings(part, form, p, reg.address, it->second, st, keep.back(), bits,
                                  allNames, out);
            }
        }
        if (covered.empty() || p.label.empty()) continue;
        if (const auto why = kit::LabelContradiction(p.label, covered, allNames))
            out.push_back({part, form, p.control, firstReg, p.span.at(firstReg), Fault::Label,
                           Format("label \"%s\": %s", p.label, *why)});
    }
    return out;
}

// The part's settings, each with whether a shown control's choices change its bits.
inline std::vector<kit::SettingCover> CoversOf(const std::vector<CfgRegister>& regs,
                                               const std::vector<Probe>& probes) {
    std::vector<kit::SettingCover> out;
    for (const CfgRegister& reg : regs)
        for (const CfgSetting& st : reg.settings) {
            const bool covered = std::any_of(probes.begin(), probes.end(), [&](const Probe& p) {
                const auto it = p.span.find(reg.address);
                return it != p.span.end() && (it->second & st.bits);
            });
            out.push_back({st.name, st.aliases, covered});
        }
    return out;
}

// A finding the tables are known to show, with its reason beside it where it is listed: a finding
// of a listed control (and item) on a listed part is expected; a row none of whose probed parts
// shows it any more is stale.
struct KnownFinding {
    std::string_view form;
    Fault fault;
    std::string_view controls;  // objectNames, space-separated
    std::string_view parts;     // catalogue names, space-separated
    std::string_view items{};   // the items' table values, space-separated; empty: any item
};

inline bool HasWord(std::string_view list, std::string_view word) {
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(' ', at);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(at, end - at) == word) return true;
        at = end + 1;
    }
    return false;
}

// What is wrong when the findings are held against the known rows: findings no row lists, and
// rows whose parts were probed but no longer show them. Empty when all is as listed.
inline std::string AgainstKnown(const std::vector<Finding>& findings,
                                std::span<const KnownFinding> known,
                                const std::set<std::string>& probed) {
    std::vector<bool> seen(known.size());
    std::string fresh;
    for (const Finding& f : findings) {
        bool listed = false;
        for (size_t r = 0; r < known.size(); ++r) {
            const KnownFinding& k = known[r];
            const bool itemOk =
                k.items.empty() || (f.item != kAnyItem && HasWord(k.items, std::to_string(f.item)));
            if (k.form == f.form && k.fault == f.fault && HasWord(k.controls, f.control) &&
                HasWord(k.parts, f.part) && itemOk)
                listed = true, seen[r] = true;
        }
        if (!listed)
            fresh += Format("\n%s|%s|%s|0x%x|0x%0.4x|%s|%s", f.part, f.form, f.control, f.reg,
                            f.span, kFaultNames[static_cast<size_t>(f.fault)], f.what);
    }
    std::string out;
    if (!fresh.empty()) out += "part|form|control|register|span|fault|detail" + fresh;
    for (size_t r = 0; r < known.size(); ++r) {
        const KnownFinding& k = known[r];
        const bool here = std::any_of(probed.begin(), probed.end(),
                                      [&](const std::string& n) { return HasWord(k.parts, n); });
        if (here && !seen[r])
            out += Format("\nno longer found: %s %s %s on %s", k.form,
                          kFaultNames[static_cast<size_t>(k.fault)], k.controls, k.parts);
    }
    return out;
}

}  // namespace kalmen::sweep
