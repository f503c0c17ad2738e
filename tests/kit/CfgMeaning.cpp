// Reads what a configuration text says (polarity, figures, modes and pins, "Reserved") and holds
// an item's text against the device data's meaning of the value it stores.
#include "kit/CfgMeaning.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <set>

namespace kalmen::kit {

namespace {

bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}
std::string Upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

enum class Tok : uint8_t { Word, Num, Hex, Punct };

struct Token {
    Tok kind = Tok::Word;
    std::string text;
    double num = 0;         // Num: the decimal value; Hex: the value
    bool attached = false;  // joined to the token before it without a blank
    bool lf = false;        // inside a remark on the LF parts
    bool weak = false;      // hexadecimal digits without a mark: an address only in a range
};

// A hexadecimal figure as device texts write one: 0x07FF, 07FFh, 7FFh, FFFh.
bool HexWithSuffix(std::string_view s) {
    if (s.size() < 2 || s.back() != 'h') return false;
    const std::string_view body = s.substr(0, s.size() - 1);
    if (!std::all_of(body.begin(), body.end(), IsHexDigit)) return false;
    return std::any_of(body.begin(), body.end(), IsDigit) || body.size() >= 3;
}

double HexValue(std::string_view s) {
    double v = 0;
    for (char c : s) {
        if (!IsHexDigit(c)) break;
        const int d = IsDigit(c) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        v = v * 16 + d;
    }
    return v;
}

bool IsUnit(std::string_view u) {
    static const std::set<std::string, std::less<>> kUnits = {
        "V",     "mV",   "v",     "MHz",  "kHz",    "KHz",    "Hz",     "GHz",    "MHZ",
        "KHZ",   "khz",  "mhz",   "ms",   "us",     "s",      "sec",    "second", "seconds",
        "W",     "KW",   "kW",    "Kw",   "KB",     "kB",     "B",      "K",      "k",
        "words", "word", "bytes", "byte", "Kwords", "kwords", "Kbytes", "kbytes"};
    return kUnits.count(u) != 0;
}

// Cuts a text into words, figures, hexadecimal figures and punctuation.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view t) : t_(t) {}

    std::vector<Token> Run() {
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (std::isspace(static_cast<unsigned char>(c))) {
                blank_ = true;
                ++i_;
            } else if (IsDigit(c)) {
                Figure();
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                Word();
            } else {
                Push(Tok::Punct, std::string(1, c));
                ++i_;
            }
        }
        return std::move(out_);
    }

  private:
    void Push(Tok kind, std::string text, double num = 0) {
        out_.push_back({kind, std::move(text), num, !blank_ && !out_.empty(), false});
        blank_ = false;
    }

    // "0x" and hexadecimal digits.
    bool PrefixedHex() {
        const size_t i = i_;
        if (t_[i] != '0' || i + 2 >= t_.size() || (t_[i + 1] != 'x' && t_[i + 1] != 'X') ||
            !IsHexDigit(t_[i + 2]))
            return false;
        size_t j = i + 2;
        while (j < t_.size() && IsHexDigit(t_[j]))
            ++j;
        Push(Tok::Hex, std::string(t_.substr(i, j - i)), HexValue(t_.substr(i + 2, j - i - 2)));
        i_ = j;
        return true;
    }

    // A comma between thousands ("8,192") at `j`.
    bool ThousandsComma(size_t j) const {
        return t_[j] == ',' && j + 3 < t_.size() && IsDigit(t_[j + 1]) && IsDigit(t_[j + 2]) &&
               IsDigit(t_[j + 3]) && (j + 4 >= t_.size() || !IsDigit(t_[j + 4]));
    }

    // The figure's digits and decimal point from `i_`, thousands commas left out; `j` ends
    // past them.
    std::string Digits(size_t& j) const {
        std::string digits;
        for (j = i_; j < t_.size();) {
            const bool point = t_[j] == '.' && j + 1 < t_.size() && IsDigit(t_[j + 1]);
            if (IsDigit(t_[j]) || point)
                digits += t_[j++];
            else if (ThousandsComma(j))
                ++j;
            else
                break;
        }
        return digits;
    }

    void Figure() {
        if (PrefixedHex()) return;
        size_t j = i_;
        const std::string digits = Digits(j);
        size_t k = j;
        while (k < t_.size() && IsAlnum(t_[k]))
            ++k;
        const std::string_view tail = t_.substr(j, k - j);
        const std::string_view whole = t_.substr(i_, k - i_);
        const bool decimal = digits.find('.') != std::string::npos;
        if (!tail.empty() && !decimal && whole.find(',') == std::string_view::npos &&
            HexWithSuffix(whole)) {
            Push(Tok::Hex, std::string(whole), HexValue(whole));
        } else if (tail.empty() || IsUnit(tail)) {
            Push(Tok::Num, digits, std::stod(digits));
            if (!tail.empty()) {
                blank_ = false;
                Push(Tok::Word, std::string(tail));
            }
        } else if (tail[0] == 'x' || tail[0] == 'X') {
            Push(Tok::Num, digits, std::stod(digits));
            Push(Tok::Word, "x");
            if (tail.size() > 1) Push(Tok::Word, std::string(tail.substr(1)));
        } else if (!decimal && std::all_of(whole.begin(), whole.end(), IsHexDigit) &&
                   whole.size() >= 3) {
            Push(Tok::Hex, std::string(whole), HexValue(whole));
            out_.back().weak = true;
        } else {
            Push(Tok::Word, std::string(whole));
        }
        i_ = k;
    }

    void Word() {
        size_t j = i_;
        while (j < t_.size() && (IsAlnum(t_[j]) || t_[j] == '_'))
            ++j;
        const std::string_view w = t_.substr(i_, j - i_);
        if (HexWithSuffix(w))
            Push(Tok::Hex, std::string(w), HexValue(w));
        else
            Push(Tok::Word, std::string(w));
        i_ = j;
    }

    std::string_view t_;
    size_t i_ = 0;
    bool blank_ = true;
    std::vector<Token> out_;
};

