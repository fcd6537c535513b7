/*
 * Answers move entry's questions from the side to move, and keeps the one-move take-back:
 * MoveBegun copies the board, and TakeBackOnEscape restores that copy.
 */
#include "twoplayer/darv2_entry_host.h"

#include "game/core/shared_commands.h"
#include "rules/position.h"
#include "twoplayer/darv2_game.h"

namespace darv {

const FunctionKeyTable& Darv2EntryHost::FunctionKeys(InputMode mode) {
    return mode == InputMode::EditSquare ? commands_.EditorTable() : commands_.NormalTable();
}

bool Darv2EntryHost::MayMoveFrom(PieceCode code) const {
    return IsPieceOf(players_.sideToMove, code);
}

// Once the copy is overwritten, the previous move can no longer be taken back.
void Darv2EntryHost::MoveBegun() {
    game_.ForbidTakeBack();
    CopyBoardToShown(game_.board, game_.shown);
}

bool Darv2EntryHost::TakeBackOnEscape() {
    // Nothing is taken back when the copy holds no other position than the board's.
    if (!game_.TakeBackAllowed() || SameSquares(game_.board, game_.shown)) return false;
    // The board is restored first, as the recorder and the redraw both work from it.
    RestoreBoardFromShown(game_.board, game_.shown);
    game_.recorder.TakeBack(game_.board, game_.humanColour);
    game_.screen.RedrawAllSquares(game_.board, game_.shown, game_.humanColour);
    players_.PassTurn();
    game_.ForbidTakeBack();
    // The two-row step taken back offers no en passant any more.
    players_.enPassantFile = 0;
    return true;
}

void Darv2EntryHost::PlaceEditedPiece(int file, int row, std::optional<EditedPiece> piece) {
    // The qualifier is needed: inside the class the plain name finds this member, not the shared
    // function.
    darv::PlaceEditedPiece(game_, file, row, piece, EditorColour::White);
}

// White uses stick A, and so does Black when joystick B did not answer.
Stick Darv2EntryHost::CursorStick() const {
    return players_.sideToMove == Colour::Black && players_.joystickBPresent ? Stick::B : Stick::A;
}

bool Darv2EntryHost::ButtonCounts(Stick stick) const {
    return stick == CursorStick();
}

}  // namespace darv
