#pragma once

#include <cstdint>

namespace darv {

// From-square and to-square of a move, in the coordinates of the board it is made on.
struct Move {
    std::int16_t fromFile = 0;
    std::int16_t fromRow = 0;
    std::int16_t toFile = 0;
    std::int16_t toRow = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace darv