// Whether the bracketed tokens (from, k) are a remark on the LF parts: "(1.90V on LF parts)",
// "(LF: 1.9V)".
bool LfRemark(const std::vector<Token>& out, size_t from, size_t k) {
    for (size_t m = from + 1; m < k; ++m) {
        if (out[m].text != "LF" || m + 1 >= k) continue;
        const std::string next = Lower(out[m + 1].text);
        if (next == ":" || next.starts_with("part") || next.starts_with("device") || next == "only")
            return true;
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view t) {
    std::vector<Token> out = Tokenizer(t).Run();
    std::vector<size_t> open;
    for (size_t k = 0; k < out.size(); ++k) {
        if (out[k].kind == Tok::Punct && out[k].text == "(") open.push_back(k);
        if (out[k].kind != Tok::Punct || out[k].text != ")" || open.empty()) continue;
        const size_t from = open.back();
        open.pop_back();
        if (LfRemark(out, from, k))
            for (size_t m = from; m <= k; ++m)
                out[m].lf = true;
    }
    return out;
}

// A figure with what it measures: V volts, F hertz, W words, B bytes, A an address, R a ratio
// (the larger side over the smaller), T seconds, P a percentage, K a block number, X a
// multiplier.
struct Quantity {
    char kind = 'A';
    double value = 0;
    bool lf = false;
};

bool SameQuantity(const Quantity& a, const Quantity& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case 'V':
            return std::fabs(a.value - b.value) < 0.006;
        case 'F':
        case 'T':
            return std::fabs(a.value - b.value) <= 0.02 * std::max(a.value, b.value);
        default:
            return a.value == b.value;
    }
}

// The unit word after a figure: its kind and factor, or kind 0.
std::pair<char, double> UnitOf(const std::vector<Token>& toks, size_t at, size_t& used) {
    used = 0;
    if (at < toks.size() && toks[at].kind == Tok::Punct && toks[at].text == "%") {
        used = 1;
        return {'P', 1};
    }
    if (at >= toks.size() || toks[at].kind != Tok::Word) return {0, 0};
    const std::string& u = toks[at].text;
    const std::string lu = Lower(u);
    used = 1;
    if (u == "V" || u == "v") return {'V', 1};
    if (u == "mV") return {'V', 0.001};
    if (lu == "mhz") return {'F', 1e6};
    if (lu == "khz") return {'F', 1e3};
    if (lu == "hz") return {'F', 1};
    if (lu == "ghz") return {'F', 1e9};
    if (lu == "percent") return {'P', 1};
    if (u == "ms") return {'T', 1e-3};
    if (u == "us") return {'T', 1e-6};
    if (u == "s" || lu == "sec" || lu == "second" || lu == "seconds") return {'T', 1};
    if (lu == "words" || lu == "word" || u == "W") return {'W', 1};
    if (lu == "bytes" || lu == "byte" || u == "B") return {'B', 1};
    if (u == "KW" || u == "kW" || u == "Kw" || lu == "kwords") return {'W', 1024};
    if (u == "KB" || u == "kB" || lu == "kbytes") return {'B', 1024};
    if (u == "K" || u == "k") {
        size_t more = 0;
        const auto [kind, f] = UnitOf(toks, at + 1, more);
        if ((kind == 'W' || kind == 'B') && f == 1) {
            used = 1 + more;
            return {kind, 1024};
        }
    }
    used = 0;
    return {0, 0};
}

