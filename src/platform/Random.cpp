// Seeded generator used for the random fill of the raw configuration area.
#include "platform/Random.h"

#include <chrono>

namespace kalmen {

void SeededRandom::Randomize() {
    gen_.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

uint32_t SeededRandom::Next(uint32_t range) {
    if (range == 0) return 0;
    return std::uniform_int_distribution<uint32_t>(0, range - 1)(gen_);
}

}  // namespace kalmen
