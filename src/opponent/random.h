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

    // Where the sequence stands, so that a game kept and taken up again goes on with the same
    // numbers; a state of 0 (which xorshift never reaches) is not taken.
    std::uint32_t State() const { return state_; }
    void SetState(std::uint32_t state) {
        if (state != 0) state_ = state;
    }

private:
    std::uint32_t state_;
};

SeededRandom SeedRandom(std::uint8_t timerTickLowByte);

}  // namespace darv
