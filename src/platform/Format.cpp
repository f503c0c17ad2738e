// Text formatting with the operator-text rules (see Format.h).
#include "platform/Format.h"

#include <cstdio>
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
        size_t j = i + 1;
        auto number = [&](int& value) {
            bool any = false;
            value = 0;
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') {
                value = value * 10 + (fmt[j] - '0');
                ++j;
                any = true;
            }
            return any;
        };
        // Optional argument index "n:".
        {
            const size_t save = j;
            int idx = 0;
            if (number(idx) && j < fmt.size() && fmt[j] == ':') {
                next = static_cast<size_t>(idx);
                ++j;
            } else {
                j = save;
            }
        }
        bool left = false;
        if (j < fmt.size() && fmt[j] == '-') {
            left = true;
            ++j;
        }
        int width = 0;
        number(width);
        int precision = -1;
        if (j < fmt.size() && fmt[j] == '.') {
            ++j;
            number(precision);
        }
        if (j >= fmt.size()) {  // dangling specifier: keep it as text
            out.append(fmt.substr(i));
            break;
        }
        const char type = fmt[j];
        std::string field;
        const FmtArg* a = next < list.size() ? list[next] : nullptr;
        ++next;
        switch (type) {
            case 'd':
            case 'u':
            case 'x':
            case 'X':
                if (a && a->isInt()) field = PadDigits(Digits(*a, type), precision);
                break;
            case 's':
                if (a && !a->isInt()) {
                    field = a->str();
                    if (precision >= 0 && static_cast<size_t>(precision) < field.size())
                        field.resize(static_cast<size_t>(precision));
                }
                break;
            default:  // unknown type: copy the specifier through
                field.assign(fmt.substr(i, j - i + 1));
                --next;
                break;
        }
        if (static_cast<int>(field.size()) < width) {
            const std::string pad(static_cast<size_t>(width) - field.size(), ' ');
            if (left)
                field += pad;
            else
                field.insert(0, pad);
        }
        out += field;
        i = j;
    }
    return out;
}

}  // namespace kalmen
