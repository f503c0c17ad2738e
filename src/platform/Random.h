// The one pseudo-random source of the program, behind an interface so tests can fix the seed.
#pragma once

#include <cstdint>
#include <random>

namespace kalmen {

class IRandom {
  public:
    virtual ~IRandom() = default;
    // Reseeds from the time of day (the window's first show does this once).
    virtual void Randomize() = 0;
    // A value from 0 to range - 1; 0 when range is 0.
    virtual uint32_t Next(uint32_t range) = 0;
};

class SeededRandom final : public IRandom {
  public:
    explicit SeededRandom(uint32_t seed = 0) : gen_(seed) {}
    void Randomize() override;
    uint32_t Next(uint32_t range) override;

  private:
    std::mt19937 gen_;
};

}  // namespace kalmen
