#include "game/core/turn_state.h"

#include <gtest/gtest.h>

namespace darv {
namespace {

// moveFound after a validation: only a generated move is found, so that a take-back after a
// castling or an en passant capture keeps the clock of the turn running; a refusal and the
// start of a validation leave None, a turn of the other side NewTurn.
TEST(TurnState, MoveFoundFollowsTheValidation) {
    const struct {
        MoveKind kind;
        MoveFound found;
        bool enPassantCapture;
    } cases[] = {{MoveKind::Normal, MoveFound::Found, false},
                 {MoveKind::Castling, MoveFound::None, false},
                 {MoveKind::EnPassant, MoveFound::None, true}};
    for (const auto& c : cases) {
        TurnState turn;
        turn.BeginTurn();
        const Move entered{5, 5, 4, 6};
        turn.BeginValidation(entered);
        EXPECT_EQ(turn.moveFound, MoveFound::None);
        EXPECT_EQ(turn.enteredMove, entered);
        turn.Accept(c.kind);
        EXPECT_EQ(turn.moveFound, c.found);
        EXPECT_EQ(turn.enPassantCapture, c.enPassantCapture);
    }

    TurnState turn;
    EXPECT_EQ(turn.moveFound, MoveFound::Found) << "a new game begins with a turn";
    turn.Refuse();
    EXPECT_EQ(turn.moveFound, MoveFound::None);
    turn.BeginTurn();
    EXPECT_EQ(turn.moveFound, MoveFound::NewTurn);
}

}  // namespace
}  // namespace darv
