// The two language editions. Each executable picks one in main; the texts that differ between
// them are in the edition table (EditionTexts.h).
#pragma once

namespace kalmen {

enum class Edition { English, Chinese };

// A text in both editions, as the object-file readers and image routines still keep their own
// beside their code; everything else is keyed in the edition table.
struct EdText {
    const char* en;
    const char* cn;
    constexpr const char* operator()(Edition e) const { return e == Edition::Chinese ? cn : en; }
};

}  // namespace kalmen
