// The engine every configuration dialog runs on: it loads a dialog table's working words from the
// state, answers what each control shows, takes the operator's choices, and stores on OK. It
// never opens a box: a refused OK returns the text to show, and nothing is stored.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

struct ControlState {
    Kind kind = Kind::Combo;
    const Field* field = nullptr;  // the row that is present for this chip
    bool visible = true;
    bool enabled = true;
    int itemIndex = -1;
    // A value no item lists, as the field last showed it: offered as an item of its own, which
    // puts those bits back.
    std::optional<uint32_t> kept;
    int spinValue = 0;
    int spinMin = 0;
    int spinMax = 0;
    std::string text;      // a hex edit's text
    bool touched = false;  // the operator changed it since the dialog was shown
};

// Whether a field sets code, write, table-read, boot or data-memory protection: what the
// operator must never miss. Judged by its label and item texts.
bool IsProtection(const Field& f);

class ConfigModel {
  public:
    ConfigModel(const DialogTable& table, State& s);

    const DialogTable& Table() const { return table_; }
    State& S() { return s_; }
    const State& S() const { return s_; }

    // The dialog is shown: working words loaded, controls set, captions written.
    void Load();

    // What the form shows.
    std::string FormCaption() const;
    // The window's title: the form's caption, followed by the chip's name when the caption does
    // not name the chip itself; a caption that is only a form's resource name gives way to
    // "Configuration Setting for" and the chip's name.
    std::string WindowTitle() const;
    // The controls present for this chip, in table order.
    const std::vector<std::string>& Controls() const { return order_; }
    bool HasControl(std::string_view name) const;
    // Throws std::out_of_range for a name the dialog does not have.
    const ControlState& Control(std::string_view name) const;
    std::vector<std::string> Items(std::string_view name) const;
    // The item that stands for a list's kept value ("0x3: not a listed code, kept as loaded"), or
    // nothing when it has none. Pick takes it as the index after the listed items.
    std::optional<std::string> KeptItem(std::string_view name) const;
    // Caption of a group, a tab or a display edit.
    std::string Caption(std::string_view name) const;
    bool GroupVisible(size_t group) const;
    bool TabVisible(size_t tab) const;
    bool DisplayVisible(size_t display) const;

    // The operator's actions. Pick and SetSpin return false when the control takes no such
    // choice (unknown, disabled, outside its list or range); Pick takes the kept value's item at
    // the index after the listed items.
    bool Pick(std::string_view name, int index);
    bool SetSpin(std::string_view name, int value);
    bool SetText(std::string_view name, std::string text);
    // Checks every edit, then stores. The text to show when something is refused (nothing was
    // stored then), or nothing.
    std::optional<std::string> Ok();

    // For the hooks.
    bool WordPresent(size_t i) const;
    uint32_t WorkWord(size_t i) const { return words_.at(i); }
    void SetWorkWord(size_t i, uint32_t value);
    uint32_t FieldValue(std::string_view name) const;
    void SetFieldValue(std::string_view name, uint32_t value);
    void ShowItem(std::string_view name, int index);
    void SetEnabled(std::string_view name, bool on);
    void SetVisible(std::string_view name, bool on);
    void SetSpinRange(std::string_view name, int lo, int hi);
    void ShowSpinValue(std::string_view name, int value);
    void SetCaption(std::string_view name, std::string text);
    // The stored value of word i as OK would store it now.
    uint32_t StoreValue(size_t i) const;
    // What a change stores at once in a dialog that writes at once.
    uint32_t OnceValue(size_t i) const;

  private:
    ControlState& At(std::string_view name);
    std::vector<Seg> SegsOf(const Field& f) const;
    uint32_t ValueOf(const Field& f) const;
    // Writes a field's value into its segments; returns the mask of changed bits per word.
    void InsertValue(const Field& f, uint32_t value);
    uint32_t Covered(size_t word) const;
    uint32_t Eval(const Term& t, size_t word) const;
    CfgRef RefOf(size_t word) const;
    uint32_t WordMask(size_t word) const;
    void ShowField(ControlState& c);
    // Controls and displays that show the bits in `touched` are shown anew; `except` keeps
    // what the operator just picked.
    void Refresh(const std::vector<uint32_t>& touched, const ControlState* except, bool changed);
    void WriteDisplays(const std::vector<uint32_t>& touched, bool changed);
    void Changed(ControlState& c, const std::vector<uint32_t>& touched);

    const DialogTable& table_;
    State& s_;
    std::vector<uint32_t> words_;
    std::vector<bool> present_;
    std::map<std::string, ControlState, std::less<>> controls_;
    std::vector<std::string> order_;
    std::map<std::string, std::string, std::less<>> captions_;
};

}  // namespace kalmen::cfgdlg