struct Reading {
    bool reserved = false;
    int pos = 0, neg = 0;  // polarity marks
    std::vector<Quantity> quantities;
    std::set<std::string> modes;      // mode and pin names, upper case
    std::set<std::string> contrasts;  // low/high, internal/external ...
    std::set<std::string> pins;       // port pins ("RA3", "RC6", "GP3"), every name of a pin
    std::string words;                // the text's words, lower case, one blank apart
    std::string first;                // its first word, upper case
};

// A port pin: R, the port's letter and the bit ("RA3", "RG15"), or GP and the bit.
bool IsPinName(std::string_view w) {
    const bool port = w.size() >= 2 && w[0] == 'R' && w[1] >= 'A' && w[1] <= 'L';
    if (!port && !w.starts_with("GP")) return false;
    const std::string_view bit = w.substr(2);
    return !bit.empty() && bit.size() <= 2 && std::all_of(bit.begin(), bit.end(), IsDigit);
}

bool IsModeWord(const std::string& w) {
    if (w.size() < 2) return false;
    int upper = 0;
    bool digit = false;
    for (char c : w) {
        upper += IsUpper(c) ? 1 : 0;
        digit = digit || IsDigit(c);
    }
    if (upper < 2 && !(upper >= 1 && digit && IsUpper(w[0]))) return false;
    static const std::set<std::string, std::less<>> kNot = {
        "ON", "OFF", "LF",  "ENABLED", "DISABLED", "NOT", "AND", "OR",  "THE",
        "IS", "MHZ", "KHZ", "HZ",      "KB",       "KW",  "MV",  "NO",  "ALL",
        "OF", "TO",  "IN",  "FOR",     "BY",       "AT",  "BIT", "BITS"};
    return kNot.count(Upper(w)) == 0;
}

std::string Contrast(const std::string& lw) {
    static const std::set<std::string, std::less<>> kWords = {"low",      "high",    "medium",
                                                              "digital",  "analog",  "internal",
                                                              "external", "primary", "secondary"};
    if (lw == "higher") return "high";
    if (lw == "lower") return "low";
    return kWords.count(lw) ? lw : std::string();
}

bool IsDash(const std::vector<Token>& toks, size_t k) {
    return k < toks.size() &&
           ((toks[k].kind == Tok::Punct && toks[k].text == "-") || Lower(toks[k].text) == "to");
}

bool IsFigure(const Token& t) {
    return t.kind == Tok::Num || t.kind == Tok::Hex;
}

// The figures of a text and what each measures.
class FigureReader {
  public:
    explicit FigureReader(const std::vector<Token>& toks)
        : toks_(toks), used_(toks.size()), unitOf_(toks.size(), {0, 0}), unitLen_(toks.size(), 0) {}

    std::vector<Quantity> Run() {
        // Figures with units, and ranges whose first end takes the second's unit ("4-32 MHz").
        for (size_t i = 0; i < toks_.size(); ++i) {
            if (toks_[i].kind != Tok::Num) continue;
            size_t n = 0;
            unitOf_[i] = UnitOf(toks_, i + 1, n);
            unitLen_[i] = n;
        }
        for (size_t i = 0; i + 2 < toks_.size(); ++i)
            if (IsDash(toks_, i + 1) && IsFigure(toks_[i]) && IsFigure(toks_[i + 2])) Range(i);
        for (size_t i = 0; i < toks_.size(); ++i)
            if (!used_[i]) One(i);
        return std::move(all_);
    }

  private:
    void Add(char kind, double v, size_t at) { all_.push_back({kind, v, toks_[at].lf}); }

