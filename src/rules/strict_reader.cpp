#include "rules/strict_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "rules/fen.h"
#include "rules/generators.h"
#include "rules/validation.h"

namespace darv {

namespace {

bool IsCounter(std::string_view field, int least) {
    if (field.empty() || field.size() > 6) return false;
    for (const char c : field) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return std::atoi(std::string(field).c_str()) >= least;
}

struct Census {
    int kings = 0;
    int pawns = 0;
    int pieces = 0;
};

// Pieces of one side (White the positive codes) and its pawns on a back rank.
std::optional<std::string> CountPieces(const Board& board, int sign) {
    Census census;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = board.At(row, file);
            if (code == piece::kEmpty || (code > 0) != (sign > 0)) continue;
            ++census.pieces;
            if (code == sign * piece::kKing) ++census.kings;
            if (code != sign * piece::kPawn) continue;
            ++census.pawns;
            if (row == 1 || row == 8) return "a pawn on a back rank";
        }
    }
    const std::string side = sign > 0 ? "White" : "Black";
    if (census.kings != 1) return side + " has " + std::to_string(census.kings) + " kings";
    if (census.pawns > 8) return side + " has more than 8 pawns";
    if (census.pieces > 16) return side + " has more than 16 pieces";
    return std::nullopt;
}

// Each letter of the castling field needs its king and rook at home.
std::optional<std::string> CheckCastling(const Board& board, std::string_view castling) {
    if (castling == "-") return std::nullopt;
    for (const char right : castling) {
        const bool white = right == 'K' || right == 'Q';
        const int row = white ? 1 : 8;
        const int sign = white ? 1 : -1;
        const int rookFile = (right == 'K' || right == 'k') ? 8 : 1;
        if (std::string_view("KQkq").find(right) == std::string_view::npos ||
            castling.find(right) != castling.rfind(right)) {
            return "a castling field that is not one";
        }
        if (board.At(row, 5) != sign * piece::kKing ||
            board.At(row, rookFile) != sign * piece::kRook) {
            return std::string("a castling right without its king and rook: ") + right;
        }
    }
    return std::nullopt;
}

// The square the pawn passed over must be empty with the one it came from, the pawn beyond it.
std::optional<std::string> CheckEnPassant(const Board& board, std::string_view square,
                                          bool whiteToMove) {
    if (square == "-") return std::nullopt;
    const int passedRow = whiteToMove ? 6 : 3;
    if (square.size() != 2 || square[0] < 'a' || square[0] > 'h' || square[1] != '0' + passedRow) {
        return "an en passant square that is not one";
    }
    const int file = square[0] - 'a' + 1;
    const int forward = whiteToMove ? -1 : 1;  // the direction the pawn stepped
    const PieceCode pawn = whiteToMove ? -piece::kPawn : piece::kPawn;
    if (board.At(passedRow, file) != piece::kEmpty ||
        board.At(passedRow - forward, file) != piece::kEmpty ||
        board.At(passedRow + forward, file) != pawn) {
        return "an en passant square without its pawn";
    }
    return std::nullopt;
}

// The squares of the pieces of the side not to move that reach the king of the side to move.
// The board is turned so that the side to move is the person's (positive).
std::vector<SquareIndex> Checkers(const Board& board) {
    std::vector<SquareIndex> checkers;
    ScanBoard([&](SquareIndex square) {
        if (!IsComputerPiece(board[square])) return false;
        bool hit = false;
        GenerateComputerPieceMoves(
            board, square, [&](SquareIndex target) { hit |= board[target] == piece::kKing; });
        if (hit) checkers.push_back(square);
        return false;
    });
    return checkers;
}

SquareIndex KingSquare(const Board& board) {
    SquareIndex king = 0;
    ScanBoard([&](SquareIndex square) {
        if (board[square] == piece::kKing) king = square;
        return king != 0;
    });
    return king;
}

// Two checkers and the king on one line: no last move can have given both checks.
bool OnOneLine(SquareIndex a, SquareIndex b, SquareIndex king) {
    const int dFile = FileOf(b) - FileOf(a);
    const int dRow = RowOf(b) - RowOf(a);
    const bool aligned = dFile == 0 || dRow == 0 || std::abs(dFile) == std::abs(dRow);
    const int cross = dFile * (RowOf(king) - RowOf(a)) - dRow * (FileOf(king) - FileOf(a));
    return aligned && cross == 0;
}

}  // namespace

std::optional<std::string> StrictReaderRefusal(std::string_view fen) {
    const std::vector<std::string_view> fields = FenFields(fen);
    if (fields.size() != 6) return "not six fields";
    const std::optional<Board> real = PlacementFromFen(fields[0]);
    const std::optional<FenPosition> position = BoardFromFen(fen);
    if (!real || !position) return "a FEN that cannot be read";
    if (!IsCounter(fields[4], 0) || !IsCounter(fields[5], 1)) return "move counters that are not";
    for (const int sign : {1, -1}) {
        if (auto refusal = CountPieces(*real, sign)) return refusal;
    }
    if (auto refusal = CheckCastling(*real, fields[2])) return refusal;
    if (auto refusal = CheckEnPassant(*real, fields[3], position->whiteToMove)) return refusal;
    // From here on the side to move is the person's, the other the computer's.
    const Board& board = position->board;
    if (HumanReachesComputerKing(board)) return "the side not to move is in check";
    const std::vector<SquareIndex> checkers = Checkers(board);
    if (checkers.size() > 2) return "more than two pieces give check";
    if (checkers.size() == 2 && OnOneLine(checkers[0], checkers[1], KingSquare(board))) {
        return "two checks along one line";
    }
    return std::nullopt;
}

}  // namespace darv
