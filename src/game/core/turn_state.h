#pragma once

#include "input/move_found.h"
#include "rules/move.h"
#include "rules/validation.h"

namespace darv {

// The turn cycle's record that both game programs keep in the same way: the move under
// validation and the new-turn mark that move entry reads.
struct TurnState {
    MoveFound moveFound = MoveFound::Found;
    Move enteredMove;
    // The move under validation is an en passant capture.
    bool enPassantCapture = false;

    // The entered squares go to validation: nothing is found yet.
    void BeginValidation(const Move& entered) {
        moveFound = MoveFound::None;
        enPassantCapture = false;
        enteredMove = entered;
    }
    // The rules accepted the move: a generated one is found; castling and en passant are not
    // generated moves.
    void Accept(MoveKind kind) {
        if (kind == MoveKind::Normal) moveFound = MoveFound::Found;
        enPassantCapture = kind == MoveKind::EnPassant;
    }
    // A refusal: the next entry goes on with the same turn and its clock.
    void Refuse() { moveFound = MoveFound::None; }
    // The other side has moved: the next entry begins a turn and restarts the clock.
    void BeginTurn() { moveFound = MoveFound::NewTurn; }
};

}  // namespace darv
