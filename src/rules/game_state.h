#pragma once

#include <cstdint>
#include <string>

namespace darv {

// From-square and to-square of a move, in the coordinates of the board it is made on.
struct Move {
    std::int16_t fromFile = 0;
    std::int16_t fromRow = 0;
    std::int16_t toFile = 0;
    std::int16_t toRow = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

// The last three moves of one side as 8-character move strings (" f r f r"), oldest first.
struct MoveHistory {
    std::string oldest;
    std::string middle;
    std::string newest;
};

// The shared record of the one game in memory. Scan variables of the generator protocol
// (the scan mode, origin and target, lineBlocked, kingHit) are not kept here: every scan holds
// them in its own locals, which gives the save/restore duties of nested scans for free.
struct GameState {
    std::int16_t humanColour = 1;  // +1 the person plays White, -1 Black
    std::int16_t humanKingFile = 0;
    std::int16_t humanKingRow = 0;

    // Castling rights of the person; the computer never castles.
    std::int16_t humanKingMoved = 0;
    std::int16_t humanRookFile1Moved = 0;
    std::int16_t humanRookFile8Moved = 0;

    // File of the computer pawn that has just stepped from row 7 to row 5, else 0.
    std::int16_t enPassantFile = 0;
    // File of the person's pawn that has just stepped from row 2 to row 4, else 0. Only read
    // when the computer has no other legal move (see FindComputerEnPassant).
    std::int16_t humanDoubleStepFile = 0;
    std::int16_t enPassantCapture = 0;

    std::int16_t computerInCheck = 0;
    std::int16_t humanInCheck = 0;
    std::int16_t computerPromotes = 0;

    std::int16_t level = 0;
    float stopScore = 0.0f;
    bool selfPlay = false;
    std::int16_t playingSide = 1;
    std::int16_t openingReplyPending = 0;
    std::int16_t moveFound = 1;

    Move enteredMove;
    Move bestMove;
    // Set with bestMove when the chosen move is an en passant capture (a last resort only).
    bool bestMoveEnPassant = false;
    float bestScore = 0.0f;

    MoveHistory humanMoveHistory;
    MoveHistory computerMoveHistory;
    std::int16_t humanShuttles = 0;
    std::int16_t computerShuttles = 0;
};

}  // namespace darv
