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

enum class PlayingSide { OwnSide = 1, PersonsSide = -1 };

// The shared record of the one game in memory. Scan variables of the generator protocol
// (the scan mode, origin and target, lineBlocked, kingHit) are not kept here: every scan holds
// them in its own locals, which gives the save/restore duties of nested scans for free.
struct GameState {
    std::int16_t humanColour = 1;  // +1 the person plays White, -1 Black
    std::int16_t humanKingFile = 0;
    std::int16_t humanKingRow = 0;

    // Castling rights of the person; the computer never castles.
    bool humanKingMoved = false;
    bool humanRookFile1Moved = false;
    bool humanRookFile8Moved = false;

    // File of the computer pawn that has just stepped from row 7 to row 5, else 0.
    std::int16_t enPassantFile = 0;
    // File of the person's pawn that has just stepped from row 2 to row 4, else 0. Only read
    // when the computer has no other legal move (see FindComputerEnPassant).
    std::int16_t humanDoubleStepFile = 0;
    bool enPassantCapture = false;

    bool computerInCheck = false;
    bool humanInCheck = false;
    bool computerPromotes = false;

    std::int16_t level = 0;
    float stopScore = 0.0f;
    bool selfPlay = false;
    // The side the engine moves on its turn: its own pieces, or in self-play the person's, on
    // the board turned for it.
    PlayingSide playingSide = PlayingSide::OwnSide;
    bool openingReplyPending = false;
    std::int16_t moveFound = 1;

    Move enteredMove;
    Move bestMove;
    // Set with bestMove when the chosen move is an en passant capture (a last resort only).
    bool bestMoveEnPassant = false;
    float bestScore = 0.0f;

    MoveHistory humanMoveHistory;
    MoveHistory computerMoveHistory;
    bool humanShuttles = false;
    bool computerShuttles = false;
};

}  // namespace darv
