// The chip catalogue as data: the top-level menu, every series menu and every part entry with the
// values it writes into the selected-chip descriptor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kalmen::catalog {

// An Extras value that leaves its descriptor field as it is.
inline constexpr int32_t kKeep = -1;

// How an entry fills the descriptor: from its own constants, or through a routine that a whole
// series shares.
enum class Rule : uint8_t {
    Series,  // in an entry: the rule of its series menu
    Plain,
    Pic18Fxxxx,
    Pic18K40,
    Pic18K83,
    Pic18K42,
    Pic16F153,
    Pic16F152,
    Pic16F188,
    Pic16F184,
    Pic16F180,
    Pic18F6xJ,
    Pic18F8xJ,
    Pic18F2xJ,
    Pic18F4xJ,
    Pic24FJGx6,
    Pic32MK,
    Pic32MM,
    Pic32MX,
    Pic32MZ,
};

// Descriptor values beyond the three constants that every entry carries. A series row holds what
// all its entries store; an entry's own value replaces the series value.
struct Extras {
    int32_t family = kKeep;  // ChipFamily when it is not the series menu's tag
    int32_t flash256 = kKeep;
    int32_t latch = kKeep;
    int32_t calWord = kKeep;
    int32_t fam80 = kKeep;
    int32_t fam81 = kKeep;
    int32_t cfg30 = kKeep;
    int32_t cfg33F = kKeep;      // Cfg33FFeatures bytes 0, 2 and 3 as flags at bits 0, 2 and 3
    int32_t jPartFlags = kKeep;  // stored before the series routine runs
    int32_t optOr = kKeep;       // ChipOptions |= value
    int32_t optSet = kKeep;      // ChipOptions := value
    int32_t uidMode = kKeep;
    int32_t cfgBase = kKeep;
    int32_t eepBase = kKeep;
};

// The named setters of a catalogue row. Each returns a changed copy, so that a row reads as a
// chain of named values: Part("PIC16F1847").Variant(4).FlashK(8).Family(0x23).
template <class Row>
struct RowSetters {
    constexpr Row Family(int32_t code) const { return Extra(&Extras::family, code); }
    constexpr Row Flash256(int32_t units) const { return Extra(&Extras::flash256, units); }
    constexpr Row Latch(int32_t words) const { return Extra(&Extras::latch, words); }
    constexpr Row CalWord(int32_t mode) const { return Extra(&Extras::calWord, mode); }
    constexpr Row Fam80(int32_t variant) const { return Extra(&Extras::fam80, variant); }
    constexpr Row Fam81(int32_t variant) const { return Extra(&Extras::fam81, variant); }
    constexpr Row Cfg30(int32_t features) const { return Extra(&Extras::cfg30, features); }
    constexpr Row Cfg33F(int32_t flags) const { return Extra(&Extras::cfg33F, flags); }
    constexpr Row JPartFlags(int32_t flags) const { return Extra(&Extras::jPartFlags, flags); }
    constexpr Row OptOr(int32_t bits) const { return Extra(&Extras::optOr, bits); }
    constexpr Row OptSet(int32_t bits) const { return Extra(&Extras::optSet, bits); }
    constexpr Row UidMode(int32_t mode) const { return Extra(&Extras::uidMode, mode); }
    constexpr Row CfgBase(int32_t address) const { return Extra(&Extras::cfgBase, address); }
    constexpr Row EepBase(int32_t address) const { return Extra(&Extras::eepBase, address); }

  protected:
    template <class T>
    constexpr Row Set(T Row::*field, T value) const {
        Row row = static_cast<const Row&>(*this);
        row.*field = value;
        return row;
    }

  private:
    constexpr Row Extra(int32_t Extras::*field, int32_t value) const {
        Row row = static_cast<const Row&>(*this);
        (row.*Row::kExtras).*field = value;
        return row;
    }
};

// One item of a series menu. Entries served by a shared routine hold only what the routine takes
// (FlashK of the K42 and J routines); the routine works out the rest. A row is Part(name) and the
// values it states; a value it does not state is 0, an extra it does not state the series row's.
struct Entry : RowSetters<Entry> {
    const char* name;  // menu caption and ChipName; nullptr for a separator
    uint8_t tag;       // variant code, or the position the index-taking routines receive
    uint16_t flashK;   // FlashSizeK
    uint16_t eep;      // EepDataSize
    uint16_t chipId;   // ChipID
    Extras x{};
    Rule rule = Rule::Series;

    static constexpr Extras Entry::*kExtras = &Entry::x;

    // The variant code: ChipType, or what a routine that takes a Variant receives.
    constexpr Entry Variant(uint8_t code) const { return Set(&Entry::tag, code); }
    // The position a routine that takes an Index receives.
    constexpr Entry Index(uint8_t position) const { return Set(&Entry::tag, position); }
    constexpr Entry FlashK(uint16_t k) const { return Set(&Entry::flashK, k); }
    constexpr Entry Eep(uint16_t bytes) const { return Set(&Entry::eep, bytes); }
    constexpr Entry ChipId(uint16_t id) const { return Set(&Entry::chipId, id); }
    // A routine of its own instead of its series menu's.
    constexpr Entry Routine(Rule own) const { return Set(&Entry::rule, own); }
};

constexpr Entry Part(const char* name) {
    Entry e{};
    e.name = name;
    return e;
}

inline constexpr Entry kSep{};

// A series row is Menu(caption, entries) and its tag, its routine when it has one, and the
// extras that all its entries store.
struct Series : RowSetters<Series> {
    const char* caption;
    uint8_t tag;  // as a rule the family code of its parts
    Rule rule;
    Extras common;
    std::span<const Entry> items;  // menu order, separators included

    static constexpr Extras Series::*kExtras = &Series::common;

    constexpr Series Tag(uint8_t code) const { return Set(&Series::tag, code); }
    constexpr Series Routine(Rule shared) const { return Set(&Series::rule, shared); }
};

constexpr Series Menu(const char* caption, std::span<const Entry> items) {
    Series s{};
    s.caption = caption;
    s.rule = Rule::Plain;
    s.items = items;
    return s;
}

enum class TopKind : uint8_t { Part, Group, Series, Separator };

struct TopItem {
    TopKind kind;
    const char* caption = nullptr;  // nullptr for a separator
    uint8_t tag = 0;
    uint8_t firstSeries = 0;  // Part, Series: its row of SeriesTable(); Group: its first series
    uint8_t seriesCount = 0;  // Group: how many series menus it holds
};

// The items of the top-level menu in order.
std::span<const TopItem> TopMenu();

// Row 0 holds the single part entry of the top level; the other rows are the series menus in
// menu order, each top item's rows together.
std::span<const Series> SeriesTable();

struct EntryRef {
    const Series* series;
    const Entry* entry;
    uint16_t seriesRow;
    uint16_t position;  // in its series menu, separators counted
};

// Part entries in menu order (separators left out).
size_t EntryCount();
const EntryRef& EntryAt(size_t index);

// The occurrence-th (from 0) entry captioned `name`, in menu order.
std::optional<size_t> FindEntry(std::string_view name, int occurrence = 0);

// The series menu served by an index-taking routine (K42, J series, PIC24FJxxGx6xx).
const Series& SeriesOfRule(Rule rule);

// The rule an entry follows: its own, or its series menu's.
Rule RuleOf(const EntryRef& ref);

}  // namespace kalmen::catalog
