// Text formatting with the operator-text rules (see Format.h).
#include "platform/Format.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace kalmen {

namespace {

std::string Digits(const FmtArg& a, char type) {
    char buf[32];
    const int64_t v = a.intValue();
    switch (type) {
        case 'd':
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
            break;
        case 'u':
            std::snprintf(buf, sizeof buf, "%llu",
                          static_cast<unsigned long long>(a.is32() ? static_cast<uint32_t>(v)
                                                                   : static_cast<uint64_t>(v)));
            break;
        default:  // 'x' and 'X' both print upper-case digits
            std::snprintf(buf, sizeof buf, "%llX",
                          static_cast<unsigned long long>(a.is32() ? static_cast<uint32_t>(v)
                                                                   : static_cast<uint64_t>(v)));
            break;
    }
    return buf;
}

// Precision on an integer is the minimum number of digits; the sign stays in front.
std::string PadDigits(std::string s, int precision) {
    const bool neg = !s.empty() && s[0] == '-';
    std::string digits = neg ? s.substr(1) : s;
    if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    return neg ? "-" + digits : digits;
}

// One specifier, "%[n:][-][width][.precision]type".
struct Directive {
    bool left = false;
    int width = 0;
    int precision = -1;
    char type = 0;
    size_t end = 0;  // the position of its type character
};

// The decimal number at `at`, which moves past it; false where there is none.
bool ReadNumber(std::string_view fmt, size_t& at, int& value) {
    const size_t from = at;
    value = 0;
    while (at < fmt.size() && fmt[at] >= '0' && fmt[at] <= '9')
        value = value * 10 + (fmt[at++] - '0');
    return at > from;
}

// The specifier after the '%' at `i`, or none where the text ends inside it. An argument index
// "n:" sets the next argument.
std::optional<Directive> ReadDirective(std::string_view fmt, size_t i, size_t& next) {
    size_t j = i + 1;
    int idx = 0;
    if (ReadNumber(fmt, j, idx) && j < fmt.size() && fmt[j] == ':') {
        next = static_cast<size_t>(idx);
        ++j;
    } else {
        j = i + 1;
    }
    Directive d;
    if (j < fmt.size() && fmt[j] == '-') {
        d.left = true;
        ++j;
    }
    ReadNumber(fmt, j, d.width);
    if (j < fmt.size() && fmt[j] == '.') {
        ++j;
        ReadNumber(fmt, j, d.precision);
    }
    if (j >= fmt.size()) return std::nullopt;
    d.type = fmt[j];
    d.end = j;
    return d;
}

// The field a specifier prints for its argument, before its width; nothing for a missing
// argument or one of the wrong kind. False for an unknown type, which takes no argument.
bool Field(const Directive& d, const FmtArg* a, std::string& field) {
    switch (d.type) {
        case 'd':
        case 'u':
        case 'x':
        case 'X':
            if (a && a->isInt()) field = PadDigits(Digits(*a, d.type), d.precision);
            return true;
        case 's':
            if (a && !a->isInt()) {
                field = a->str();
                if (d.precision >= 0 && static_cast<size_t>(d.precision) < field.size())
                    field.resize(static_cast<size_t>(d.precision));
            }
            return true;
        default:
            return false;
    }
}

void PadToWidth(std::string& field, const Directive& d) {
    if (static_cast<int>(field.size()) >= d.width) return;
    const std::string pad(static_cast<size_t>(d.width) - field.size(), ' ');
    if (d.left)
        field += pad;
    else
        field.insert(0, pad);
}

}  // namespace

std::string FormatArgs(std::string_view fmt, std::initializer_list<FmtArg> args) {
    const std::vector<const FmtArg*> list = [&] {
        std::vector<const FmtArg*> l;
        for (const FmtArg& a : args)
            l.push_back(&a);
        return l;
    }();
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t next = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const std::optional<Directive> d = ReadDirective(fmt, i, next);
        if (!d) {  // dangling specifier: keep it as text
            out.append(fmt.substr(i));
            break;
        }
        std::string field;
        const FmtArg* a = next < list.size() ? list[next] : nullptr;
        if (Field(*d, a, field))
            ++next;
        else  // unknown type: copy the specifier through
            field.assign(fmt.substr(i, d->end - i + 1));
        PadToWidth(field, *d);
        out += field;
        i = d->end;
    }
    return out;
}

}  // namespace kalmen