    // A range from token i to token i + 2.
    void Range(size_t i) {
        if (toks_[i].kind == Tok::Hex || toks_[i + 2].kind == Tok::Hex) {
            // "004000-007FFFh": one end in hexadecimal makes both ends addresses.
            for (const size_t e : {i, i + 2}) {
                const Token& t = toks_[e];
                const bool plain = t.kind == Tok::Num && t.text.find('.') == std::string::npos &&
                                   unitOf_[e].first == 0;
                if (plain || (t.kind == Tok::Hex && t.weak)) {
                    Add('A', HexValue(t.text), e);
                    used_[e] = true;
                }
            }
        } else if (unitOf_[i].first == 0 && unitOf_[i + 2].first != 0) {
            unitOf_[i] = unitOf_[i + 2];
        }
    }

    // The figure token i stands for, if any.
    void One(size_t i) {
        const Token& t = toks_[i];
        if (t.kind == Tok::Hex) {
            if (!t.weak) Add('A', t.num, i);
        } else if (t.kind == Tok::Num && unitOf_[i].first != 0) {
            Add(unitOf_[i].first, t.num * unitOf_[i].second, i);
            for (size_t k = 1; k <= unitLen_[i]; ++k)
                used_[i + k] = true;
        } else if (t.kind == Tok::Num && i + 2 < toks_.size() && toks_[i + 1].text == ":" &&
                   toks_[i + 2].kind == Tok::Num && toks_[i + 1].attached &&
                   toks_[i + 2].attached) {
            const double a = t.num, b = toks_[i + 2].num;
            if (a > 0 && b > 0) Add('R', std::max(a, b) / std::min(a, b), i);
            used_[i + 2] = true;
        } else if (t.kind == Tok::Num && i + 1 < toks_.size() && Lower(toks_[i + 1].text) == "x") {
            Add('X', t.num, i);
        } else if (t.kind == Tok::Word && i + 1 < toks_.size() && toks_[i + 1].kind == Tok::Num) {
            WordBeforeFigure(i);
        }
    }

    // "block 2", "divided by 4".
    void WordBeforeFigure(size_t i) {
        const std::string lw = Lower(toks_[i].text);
        if (lw == "block") Add('K', toks_[i + 1].num, i);
        if (lw == "by" && i > 0) {
            const std::string before = Lower(toks_[i - 1].text);
            if (before == "divide" || before == "divided" || before == "div")
                Add('R', toks_[i + 1].num, i);
        }
    }

    const std::vector<Token>& toks_;
    std::vector<bool> used_;
    std::vector<std::pair<char, double>> unitOf_;
    std::vector<size_t> unitLen_;
    std::vector<Quantity> all_;
};

// On an LF part the LF remark's figures stand for the ones beside it.
std::vector<Quantity> ForPart(const std::vector<Quantity>& all, bool lfPart) {
    std::vector<Quantity> out;
    const bool anyLf = std::any_of(all.begin(), all.end(), [](const Quantity& q) { return q.lf; });
    for (const Quantity& q : all) {
        const bool lfKindGiven =
            anyLf && std::any_of(all.begin(), all.end(),
                                 [&](const Quantity& o) { return o.lf && o.kind == q.kind; });
        if (!lfKindGiven || q.lf == lfPart) out.push_back(q);
    }
    return out;
}

