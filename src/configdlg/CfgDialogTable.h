// What a configuration dialog is, as data: its working words (where each is loaded from and
// stored to), its fields (control, bits, items), its groups, tabs and value displays, and the
// few hooks for what no table can say. One engine (ConfigModel) runs every table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/CfgWordRef.h"
#include "core/DefDIVo4In1.h"

namespace kalmen::cfgdlg {

// A rule over the chosen chip (visibility, presence, a variant); nullptr means always.
using ChipPred = bool (*)(const State&);

// An item that stands for no value of its field: picking it changes no bit.
inline constexpr int32_t kNoValue = -1;

struct Item {
    int32_t value;
    std::string_view text;
};

enum class Kind : uint8_t {
    Combo,    // picks one item
    Spin,     // a number within [min, max]
    HexEdit,  // a number typed as text, read when OK is pressed
    Radio,    // a radio group: picks one item; bound to bits only through its items' values
};

// Bits [vshift, vshift + width) of a field's value sit at bits [shift, shift + width) of working
// word `word`. A field with several segments is split over places or words; a segment with
// `load` false only receives the value (a mirrored copy).
struct Seg {
    uint8_t word = 0;
    uint8_t shift = 0;
    uint8_t width = 0;
    uint8_t vshift = 0;
    bool load = true;
};

struct Field {
    std::string_view name;  // the control's objectName
    uint8_t word = 0;
    uint8_t shift = 0;
    uint8_t width = 0;
    std::span<const Item> items{};
    Kind kind = Kind::Combo;
    uint8_t group = 0;             // index into DialogTable::groups
    std::string_view label{};      // the label's text
    std::string_view labelName{};  // the label's objectName, when the form names it
    ChipPred when = nullptr;       // present (loaded, shown, stored) for this chip
    ChipPred visible = nullptr;    // shown (a hidden field keeps its bits)
    ChipPred enabled = nullptr;    // the operator may change it
    std::span<const Seg> segs{};   // in place of (word, shift, width): split or mirrored
    int32_t min = 0;               // spin range
    int32_t max = -1;              // -1: the field's width decides
    uint8_t maxLen = 0;            // hex edit: characters
    std::string_view fmt{};        // hex edit: how the value is shown ("0x%0.4x")

    constexpr Field In(uint8_t g) const {
        Field f = *this;
        f.group = g;
        return f;
    }
    constexpr Field Label(std::string_view text, std::string_view objectName = {}) const {
        Field f = *this;
        f.label = text;
        f.labelName = objectName;
        return f;
    }
    constexpr Field When(ChipPred p) const {
        Field f = *this;
        f.when = p;
        return f;
    }
    constexpr Field Show(ChipPred p) const {
        Field f = *this;
        f.visible = p;
        return f;
    }
    constexpr Field Enable(ChipPred p) const {
        Field f = *this;
        f.enabled = p;
        return f;
    }
    constexpr Field Split(std::span<const Seg> s) const {
        Field f = *this;
        f.segs = s;
        return f;
    }
};

constexpr Field Combo(std::string_view name, uint8_t word, uint8_t shift, uint8_t width,
                      std::span<const Item> items) {
    Field f;
    f.name = name;
    f.word = word;
    f.shift = shift;
    f.width = width;
    f.items = items;
    return f;
}

constexpr Field Spin(std::string_view name, uint8_t word, uint8_t shift, uint8_t width, int32_t lo,
                     int32_t hi) {
    Field f;
    f.name = name;
    f.kind = Kind::Spin;
    f.word = word;
    f.shift = shift;
    f.width = width;
    f.min = lo;
    f.max = hi;
    return f;
}

constexpr Field HexEdit(std::string_view name, uint8_t word, uint8_t shift, uint8_t width,
                        std::string_view fmt, uint8_t maxLen) {
    Field f;
    f.name = name;
    f.kind = Kind::HexEdit;
    f.word = word;
    f.shift = shift;
    f.width = width;
    f.fmt = fmt;
    f.maxLen = maxLen;
    return f;
}

constexpr Field Radio(std::string_view name, std::span<const Item> items) {
    Field f;
    f.name = name;
    f.kind = Kind::Radio;
    f.items = items;
    return f;
}

// One operand of a load or store rule: a constant, the word's mask or its complement, or the
// bits that the word's present fields cover; each ANDed with `c`.
enum class TermKind : uint8_t { Const, Mask, NotMask, Covered };
struct Term {
    TermKind kind = TermKind::Const;
    uint32_t c = 0;
};
constexpr Term K(uint32_t c) {
    return {TermKind::Const, c};
}
constexpr Term MaskOf(uint32_t c = 0xFFFFFFFFu) {
    return {TermKind::Mask, c};
}
constexpr Term NotMaskOf(uint32_t c = 0xFFFFFFFFu) {
    return {TermKind::NotMask, c};
}
constexpr Term Covered(uint32_t c = 0xFFFFFFFFu) {
    return {TermKind::Covered, c};
}

// A working word: loaded as (source AND loadAnd) OR loadOr, stored on OK as
// (word AND storeAnd) OR storeOr; in a dialog that writes at once, each change stores it by the
// `once` rule when one is given, else by the OK rule.
struct Word {
    CfgRef ref;
    std::string_view name;
    Term loadAnd = K(0xFFFFFFFFu);
    Term loadOr = K(0);
    Term storeAnd = K(0xFFFFFFFFu);
    Term storeOr = K(0);
    Term onceAnd = K(0xFFFFFFFFu);
    Term onceOr = K(0);
    bool hasOnce = false;
    // Other load and store rules for the parts `altWhen` holds for.
    ChipPred altLoadWhen = nullptr;
    Term altLoadAnd = K(0xFFFFFFFFu);
    Term altLoadOr = K(0);
    ChipPred altStoreWhen = nullptr;
    Term altStoreAnd = K(0xFFFFFFFFu);
    Term altStoreOr = K(0);
    ChipPred when = nullptr;  // present for this chip
    bool atCfgBase = false;   // ref.index counts from the low byte of CfgBaseAddr

