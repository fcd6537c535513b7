/*
 * Lets one set of move rules, written for positive pieces moving up from the bottom, serve both
 * colours. White's board, rights and moves go to the rules as they are; Black's are turned first,
 * and what comes back is turned again, so callers work in real squares throughout. The functions
 * hold no state: the board and the castling flags belong to the caller. The en passant and
 * castling records read the board after the move, so they come after a successful
 * ValidatePlayerMove.
 */
#include "twoplayer/sides.h"

#include "rules/position.h"

namespace darv {

std::int16_t SideToMoveNumber(Colour colour) {
    return colour == Colour::White ? -1 : +1;
}

Colour SideToMoveOf(std::int16_t number) {
    return number == 1 ? Colour::Black : Colour::White;
}

HumanMoveRules RulesFor(Colour colour, const CastlingFlags& flags, int enPassantFile) {
    if (colour == Colour::White) {
        return {flags.kingMoved, flags.rookFile1Moved, flags.rookFile8Moved, enPassantFile};
    }
    // The turned board counts files from the other side, so file 3 becomes 9 - 3 = 6. Zero means
    // no en passant chance and must stay 0, as 9 is no file.
    return {flags.kingMoved, flags.rookFile8Moved, flags.rookFile1Moved,
            enPassantFile == 0 ? 0 : 9 - enPassantFile};
}

Board BoardFor(Colour colour, const Board& board) {
    return colour == Colour::White ? board : TurnedBoard(board);
}

Move MoveFor(Colour colour, const Move& move) {
    return colour == Colour::White ? move : Mirrored(move);
}

bool InCheck(const Board& board, Colour colour) {
    return PositiveSideInCheck(BoardFor(colour, board));
}

MoveVerdict ValidatePlayerMove(Board& board, Colour colour, const CastlingFlags& flags,
                               int enPassantFile, const Move& move) {
    const HumanMoveRules rules = RulesFor(colour, flags, enPassantFile);
    if (colour == Colour::White) return CheckHumanMove(board, rules, move);
    Board turned = TurnedBoard(board);
    MoveVerdict verdict = CheckHumanMove(turned, rules, Mirrored(move));
    if (!verdict.accepted) return verdict;
    // Only an accepted move is copied back; a refusal has returned above with the caller's board
    // untouched.
    board = TurnedBoard(turned);
    if (verdict.kind == MoveKind::EnPassant) {
        verdict.enPassantPawnSquare = Mirrored(verdict.enPassantPawnSquare);
    }
    return verdict;
}

int EnPassantFileAfter(const Board& board, const Move& move) {
    const PieceCode moved = board.At(move.toRow, move.toFile);
    const bool white = moved == piece::kPawn && move.fromRow == 2 && move.toRow == 4;
    const bool black = moved == -piece::kPawn && move.fromRow == 7 && move.toRow == 5;
    // A pawn stepping from row 2 to row 4 on file 5 gives 5; one going from row 3 to row 4 gives
    // 0.
    return white || black ? move.toFile : 0;
}

void RecordCastlingRights(CastlingFlags& flags, Colour colour, const Board& board,
                          const Move& move) {
    const PieceCode king = colour == Colour::White ? piece::kKing : -piece::kKing;
    const int backRow = colour == Colour::White ? 1 : 8;
    // The king is looked for on the to-square, as the move has already been made. The corner tests
    // need only the from-square: whatever leaves a corner, no unmoved rook stands there any
    // longer.
    if (board.At(move.toRow, move.toFile) == king) {
        flags.kingMoved = true;
    } else if (move.fromRow == backRow && move.fromFile == 1) {
        flags.rookFile1Moved = true;
    } else if (move.fromRow == backRow && move.fromFile == 8) {
        flags.rookFile8Moved = true;
    }
}

void RecordTakenCorner(CastlingFlags& otherFlags, Colour other, const Move& move) {
    const int backRow = other == Colour::White ? 1 : 8;
    if (move.toRow != backRow) return;
    if (move.toFile == 1) otherFlags.rookFile1Moved = true;
    if (move.toFile == 8) otherFlags.rookFile8Moved = true;
}

}  // namespace darv
