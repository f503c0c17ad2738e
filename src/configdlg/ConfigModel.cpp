// The configuration dialog engine.
#include "configdlg/ConfigModel.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/OperatorNumber.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg {

namespace {

uint32_t Ones(unsigned width) {
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
}

bool Holds(ChipPred p, const State& s) {
    return p == nullptr || p(s);
}

// The value of a hex edit's text: decimal, or hexadecimal after "0x", "x" or "$".
std::optional<int64_t> EditValue(const std::string& text) {
    std::string t = text;
    const size_t at = t.find_first_not_of(' ');
    if (at != std::string::npos && (t[at] == 'x' || t[at] == 'X')) t.insert(at, "0");
    try {
        return StrToInt64(t);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Whether an item text's leading bits ("1x : ...", "0x1 =" is no such text) stand for `value`
// of a field `width` bits wide, an 'x' matching either bit.
bool BitsCover(std::string_view text, unsigned width, uint32_t value) {
    if (width == 0 || text.size() <= width) return false;
    bool wildcard = false;
    for (unsigned i = 0; i < width; ++i) {
        const char c = text[i];
        const uint32_t bit = (value >> (width - 1 - i)) & 1u;
        if (c == 'x' || c == 'X')
            wildcard = true;
        else if (c != static_cast<char>('0' + bit))
            return false;
    }
    const char next = text[width];
    return wildcard && (next == ' ' || next == ':' || next == '=');
}

}  // namespace

bool IsProtection(const Field& f) {
    auto guards = [](std::string_view text) {
        std::string t(text);
        for (char& c : t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto has = [&](const char* word) { return t.find(word) != std::string::npos; };
        // Brown-out "downside protection" and the protected dual boot mode guard no memory.
        if (has("protect")) return !has("downside") && !has("dual boot");
        return has("security") || has("writable");
    };
    if (guards(f.label)) return true;
    return std::any_of(f.items.begin(), f.items.end(),
                       [&](const Item& i) { return guards(i.text); });
}

ConfigModel::ConfigModel(const DialogTable& table, State& s) : table_(table), s_(s) {}

CfgRef ConfigModel::RefOf(size_t word) const {
    const Word& w = table_.words[word];
    CfgRef r = w.ref;
    if (w.atCfgBase) r.index = static_cast<uint8_t>(r.index + (s_.CfgBaseAddr & 0xFF));
    return r;
}

uint32_t ConfigModel::WordMask(size_t word) const {
    return CfgAllOnes(table_.words[word].ref);
}

bool ConfigModel::WordPresent(size_t i) const {
    return i < present_.size() && present_[i];
}

std::vector<Seg> ConfigModel::SegsOf(const Field& f) const {
    if (!f.segs.empty()) return {f.segs.begin(), f.segs.end()};
    if (f.width == 0) return {};
    return {Seg{f.word, f.shift, f.width, 0, true}};
}

uint32_t ConfigModel::ValueOf(const Field& f) const {
    uint32_t v = 0;
    for (const Seg& g : SegsOf(f))
        if (g.load) v |= ((words_.at(g.word) >> g.shift) & Ones(g.width)) << g.vshift;
    return v;
}

void ConfigModel::InsertValue(const Field& f, uint32_t value) {
    for (const Seg& g : SegsOf(f)) {
        const uint32_t m = Ones(g.width) << g.shift;
        uint32_t& w = words_.at(g.word);
        w = ((w & ~m) | ((((value >> g.vshift) & Ones(g.width)) << g.shift) & m)) &
            WordMask(g.word);
    }
}

uint32_t ConfigModel::Covered(size_t word) const {
    uint32_t bits = 0;
    for (const auto& [name, c] : controls_) {
        for (const Seg& g : SegsOf(*c.field))
            if (g.word == word) bits |= Ones(g.width) << g.shift;
    }
    return bits;
}

uint32_t ConfigModel::Eval(const Term& t, size_t word) const {
    switch (t.kind) {
        case TermKind::Const:
            return t.c;
        case TermKind::Mask:
            return CfgMaskRead(s_, RefOf(word)) & t.c;
        case TermKind::NotMask:
            return ~CfgMaskRead(s_, RefOf(word)) & t.c;
        case TermKind::Covered:
            return Covered(word) & t.c;
    }
    return 0;
}

uint32_t ConfigModel::StoreValue(size_t i) const {
    const Word& w = table_.words[i];
    const bool alt = w.altStoreWhen && w.altStoreWhen(s_);
    const Term& a = alt ? w.altStoreAnd : w.storeAnd;
    const Term& o = alt ? w.altStoreOr : w.storeOr;
    return ((words_.at(i) & Eval(a, i)) | Eval(o, i)) & WordMask(i);
}

uint32_t ConfigModel::OnceValue(size_t i) const {
    const Word& w = table_.words[i];
    if (!w.hasOnce) return StoreValue(i);
    return ((words_.at(i) & Eval(w.onceAnd, i)) | Eval(w.onceOr, i)) & WordMask(i);
}

void ConfigModel::Load() {
    const size_t n = table_.words.size();
    words_.assign(n, 0);
    present_.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        const Word& w = table_.words[i];
        present_[i] = Holds(w.when, s_);
        if (!present_[i]) continue;
        const uint32_t src = CfgRead(s_, RefOf(i));
        const bool alt = w.altLoadWhen && w.altLoadWhen(s_);
        const Term& a = alt ? w.altLoadAnd : w.loadAnd;
        const Term& o = alt ? w.altLoadOr : w.loadOr;
        words_[i] = ((src & Eval(a, i)) | Eval(o, i)) & WordMask(i);
    }

    controls_.clear();
    order_.clear();
    for (const Field& f : table_.fields) {
        if (controls_.count(f.name) || !Holds(f.when, s_)) continue;
        bool wordsPresent = true;
        for (const Seg& g : SegsOf(f))
            wordsPresent = wordsPresent && WordPresent(g.word);
        if (!wordsPresent) continue;
        ControlState c;
        c.kind = f.kind;
        c.field = &f;
        c.visible = Holds(f.visible, s_);
        c.enabled = Holds(f.enabled, s_);
        if (f.kind == Kind::Spin) {
            c.spinMin = f.min;
            c.spinMax = f.max >= 0 ? f.max : static_cast<int>(Ones(f.width));
        }
        controls_.emplace(std::string(f.name), c);
        order_.emplace_back(f.name);
    }
    for (const std::string& name : order_)
        ShowField(controls_.find(name)->second);

    captions_.clear();
    for (const Group& g : table_.groups)
        if (!g.name.empty()) captions_[std::string(g.name)] = std::string(g.caption);
    for (const Tab& t : table_.tabs)
        captions_[std::string(t.name)] = std::string(t.caption);
    WriteDisplays(std::vector<uint32_t>(n, 0xFFFFFFFFu), false);

    if (table_.hooks && table_.hooks->afterLoad) table_.hooks->afterLoad(*this);
    if (table_.storeAtShow)
        for (size_t i = 0; i < n; ++i)
            if (present_[i]) {
                CfgWrite(s_, RefOf(i), StoreValue(i));
                words_[i] = CfgRead(s_, RefOf(i));
            }
}

void ConfigModel::ShowField(ControlState& c) {
    const Field& f = *c.field;
    if (SegsOf(f).empty()) return;  // bound to no bits: shows what its hook gives it
    const uint32_t v = ValueOf(f);
    switch (f.kind) {
        case Kind::Combo:
        case Kind::Radio:
            c.itemIndex = -1;
            for (size_t k = 0; k < f.items.size(); ++k)
                if (f.items[k].value != kNoValue && static_cast<uint32_t>(f.items[k].value) == v) {
                    c.itemIndex = static_cast<int>(k);
                    break;
                }
            if (c.itemIndex < 0) c.kept = v;
            return;
        case Kind::Spin:
            c.spinValue = static_cast<int>(v);
            return;
        case Kind::HexEdit:
            c.text = Format(f.fmt, v);
            return;
    }
}

void ConfigModel::WriteDisplays(const std::vector<uint32_t>& touched, bool changed) {
    auto shows = [&](const DispArg& a) {
        return a.word >= 0 && static_cast<size_t>(a.word) < touched.size() &&
               (touched[static_cast<size_t>(a.word)] & (a.mask << a.shift)) != 0;
    };
    auto value = [&](const DispArg& a) -> uint32_t {
        if (a.word < 0 || static_cast<size_t>(a.word) >= words_.size()) return 0;
        return (words_[static_cast<size_t>(a.word)] >> a.shift) & a.mask;
    };
    for (const Display& d : table_.displays) {
        if (!shows(d.a) && !shows(d.b)) continue;
        const std::string_view fmt = changed && !d.changeFmt.empty() ? d.changeFmt : d.fmt;
        captions_[std::string(d.control)] = Format(fmt, value(d.a), value(d.b));
    }
}

void ConfigModel::Refresh(const std::vector<uint32_t>& touched, const ControlState* except,
                          bool changed) {
    for (auto& [name, c] : controls_) {
        if (&c == except) continue;
        for (const Seg& g : SegsOf(*c.field))
            if (g.load && (touched.at(g.word) & (Ones(g.width) << g.shift))) {
                ShowField(c);
                break;
            }
    }
    WriteDisplays(touched, changed);
}

void ConfigModel::Changed(ControlState& c, const std::vector<uint32_t>& touched) {
    Refresh(touched, &c, true);
    if (table_.hooks && table_.hooks->afterChange) table_.hooks->afterChange(*this, c.field->name);
    if (table_.writes != Writes::AtOnce) return;
    for (size_t i = 0; i < words_.size(); ++i) {
        if (!touched[i] || !present_[i]) continue;
        CfgWrite(s_, RefOf(i), OnceValue(i));
        const uint32_t before = words_[i];
        words_[i] = CfgRead(s_, RefOf(i));
        std::vector<uint32_t> again(words_.size(), 0);
        again[i] = before ^ words_[i];
        if (again[i]) Refresh(again, &c, true);
        WriteDisplays(std::vector<uint32_t>(words_.size(), 0xFFFFFFFFu), true);
    }
}

bool ConfigModel::HasControl(std::string_view name) const {
    return controls_.find(name) != controls_.end();
}

const ControlState& ConfigModel::Control(std::string_view name) const {
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("no control " + std::string(name) + " in " +
                                std::string(table_.formClass));
    return it->second;
}

ControlState& ConfigModel::At(std::string_view name) {
    return const_cast<ControlState&>(Control(name));
}

std::vector<std::string> ConfigModel::Items(std::string_view name) const {
    std::vector<std::string> out;
    for (const Item& i : Control(name).field->items)
        out.emplace_back(i.text);
    return out;
}

std::optional<std::string> ConfigModel::KeptItem(std::string_view name) const {
    const ControlState& c = Control(name);
    if (!c.kept) return std::nullopt;
    // An item written with don't-care bits ("1x : ...") names the kept code by its meaning.
    unsigned width = 0;
    for (const Seg& g : SegsOf(*c.field))
        if (g.load) width += g.width;
    for (const Item& i : c.field->items)
        if (BitsCover(i.text, width, *c.kept))
            return Format("%s (0x%x kept as loaded)", std::string(i.text), *c.kept);
    return Format("0x%x: not a listed code, kept as loaded", *c.kept);
}

std::string ConfigModel::FormCaption() const {
    if (table_.captionFmt.empty()) return std::string(table_.caption);
    return Format(table_.captionFmt, s_.ChipName);
}

std::string ConfigModel::WindowTitle() const {
    std::string caption = FormCaption();
    if (s_.ChipName.empty() || caption.find(s_.ChipName) != std::string::npos) return caption;
    // A resource name is one word; a caption meant for the operator has several.
    if (caption.find(' ') == std::string::npos) return "Configuration Setting for " + s_.ChipName;
    return caption + " - " + s_.ChipName;
}

std::string ConfigModel::Caption(std::string_view name) const {
    const auto it = captions_.find(name);
    return it == captions_.end() ? std::string() : it->second;
}

bool ConfigModel::GroupVisible(size_t group) const {
    const Group& g = table_.groups[group];
    if (g.tab >= 0 && !TabVisible(static_cast<size_t>(g.tab))) return false;
    return Holds(g.visible, s_);
}

bool ConfigModel::TabVisible(size_t tab) const {
    return Holds(table_.tabs[tab].visible, s_);
}

bool ConfigModel::DisplayVisible(size_t display) const {
    return Holds(table_.displays[display].visible, s_);
}

bool ConfigModel::Pick(std::string_view name, int index) {
    const auto it = controls_.find(name);
    if (it == controls_.end()) return false;
    ControlState& c = it->second;
    if (!c.enabled || (c.kind != Kind::Combo && c.kind != Kind::Radio)) return false;
    const size_t listed = c.field->items.size();
    const bool keep = c.kept && static_cast<size_t>(index) == listed;
    if (index < 0 || (static_cast<size_t>(index) >= listed && !keep)) return false;
    c.itemIndex = keep ? -1 : index;
    c.touched = true;
    const int32_t v =
        keep ? static_cast<int32_t>(*c.kept) : c.field->items[static_cast<size_t>(index)].value;
    std::vector<uint32_t> before = words_;
    if (v != kNoValue) InsertValue(*c.field, static_cast<uint32_t>(v));
    std::vector<uint32_t> touched(words_.size());
    for (size_t i = 0; i < words_.size(); ++i)
        touched[i] = before[i] ^ words_[i];
    Changed(c, touched);
    return true;
}

bool ConfigModel::SetSpin(std::string_view name, int value) {
    const auto it = controls_.find(name);
    if (it == controls_.end()) return false;
    ControlState& c = it->second;
    if (!c.enabled || c.kind != Kind::Spin || value < c.spinMin || value > c.spinMax) return false;
    c.spinValue = value;
    c.touched = true;
    std::vector<uint32_t> before = words_;
    InsertValue(*c.field, static_cast<uint32_t>(value));
    std::vector<uint32_t> touched(words_.size());
    for (size_t i = 0; i < words_.size(); ++i)
        touched[i] = before[i] ^ words_[i];
    Changed(c, touched);
    return true;
}

bool ConfigModel::SetText(std::string_view name, std::string text) {
    const auto it = controls_.find(name);
    if (it == controls_.end() || it->second.kind != Kind::HexEdit || !it->second.enabled)
        return false;
    ControlState& c = it->second;
    // A text longer than the edit takes (pasted) is kept whole for OK to refuse: cutting it
    // here would store a value the operator never saw.
    c.text = std::move(text);
    c.touched = true;
    if (table_.hooks && table_.hooks->afterChange) table_.hooks->afterChange(*this, c.field->name);
    return true;
}

std::optional<std::string> ConfigModel::Ok() {
    // Every edit is read before anything is stored: one bad text leaves all words as they were.
    std::vector<std::pair<const Field*, uint32_t>> edits;
    for (const std::string& name : order_) {
        const ControlState& c = controls_.find(name)->second;
        if (c.kind != Kind::HexEdit) continue;
        const Field& f = *c.field;
        unsigned width = 0;
        for (const Seg& g : SegsOf(f))
            width = std::max<unsigned>(width, g.vshift + g.width);
        const int64_t limit = Ones(width);
        const auto v = EditValue(c.text);
        if (!v) return NotAnIntegerText(c.text);
        if (*v < 0 || *v > limit) {
            const std::string range =
                "(" + Format(f.fmt, 0) + " to " + Format(f.fmt, static_cast<uint32_t>(limit)) + ")";
            return Format("'%s' is out of range ", c.text) + range;
        }
        if (f.maxLen && c.text.size() > f.maxLen)
            return Format("'%s' is longer than %d characters", c.text, static_cast<int>(f.maxLen));
        edits.emplace_back(&f, static_cast<uint32_t>(*v));
    }
    for (const auto& [f, v] : edits)
        InsertValue(*f, v);
    if (table_.hooks && table_.hooks->beforeStore) table_.hooks->beforeStore(*this);
    for (size_t i = 0; i < words_.size(); ++i)
        if (present_[i]) CfgWrite(s_, RefOf(i), StoreValue(i));
    if (table_.okWordCount >= 0) s_.CfgWordCount = static_cast<uint8_t>(table_.okWordCount);
    if (table_.hooks && table_.hooks->afterStore) table_.hooks->afterStore(*this, s_);
    return std::nullopt;
}

void ConfigModel::SetWorkWord(size_t i, uint32_t value) {
    const uint32_t before = words_.at(i);
    words_[i] = value & WordMask(i);
    std::vector<uint32_t> touched(words_.size(), 0);
    touched[i] = before ^ words_[i];
    Refresh(touched, nullptr, true);
}

uint32_t ConfigModel::FieldValue(std::string_view name) const {
    return ValueOf(*Control(name).field);
}

void ConfigModel::SetFieldValue(std::string_view name, uint32_t value) {
    std::vector<uint32_t> before = words_;
    InsertValue(*At(name).field, value);
    std::vector<uint32_t> touched(words_.size());
    for (size_t i = 0; i < words_.size(); ++i)
        touched[i] = before[i] ^ words_[i];
    Refresh(touched, nullptr, true);
    ShowField(At(name));
}

void ConfigModel::ShowItem(std::string_view name, int index) {
    At(name).itemIndex = index;
}

void ConfigModel::SetEnabled(std::string_view name, bool on) {
    At(name).enabled = on;
}

void ConfigModel::SetVisible(std::string_view name, bool on) {
    At(name).visible = on;
}

void ConfigModel::SetSpinRange(std::string_view name, int lo, int hi) {
    ControlState& c = At(name);
    c.spinMin = lo;
    c.spinMax = hi;
}

void ConfigModel::ShowSpinValue(std::string_view name, int value) {
    At(name).spinValue = value;
}

void ConfigModel::SetCaption(std::string_view name, std::string text) {
    captions_[std::string(name)] = std::move(text);
}

}  // namespace kalmen::cfgdlg
