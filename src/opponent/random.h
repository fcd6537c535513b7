#pragma once

#include <cstdint>

namespace darv {

// The computer's source of chance: uniform numbers in [0, 1). Tests replace it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextUniform() = 0;
};

// The project's own generator, seeded from the low byte of the timer tick count, so there are
// 256 sequences of play for the same moves of the person.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint8_t seed);
    float NextUniform() override;

private:
    std::uint32_t state_;
};

SeededRandom SeedRandom(std::uint8_t timerTickLowByte);

}  // namespace darv