    constexpr Word Load(Term a, Term o = K(0)) const {
        Word w = *this;
        w.loadAnd = a;
        w.loadOr = o;
        return w;
    }
    constexpr Word Store(Term a, Term o = K(0)) const {
        Word w = *this;
        w.storeAnd = a;
        w.storeOr = o;
        return w;
    }
    constexpr Word LoadIf(ChipPred p, Term a, Term o = K(0)) const {
        Word w = *this;
        w.altLoadWhen = p;
        w.altLoadAnd = a;
        w.altLoadOr = o;
        return w;
    }
    constexpr Word StoreIf(ChipPred p, Term a, Term o = K(0)) const {
        Word w = *this;
        w.altStoreWhen = p;
        w.altStoreAnd = a;
        w.altStoreOr = o;
        return w;
    }
    constexpr Word Once(Term a, Term o = K(0)) const {
        Word w = *this;
        w.onceAnd = a;
        w.onceOr = o;
        w.hasOnce = true;
        return w;
    }
    constexpr Word When(ChipPred p) const {
        Word w = *this;
        w.when = p;
        return w;
    }
    constexpr Word FromCfgBase() const {
        Word w = *this;
        w.atCfgBase = true;
        return w;
    }
};

constexpr Word WordAt(CfgRef ref, std::string_view name) {
    Word w;
    w.ref = ref;
    w.name = name;
    return w;
}

// A tab sheet or a group box; a group with tab -1 lies on the form itself. Tabs with the same
// page control form one tab widget, on the form or inside a group box; it opens on the tab marked
// `opens` (else on its first).
struct Tab {
    std::string_view name;
    std::string_view caption;
    ChipPred visible = nullptr;
    std::string_view pageControl = "PageControl1";
    int8_t inGroup = -1;
    bool opens = false;
};
struct Group {
    std::string_view name;  // empty: an unnamed frame
    std::string_view caption;
    int8_t tab = -1;
    ChipPred visible = nullptr;
};

// One argument of a value display: (word >> shift) AND mask.
struct DispArg {
    int8_t word = -1;  // -1: none
    uint8_t shift = 0;
    uint32_t mask = 0xFFFFFFFFu;
};

// A text that shows working words: the caption of a group or a tab, or a read-only edit of its
// own (with a label) when `control` names neither. Rewritten at show and after every change of a
// word it shows; `changeFmt`, when given, serves after a change.
struct Display {
    std::string_view control;
    std::string_view fmt;
    DispArg a;
    DispArg b{};
    std::string_view changeFmt{};
    std::string_view label{};
    std::string_view labelName{};
    ChipPred visible = nullptr;
};

class ConfigModel;

// What no table can say, named where the dialog's table is.
struct Hooks {
    // After the controls were loaded.
    void (*afterLoad)(ConfigModel&) = nullptr;
    // After the operator changed a control (its field already stored).
    void (*afterChange)(ConfigModel&, std::string_view control) = nullptr;
    // On OK, after the edits were applied to the words and before they are stored.
    void (*beforeStore)(ConfigModel&) = nullptr;
    // On OK, after the words were stored: what is stored besides words.
    void (*afterStore)(ConfigModel&, State&) = nullptr;
};

// When the shared words change.
enum class Writes : uint8_t {
    OnOk,    // OK stores the words; Cancel leaves them
    AtOnce,  // every change stores the changed word at once (Cancel keeps it)
};

struct DialogTable {
    std::string_view formClass{};   // TCfg16F180XForm
    std::string_view unit{};        // Config16F180Xx
    std::string_view objectName{};  // Cfg16F180XForm
    std::string_view caption{};     // the resource caption
    std::string_view captionFmt{};  // "%s" takes ChipName; empty: the resource caption stands
    std::span<const Word> words{};
    std::span<const Field> fields{};
    std::span<const Group> groups{};
    std::span<const Tab> tabs{};
    std::span<const Display> displays{};
    std::string_view okName = "BitBtn1";
    std::string_view cancelName = "BitBtn2";
    Writes writes = Writes::OnOk;
    bool storeAtShow = false;  // the store rule runs once when the dialog is shown
    int8_t okWordCount = -1;   // OK sets CfgWordCount to it
    const Hooks* hooks = nullptr;
};

}  // namespace kalmen::cfgdlg
