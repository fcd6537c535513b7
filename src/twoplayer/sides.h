#pragma once

#include <cstdint>
#include <string_view>

#include "rules/board.h"
#include "rules/colour.h"
#include "rules/move.h"
#include "rules/validation.h"

namespace darv {

// The two players: White's pieces are the positive codes, Black's the
// negative ones, and White starts at the bottom. The position is never
// turned between them.

// The colour's name, as the game record calls its player.
constexpr std::string_view ColourName(Colour colour) {
    return colour == Colour::White ? "White" : "Black";
}

// Whether the code is one of the colour's pieces.
constexpr bool IsPieceOf(Colour colour, PieceCode code) {
    return colour == Colour::White ? IsPositivePiece(code) : IsNegativePiece(code);
}

// The side to move as a game file keeps it: -1 White, +1 Black.
std::int16_t SideToMoveNumber(Colour colour);
// Any number other than +1 is White's turn: a one-player game file ends in
// -1, so the side at the bottom moves.
Colour SideToMoveOf(std::int16_t number);

// One side's castling rights, on its own back row.
struct CastlingFlags {
    bool kingMoved = false;
    bool rookFile1Moved = false;
    bool rookFile8Moved = false;
};

// The rights of one side as the rules see them: White's as they stand;
// Black's on the board turned for Black, where its rook of file 8 stands on
// file 1 and the en passant file is counted from the other side.
HumanMoveRules RulesFor(Colour colour, const CastlingFlags& flags, int enPassantFile);

// The board as the side to move sees it, its pieces positive at the bottom:
// as it stands for White, a turned copy for Black.
Board BoardFor(Colour colour, const Board& board);
Move MoveFor(Colour colour, const Move& move);

// Whether the colour's king stands attacked.
bool InCheck(const Board& board, Colour colour);

// Validates the side's move and, when it stands, makes it on the board (for
// Black on a turned copy, which is turned back; no other copy is touched).
// The verdict's squares are those of the board.
MoveVerdict ValidatePlayerMove(Board& board, Colour colour, const CastlingFlags& flags,
                               int enPassantFile, const Move& move);

// The en passant chance a move leaves: the to-file when a pawn has just
// stepped two rows from its starting row, else 0. board holds the move made.
int EnPassantFileAfter(const Board& board, const Move& move);

// The castling rights after an ordinary move of the side: the king moved, or
// a rook left its corner.
void RecordCastlingRights(CastlingFlags& flags, Colour colour, const Board& board,
                          const Move& move);

// A move onto one of the other side's rook corners has taken that rook: a
// rook set there later may not castle.
void RecordTakenCorner(CastlingFlags& otherFlags, Colour other, const Move& move);

}  // namespace darv
