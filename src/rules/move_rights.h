#pragma once

#include <cstdint>

namespace darv {

// What the rules need beyond the board in the one-player game: the person's castling rights
// (the computer never castles) and the en passant chance of either side. Validation and the
// computer's move keep it up to date; the rules take it as a value.
struct MoveRights {
    bool humanKingMoved = false;
    bool humanRookFile1Moved = false;
    bool humanRookFile8Moved = false;

    // File of the computer pawn that has just stepped from row 7 to row 5, else 0.
    std::int16_t enPassantFile = 0;
    // File of the person's pawn that has just stepped from row 2 to row 4, else 0. Only read
    // when the computer has no other legal move (see FindComputerEnPassant).
    std::int16_t humanDoubleStepFile = 0;
    friend bool operator==(const MoveRights&, const MoveRights&) = default;
};

}  // namespace darv
