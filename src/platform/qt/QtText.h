// Our texts, UTF-8 in std::string, const char* and string_view alike, as the Qt strings the forms
// show.
#pragma once

#include <QString>
#include <string_view>

namespace kalmen {

inline QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace kalmen
