#pragma once

#include "rules/board.h"
#include "rules/move_rights.h"
#include "rules/validation.h"

namespace darv {

// Start of the computer's turn: whether a person's piece reaches the computer's king (the
// value of computerInCheck).
bool SpotCheckOnComputer(const Board& board);

// Right after the computer's move: copies every square into shown and tells whether a computer
// piece reaches the person's king (then humanInCheck is set).
bool SpotCheckOnHuman(const Board& board, ShownBoard& shown);

// Whether the piece on the square alone reaches the other side's king (the check test of a
// freshly promoted queen).
bool ComputerPieceGivesCheck(const Board& board, SquareIndex square);
bool HumanPieceGivesCheck(const Board& board, SquareIndex square);

// Mate and stalemate are decided on legal moves (en passant included), not on scores.
enum class MateVerdict { HasWayOut, Mated, Stalemated };

// For the computer's side (the negative pieces); humanDoubleStepFile offers its en passant.
MateVerdict DecideComputerMate(const Board& board, const MoveRights& rights);

// For the person's side, with castling and en passant as ValidateHumanMove accepts them.
MateVerdict DecideHumanMate(const Board& board, const MoveRights& rights);
// The same for the positive side of any board with its own rights: the two-player program turns
// the board for Black.
MateVerdict DecideMate(const Board& board, const HumanMoveRules& rules);

// The computer's promotion after its move has been shown and recorded: puts -9 on the square
// in both boards and returns whether the new queen gives check (then the game runs the
// person's mate test). The game clears computerPromotes.
bool PromoteComputerPawn(Board& board, ShownBoard& shown, SquareIndex square);

}  // namespace darv
