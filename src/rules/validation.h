#pragma once

#include "rules/board.h"
#include "rules/move.h"
#include "rules/move_rights.h"

namespace darv {

// What the rules need to know about the person beyond the board: castling rights and the file
// on which an en passant capture is offered (0 for none).
struct HumanMoveRules {
    bool kingMoved = false;
    bool rookFile1Moved = false;
    bool rookFile8Moved = false;
    int enPassantFile = 0;
};

HumanMoveRules HumanMoveRulesOf(const MoveRights& rights);

enum class MoveKind { Normal, Castling, EnPassant };

enum class RefusalReason {
    Illegal,               // plain refusal
    KingLeftInCheck,       // plain refusal with "K -> C"
    CastlingPieceMoved,    // short refusal, then "KING/ ROOK WAS MOVED"
    CastlingThroughCheck,  // short refusal, then "KING IN/ MOVING THRU CHECK"
};

// The outcome of a validation. When accepted, the board holds the new position: for a
// castling king and rook stand on their new squares (redraw all of row 1); for an en passant
// capture the captured pawn is still on enPassantPawnSquare, removed by the acceptance sequence
// with RemoveEnPassantPawn; a pawn that reached row 8 waits for the promotion prompt.
struct MoveVerdict {
    bool accepted = false;
    RefusalReason reason = RefusalReason::Illegal;
    MoveKind kind = MoveKind::Normal;
    bool promotionPending = false;
    SquareIndex enPassantPawnSquare = 0;
};

// Checks the person's move and, when it stands, makes it on the board. Leaves the board as it
// was on a refusal. Pure: it touches no state of the game. A move onto a king is refused: no
// king is ever taken. The computer's king can stand attacked at the person's turn only after
// one side moved twice in a row (self-play stopped during a search for the person's side); the
// person's move must then end that attack, so that no side ever moves with the other king
// en prise.
MoveVerdict CheckHumanMove(Board& board, const HumanMoveRules& rules, const Move& move);
// The same, with the attack on the computer's king before the move already known (a list of
// the moves of one position asks once).
MoveVerdict CheckHumanMove(Board& board, const HumanMoveRules& rules, const Move& move,
                           bool computerKingAttacked);

// The validation of the one-player program: checks and makes the move, then sets the castling
// rights and humanDoubleStepFile from it. The from-square must hold a person's piece.
MoveVerdict ValidateHumanMove(Board& board, MoveRights& rights, const Move& move);

// Empties the square of the pawn taken en passant. The acceptance sequence does it after the
// redraw and the check test, so validation leaves the pawn standing.
void RemoveEnPassantPawn(Board& board, const MoveVerdict& verdict);

// Whether a negative piece reaches a square holding a positive king (20), by the generators: on
// a board turned for a side, whether that side stands in check.
bool PositiveSideInCheck(const Board& board);

// The same in the one-player program's words: a computer piece reaches the person's king.
bool ComputerReachesHumanKing(const Board& board);

// Whether a person's piece reaches a square holding the computer's king (-20).
bool HumanReachesComputerKing(const Board& board);

}  // namespace darv
