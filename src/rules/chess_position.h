#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/board.h"
#include "rules/check.h"
#include "rules/chess_move.h"
#include "rules/colour.h"
#include "rules/fen.h"
#include "rules/legal_moves.h"

namespace darv {

// One square's content as chess names it: the kind's letter P N B R Q K and the colour.
struct ChessPiece {
    char kind = ' ';
    Colour colour = Colour::White;
    friend bool operator==(const ChessPiece&, const ChessPiece&) = default;
};

// A chess position on the real squares, whichever side is to move: the one position of the
// system, which the game record, darvuci and the tests all use. It is kept on the rules' board
// turned so that the side to move has the positive pieces at the bottom (for Black the board is
// turned 180 degrees, so board file 1 is the h-file and board row 1 the eighth rank), with each
// side's castling rights seen from its own back row, so that its moves, check, mate and
// stalemate are those of the one move generator; the two counters are the FEN's.
struct ChessPosition {
    FenPosition fen;
    int halfmoveClock = 0;
    int fullmoveNumber = 1;

    // The starting position, White to move, every castling right.
    static ChessPosition Standard();

    Colour ToMove() const { return fen.whiteToMove ? Colour::White : Colour::Black; }
    bool BoardIsTurned() const { return !fen.whiteToMove; }
    // The pieces on the real squares, White's positive.
    Board RealBoard() const;
    std::optional<ChessPiece> PieceAt(ChessSquare square) const;

    // The legal moves of the side to move, on the turned board and on the real squares.
    HumanMoveList LegalBoardMoves() const { return ListHumanLegalMoves(fen.board, fen.mover); }
    std::vector<ChessMove> LegalMoves() const;
    ChessMove ChessMoveOf(const HumanMove& move) const;
    // The legal move with these squares and this promotion letter, if there is one.
    std::optional<HumanMove> LegalMove(const ChessMove& move) const;

    // Makes a legal move: castling rights, en passant and the counters follow, and the board is
    // turned for the other side.
    void Play(const HumanMove& move);

    bool InCheck() const { return ComputerReachesHumanKing(fen.board); }
    MateVerdict Verdict() const { return DecideMate(fen.board, fen.mover); }

    std::string Fen() const;
    // The same pieces on the same squares with the same side to move.
    bool SamePlacement(const ChessPosition& other) const;
    // The same pieces with this side to move, castling rights wherever king and rook stand at
    // home and no en passant: where a record goes on after a move its own position does not
    // allow. After Black's turn the move number goes up.
    ChessPosition Resumed(Colour toMove) const;
    // The same position as the move fullMove of a game that went on before it.
    ChessPosition Numbered(int fullMove) const;
};

// Reads a FEN text of four to six fields; a fullmove number 0 is read as 1. Refuses positions the
// rules cannot play: a side without exactly one king, a pawn on a back rank, the side not to move
// in check. A castling right whose king or rook is not at home, and an en passant square without
// the pawn that has just stepped past it, are dropped. The error names what is wrong.
std::variant<ChessPosition, std::string> PositionFromFen(std::string_view text);

// The pieces of a board whose positive pieces are the colour positive, as a game program's
// screen shows them: with Black positive the board is turned, so its file 1 is the h-file and its
// row 1 the eighth rank. A side may castle where its king and rook stand on their home squares;
// no en passant is offered; the counters are 0 and 1. Any pieces at all, kings or not.
ChessPosition PositionOnBoard(const Board& board, Colour positive, Colour toMove);

}  // namespace darv
