#pragma once

#include <cstdint>

#include "rules/move.h"

namespace darv {

// The squares of an entered move in screen coordinates: files 1..8 from the
// left, rows 1..8 from the bottom, whatever colour the person plays.
struct EnteredSquares {
    int originFile = 0;
    int originRow = 0;
    int targetFile = 0;
    int targetRow = 0;
    friend bool operator==(const EnteredSquares&, const EnteredSquares&) = default;
};

// The entered squares as the move the rules check.
inline Move MoveOf(const EnteredSquares& squares) {
    auto coordinate = [](int value) { return static_cast<std::int16_t>(value); };
    return {coordinate(squares.originFile), coordinate(squares.originRow),
            coordinate(squares.targetFile), coordinate(squares.targetRow)};
}

}  // namespace darv