// The text's words, lower case, and each one's token; its modes, contrasts and "Reserved".
void ReadWords(const std::vector<Token>& toks, Reading& r, std::vector<std::string>& lw,
               std::vector<size_t>& at) {
    for (size_t i = 0; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (t.kind != Tok::Word) continue;
        lw.push_back(Lower(t.text));
        at.push_back(i);
        // A pin goes by its first name: "RA6/OSC2/CLKOUT" is RA6, whatever function it has.
        const bool laterName = i >= 2 && toks[i - 1].text == "/" && toks[i - 1].attached &&
                               t.attached && toks[i - 2].kind == Tok::Word &&
                               IsModeWord(toks[i - 2].text);
        std::string mode = Upper(t.text);
        if (mode == "CLKOUT") mode = "CLKO";
        if (IsModeWord(t.text) && !laterName) r.modes.insert(mode);
        if (IsPinName(t.text)) r.pins.insert(t.text);
        if (const std::string c = Contrast(lw.back()); !c.empty()) r.contrasts.insert(c);
        // A code the data calls unimplemented has no function, as a reserved one.
        if (lw.back() == "reserved" || lw.back() == "unimplemented") r.reserved = true;
    }
    // "I/O" is a mode word, and so are compounds of two ("LF-INTOSC", "HS+PLL").
    for (size_t i = 0; i + 2 < toks.size(); ++i) {
        const bool join =
            toks[i + 1].kind == Tok::Punct && toks[i + 1].attached && toks[i + 2].attached;
        if (!join) continue;
        if (toks[i + 1].text == "/" && Upper(toks[i].text) == "I" && Upper(toks[i + 2].text) == "O")
            r.modes.insert("IO");
        if ((toks[i + 1].text == "-" || toks[i + 1].text == "+") && IsModeWord(toks[i].text) &&
            IsModeWord(toks[i + 2].text))
            r.modes.insert(Upper(toks[i].text + toks[i + 2].text));
    }
    for (const std::string& w : lw)
        r.words += (r.words.empty() ? "" : " ") + w;
    if (!lw.empty()) r.first = Upper(lw.front());
    // A clock output is the CLKO function, however a text words it.
    if (r.words.find("clock out") != std::string::npos) r.modes.insert("CLKO");
}

// Whether "on" at token `ti` is a polarity mark rather than a preposition ("on the RA6 pin").
bool OnMarks(const std::vector<Token>& toks, size_t ti) {
    static const std::set<std::string, std::less<>> kAfterOn = {"and",  "or",    "in",  "during",
                                                                "when", "while", "for", "but"};
    const bool capsOn = toks[ti].text == "ON";
    const bool last = ti + 1 >= toks.size();
    const bool beforePunct = !last && toks[ti + 1].kind == Tok::Punct && toks[ti + 1].text != "-" &&
                             toks[ti + 1].text != "/";
    const bool beforeJoin = !last && kAfterOn.count(Lower(toks[ti + 1].text)) != 0;
    return capsOn || last || beforePunct || beforeJoin;
}

// Polarity. A negation turns the next marked word within three words.
void ReadPolarity(const std::vector<Token>& toks, const std::vector<std::string>& lw,
                  const std::vector<size_t>& at, Reading& r) {
    static const std::set<std::string, std::less<>> kPos = {
        "enabled",  "enable",  "enables",   "active", "activated", "protected", "protect",
        "protects", "allowed", "permitted", "may",    "can",       "will"};
    static const std::set<std::string, std::less<>> kNeg = {
        "disabled",    "disable",     "disables", "inactive",
        "deactivated", "unprotected", "cannot",   "off"};
    static const std::set<std::string, std::less<>> kNegators = {"not", "no", "never", "nor"};
    int pendingNot = 0;
    for (size_t k = 0; k < lw.size(); ++k) {
        const std::string& w = lw[k];
        int mark = 0;
        // "no protection" marks the noun.
        if (kPos.count(w) || (w == "protection" && pendingNot > 0) ||
            (w == "on" && OnMarks(toks, at[k])))
            mark = 1;
        else if (kNeg.count(w))
            mark = -1;
        if (kNegators.count(w)) {
            pendingNot = 3;
            continue;
        }
        if (mark != 0 && k + 1 < lw.size() && lw[k + 1] == "not") {
            mark = -mark;  // "may not", "will not"
            ++k;
        }
        if (mark != 0 && pendingNot > 0) {
            mark = -mark;
            pendingNot = 0;
        } else if (pendingNot > 0) {
            --pendingNot;
        }
        if (mark > 0) ++r.pos;
        if (mark < 0) ++r.neg;
    }
}

Reading Read(std::string_view text, bool lfPart) {
    Reading r;
    const std::vector<Token> toks = Tokenize(text);
    r.quantities = ForPart(FigureReader(toks).Run(), lfPart);
    std::vector<std::string> lw;
    std::vector<size_t> at;
    ReadWords(toks, r, lw, at);
    ReadPolarity(toks, lw, at, r);
    return r;
}

int Polarity(const Reading& r) {
    if (r.pos > 0 && r.neg == 0) return 1;
    if (r.neg > 0 && r.pos == 0) return -1;
    return 0;
}

