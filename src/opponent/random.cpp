#include "opponent/random.h"

namespace darv {

SeededRandom::SeededRandom(std::uint8_t seed)
    // Spread the 256 seeds over the state space; xorshift needs a state other than 0.
    : state_((static_cast<std::uint32_t>(seed) + 1u) * 2654435761u) {}

float SeededRandom::NextUniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits give every float of [0, 1) with step 2^-24, never 1.0.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

SeededRandom SeedRandom(std::uint8_t timerTickLowByte) {
    return SeededRandom(timerTickLowByte);
}

}  // namespace darv
