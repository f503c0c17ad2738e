// The two language editions. Each executable picks one in main; the texts that differ between
// them are in the edition table (EditionTexts.h).
#pragma once

namespace kalmen {

enum class Edition { English, Chinese };

}  // namespace kalmen