std::string Join(const std::set<std::string>& s) {
    std::string out;
    for (const std::string& w : s)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string KindName(char kind) {
    switch (kind) {
        case 'V':
            return "voltage";
        case 'F':
            return "frequency";
        case 'W':
        case 'B':
            return "size";
        case 'A':
            return "address";
        case 'R':
            return "ratio";
        case 'T':
            return "time";
        case 'P':
            return "percentage";
        case 'K':
            return "block";
        default:
            return "multiplier";
    }
}

std::string Show(const Quantity& q) {
    struct Unit {
        char kind;
        const char* before;
        const char* after;
    };
    static constexpr Unit kUnits[] = {{'V', "", "V"},  {'F', "", "Hz"},     {'T', "", "s"},
                                      {'P', "", "%"},  {'W', "", " words"}, {'B', "", " bytes"},
                                      {'R', "1:", ""}, {'K', "block ", ""}};
    char buf[48];
    if (q.kind == 'A') {
        std::snprintf(buf, sizeof buf, "%llXh", static_cast<unsigned long long>(q.value));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%g", q.value);
    for (const Unit& u : kUnits)
        if (u.kind == q.kind) return u.before + std::string(buf) + u.after;
    return std::string(buf) + "x";
}

// The data's words for a value; some descriptions begin with the value's bits ("101X External RC
// oscillator"), which say nothing of its meaning. A hexadecimal number ("0x0000 to 0x0FFF") is
// no such bits.
std::string MeaningText(const ValueFacts& v) {
    if (v.meaning.empty()) return v.name;
    if (v.meaning.size() > 2 && v.meaning[0] == '0' && (v.meaning[1] == 'x' || v.meaning[1] == 'X'))
        return v.meaning;
    const size_t end = v.meaning.find_first_not_of("01xX");
    if (end >= 2 && end != std::string::npos && v.meaning[end] == ' ')
        return v.meaning.substr(v.meaning.find_first_not_of(' ', end));
    return v.meaning;
}

bool IsLfPart(const std::string& part) {
    const std::string u = Upper(part);
    return u.find("LF") != std::string::npos && u.find("(L)F") == std::string::npos;
}

}  // namespace

std::string ItemMeaning(std::string_view itemText) {
    const size_t at = itemText.find_first_not_of("01xX");
    if (at == 0 || at == std::string_view::npos) return std::string(itemText);
    const size_t sep = itemText.find_first_not_of(' ', at);
    if (sep == std::string_view::npos || (itemText[sep] != '=' && itemText[sep] != ':'))
        return std::string(itemText);
    const size_t from = itemText.find_first_not_of(" =:", sep);
    return from == std::string_view::npos ? std::string() : std::string(itemText.substr(from));
}

namespace {

// Figures the text gives that the data does not, per kind the data speaks of.
void FigureContradictions(const Reading& item, const Reading& data, std::vector<std::string>& why) {
    const auto& dq = data.quantities;
    for (const Quantity& q : item.quantities) {
        const bool kindGiven = std::any_of(dq.begin(), dq.end(), [&](const Quantity& d) {
            return d.kind == q.kind || (q.kind == 'W' && d.kind == 'B') ||
                   (q.kind == 'B' && d.kind == 'W');
        });
        if (!kindGiven) continue;
        const bool found = std::any_of(dq.begin(), dq.end(),
                                       [&](const Quantity& d) { return SameQuantity(q, d); });
        const bool otherUnit =
            (q.kind == 'W' || q.kind == 'B') &&
            std::none_of(dq.begin(), dq.end(), [&](const Quantity& d) { return d.kind == q.kind; });
        if (!found && !otherUnit)
            why.push_back("another " + KindName(q.kind) + " (" + Show(q) + ")");
    }
}

std::set<std::string> Marks(const Reading& r) {
    std::set<std::string> marks = r.modes;
    marks.insert(r.contrasts.begin(), r.contrasts.end());
    return marks;
}

// The text of another value word for word, or more of its modes and pins that tell another
// value apart than this one.
void OtherValueContradictions(const Reading& item, const Reading& data, const SettingFacts& setting,
                              size_t value, bool lf, std::vector<std::string>& why) {
    const std::set<std::string> itemMarks = Marks(item), dataMarks = Marks(data);
    const int ip = Polarity(item), dp = Polarity(data);
    const std::string thisName = Upper(setting.values[value].name);
    for (size_t k = 0; k < setting.values.size(); ++k) {
        if (k == value) continue;
        const Reading other = Read(MeaningText(setting.values[k]), lf);
        if (other.reserved) continue;
        if (other.words == item.words && other.words != data.words) {
            why.push_back("is the text of value " + setting.values[k].name);
            continue;
        }
        // A text whose polarity is the value's and not the other's speaks of this value, and so
        // does one that names this value and not the other.
        if (ip != 0 && ip == dp && Polarity(other) == -dp) continue;
        const std::string otherName = Upper(setting.values[k].name);
        if (IsModeWord(thisName) && item.modes.count(thisName) && !item.modes.count(otherName))
            continue;
        const std::set<std::string> otherMarks = Marks(other);
        std::set<std::string> forOther, forThis;
        for (const std::string& m : itemMarks) {
            if (otherMarks.count(m) && !dataMarks.count(m)) forOther.insert(m);
            if (dataMarks.count(m) && !otherMarks.count(m)) forThis.insert(m);
        }
        // More of the text's marks belong to the other value than to this one.
        if (forOther.size() > forThis.size())
            why.push_back("names " + Join(forOther) + ", which tells value " +
                          setting.values[k].name + " apart");
    }
}

// A port pin the data does not name for this value. Where the data names no pin for the value,
// an item whose pins are none of those the data names for the setting's other values.
void PinContradictions(const Reading& item, const Reading& data, const SettingFacts& setting,
                       bool lf, std::vector<std::string>& why) {
    if (item.pins.empty()) return;
    std::set<std::string> extra;
    if (!data.pins.empty()) {
        for (const std::string& p : item.pins)
            if (!data.pins.count(p)) extra.insert(p);
        if (!extra.empty())
            why.push_back("names pin " + Join(extra) + " where the data names " + Join(data.pins));
        return;
    }
    std::set<std::string> named;
    for (const ValueFacts& v : setting.values) {
        const Reading other = Read(MeaningText(v), lf);
        named.insert(other.pins.begin(), other.pins.end());
    }
    const bool shared = std::any_of(item.pins.begin(), item.pins.end(),
                                    [&](const std::string& p) { return named.count(p) != 0; });
    if (!named.empty() && !shared)
        why.push_back("names pin " + Join(item.pins) + " where the data names " + Join(named));
}

// Another setting of the part as the text's subject ("PWRTE enabled" over BOREN).
void OtherSettingSubject(const Reading& item, const Reading& data, const SettingFacts& setting,
                         const MeaningContext& context, std::vector<std::string>& why) {
    std::set<std::string> own = {Upper(setting.name)};
    for (const std::string& a : setting.aliases)
        own.insert(Upper(a));
    for (const std::string& s : context.otherSettings) {
        const std::string u = Upper(s);
        if (u.size() >= 3 && item.first == u && !own.count(u) && !data.modes.count(u))
            why.push_back("names the setting " + u);
    }
}

}  // namespace

std::optional<std::string> MeaningContradiction(std::string_view itemText,
                                                const SettingFacts& setting, size_t value,
                                                const MeaningContext& context) {
    if (value >= setting.values.size()) return "no such value of " + setting.name;
    const bool lf = IsLfPart(context.part);
    const Reading item = Read(ItemMeaning(itemText), lf);
    const std::string dataText = MeaningText(setting.values[value]);
    const Reading data = Read(dataText, lf);
    std::vector<std::string> why;

    // "Reserved" against a real value and back.
    if (item.reserved && !data.reserved) why.emplace_back("says reserved, the value is a real one");
    if (!item.reserved && data.reserved) why.emplace_back("the value is reserved");
    if ((data.reserved || item.reserved) && why.empty()) return std::nullopt;

    // Polarity.
    const int ip = Polarity(item), dp = Polarity(data);
    if (ip != 0 && dp != 0 && ip != dp)
        why.emplace_back(ip > 0 ? "says enabled/on/protected where the value is the opposite"
                                : "says disabled/off/unprotected where the value is the opposite");

    FigureContradictions(item, data, why);
    OtherValueContradictions(item, data, setting, value, lf, why);
    OtherSettingSubject(item, data, setting, context, why);
    PinContradictions(item, data, setting, lf, why);

    if (why.empty()) return std::nullopt;
    std::string out;
    for (const std::string& w : why) {
        if (out.find(w) != std::string::npos) continue;
        out += (out.empty() ? "" : "; ") + w;
    }
    return out + " (data: \"" + dataText + "\")";
}

namespace {

// A name without its trailing digits, and whether it had any.
std::pair<std::string, bool> Stem(const std::string& w) {
    size_t e = w.size();
    while (e > 0 && IsDigit(w[e - 1]))
        --e;
    return {w.substr(0, e), e < w.size()};
}

// Why a word of a label names something else than what its control covers: another setting of
// the part, or another of a numbered series; nothing when it does not.
std::optional<std::string> WordContradiction(const std::string& w, const std::set<std::string>& own,
                                             const std::set<std::string>& settings) {
    if (w.size() < 2 || std::all_of(w.begin(), w.end(), IsDigit) || own.count(w))
        return std::nullopt;
    if (settings.count(w)) return "names the setting " + w;
    const auto [ws, wNumbered] = Stem(w);
    if (!wNumbered) return std::nullopt;
    for (const std::string& o : own) {
        const auto [os, oNumbered] = Stem(o);
        if (oNumbered && os == ws) {
            std::string text = "names " + w;
            text += " over ";
            text += o;
            return text;
        }
    }
    return std::nullopt;
}

// The longest common subsequence of two names.
size_t Common(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1, 0), prev(b.size() + 1, 0);
    for (char ca : a) {
        for (size_t j = 0; j < b.size(); ++j)
            row[j + 1] = ca == b[j] ? prev[j] + 1 : std::max(row[j], prev[j + 1]);
        std::swap(row, prev);
    }
    return prev[b.size()];
}

// Whether a label's name is a spelling of one of `own`: most of the shorter name's letters in
// order in the longer ("CP1" of CP, "OSC" of FOSC, "WDPS" of WDTPS).
bool Relates(const std::string& t, const std::set<std::string>& own) {
    const std::string ts = Stem(t).first;
    return std::any_of(own.begin(), own.end(), [&](const std::string& o) {
        const std::string os = Stem(o).first;
        const size_t shorter = std::min(ts.size(), os.size());
        return shorter > 0 && 2 * Common(ts, os) >= std::max<size_t>(shorter, 2);
    });
}

// A label's words, upper case; `nameStyle` tells whether all are names in capitals ("CP1:CP0:")
// and none a word of a sentence.
std::vector<std::string> LabelWords(std::string_view label, bool& nameStyle) {
    std::vector<std::string> tokens;
    std::string word;
    nameStyle = true;
    for (size_t i = 0; i <= label.size(); ++i) {
        const char c = i < label.size() ? label[i] : ' ';
        if (IsAlnum(c) || c == '_') {
            word += c;
            continue;
        }
        if (!word.empty()) {
            nameStyle = nameStyle && std::none_of(word.begin(), word.end(), [](char x) {
                            return std::islower(static_cast<unsigned char>(x)) != 0;
                        });
            tokens.push_back(Upper(word));
        }
        word.clear();
    }
    return tokens;
}

}  // namespace

