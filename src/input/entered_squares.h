#pragma once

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

}  // namespace darv