std::optional<std::string> LabelContradiction(std::string_view label,
                                              const std::vector<const SettingFacts*>& covered,
                                              const std::vector<std::string>& partSettings) {
    std::set<std::string> own;
    for (const SettingFacts* s : covered) {
        own.insert(Upper(s->name));
        for (const std::string& a : s->aliases)
            own.insert(Upper(a));
    }
    std::set<std::string> settings;
    for (const std::string& s : partSettings)
        settings.insert(Upper(s));
    bool nameStyle = true;
    const std::vector<std::string> tokens = LabelWords(label, nameStyle);
    std::vector<std::string> why;
    for (const std::string& t : tokens)
        if (auto w = WordContradiction(t, own, settings)) why.push_back(std::move(*w));
    // A label of names must name what the control covers, however spelt.
    const bool anyName = std::any_of(tokens.begin(), tokens.end(), [](const std::string& t) {
        return t.size() >= 2 && !std::all_of(t.begin(), t.end(), IsDigit);
    });
    if (why.empty() && nameStyle && anyName && !own.empty() &&
        std::none_of(tokens.begin(), tokens.end(),
                     [&](const std::string& t) { return Relates(t, own); })) {
        std::string names;
        for (const std::string& o : own)
            names += (names.empty() ? "" : " ") + o;
        why.push_back("names none of what it covers (" + names + ")");
    }
    if (why.empty()) return std::nullopt;
    std::string out;
    for (const std::string& w : why)
        out += (out.empty() ? "" : "; ") + w;
    return out;
}

}  // namespace kalmen::kit
