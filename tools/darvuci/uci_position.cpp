#include "tools/darvuci/uci_position.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "rules/position.h"
#include "rules/validation.h"

namespace darv {

namespace {

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return fields;
}

std::optional<int> ParseCount(std::string_view text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < minimum) {
        return std::nullopt;
    }
    return value;
}

bool CastlingFieldIsWellFormed(std::string_view field) {
    if (field == "-") return true;
    if (field.empty() || field.size() > 4) return false;
    return field.find_first_not_of("KQkq") == std::string_view::npos;
}

bool EnPassantFieldIsWellFormed(std::string_view field, bool whiteToMove) {
    if (field == "-") return true;
    return field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' &&
           field[1] == (whiteToMove ? '6' : '3');
}

Board Turned(const Board& board) {
    Board turned = board;
    ShownBoard work;
    RotateBoard(turned, work);
    return turned;
}

// Rights survive only while the king and the rook stand where castling needs them. The king
// starts on file 5 for White and, on the turned board, on file 4 for Black.
void DropRightsWithoutPieces(const Board& ownView, int kingFile, HumanMoveRules& rules) {
    if (ownView.At(1, kingFile) != piece::kKing) rules.kingMoved = true;
    if (ownView.At(1, 1) != piece::kRook) rules.rookFile1Moved = true;
    if (ownView.At(1, 8) != piece::kRook) rules.rookFile8Moved = true;
}

// The capture is offered only when the other side's pawn stands as if it had just stepped two
// rows, past the empty square it would be taken on.
void DropEnPassantWithoutPawn(const Board& board, HumanMoveRules& rules) {
    const int file = rules.enPassantFile;
    if (file == 0) return;
    const bool pawnStepped = board.At(5, file) == -piece::kPawn &&
                             board.At(6, file) == piece::kEmpty &&
                             board.At(7, file) == piece::kEmpty;
    if (!pawnStepped) rules.enPassantFile = 0;
}

std::optional<UciError> CheckPlayable(const Board& board) {
    int humanKings = 0;
    int computerKings = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = board.At(row, file);
            humanKings += code == piece::kKing;
            computerKings += code == -piece::kKing;
            if ((row == 1 || row == 8) && std::abs(code) == piece::kPawn) {
                return UciError{"a pawn stands on a back rank"};
            }
        }
    }
    if (humanKings != 1 || computerKings != 1) {
        return UciError{"each side needs exactly one king"};
    }
    if (HumanReachesComputerKing(board)) return UciError{"the side not to move is in check"};
    return std::nullopt;
}

char FenLetter(PieceCode code, bool white) {
    char lower = 'k';
    switch (std::abs(code)) {
        case piece::kPawn:
            lower = 'p';
            break;
        case piece::kKnight:
            lower = 'n';
            break;
        case piece::kBishop:
            lower = 'b';
            break;
        case piece::kRook:
            lower = 'r';
            break;
        case piece::kQueen:
            lower = 'q';
            break;
        default:
            break;
    }
    return white ? static_cast<char>(std::toupper(lower)) : lower;
}

}  // namespace

UciPosition StartPosition() {
    UciPosition position;
    SetUpInitialPosition(position.fen.board);
    return position;
}

std::variant<UciPosition, UciError> ParseFenPosition(std::string_view fen) {
    const std::vector<std::string_view> fields = SplitFields(fen);
    if (fields.size() < 4 || fields.size() > 6) {
        return UciError{"a FEN needs four to six fields"};
    }
    if (fields[1] != "w" && fields[1] != "b") return UciError{"the side to move must be w or b"};
    if (!CastlingFieldIsWellFormed(fields[2])) return UciError{"bad castling field"};
    if (!EnPassantFieldIsWellFormed(fields[3], fields[1] == "w")) {
        return UciError{"bad en passant field"};
    }

    const std::string text = std::string(fields[0]) + ' ' + std::string(fields[1]) + ' ' +
                             std::string(fields[2]) + ' ' + std::string(fields[3]);
    const std::optional<FenPosition> read = BoardFromFen(text);
    if (!read) return UciError{"bad piece placement"};

    UciPosition position;
    position.fen = *read;
    if (fields.size() >= 5) {
        const std::optional<int> halfmoves = ParseCount(fields[4], 0);
        if (!halfmoves) return UciError{"bad halfmove clock"};
        position.halfmoveClock = *halfmoves;
    }
    if (fields.size() == 6) {
        // Some programs write 0 for a position set up by hand; the count starts at 1.
        const std::optional<int> fullmoves = ParseCount(fields[5], 0);
        if (!fullmoves) return UciError{"bad fullmove number"};
        position.fullmoveNumber = std::max(*fullmoves, 1);
    }

    if (std::optional<UciError> error = CheckPlayable(position.fen.board)) return *error;
    const bool white = position.fen.whiteToMove;
    DropRightsWithoutPieces(position.fen.board, white ? 5 : 4, position.fen.mover);
    DropRightsWithoutPieces(Turned(position.fen.board), white ? 4 : 5, position.fen.other);
    DropEnPassantWithoutPawn(position.fen.board, position.fen.mover);
    return position;
}

std::string ToFen(const UciPosition& position) {
    const bool turned = BoardIsTurned(position);
    const Board& board = position.fen.board;
    std::string fen;
    for (int rank = 8; rank >= 1; --rank) {
        int empties = 0;
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = turned ? board.At(9 - rank, 9 - file) : board.At(rank, file);
            if (code == piece::kEmpty) {
                ++empties;
                continue;
            }
            if (empties > 0) fen += static_cast<char>('0' + empties);
            empties = 0;
            fen += FenLetter(code, IsHumanPiece(code) != turned);
        }
        if (empties > 0) fen += static_cast<char>('0' + empties);
        if (rank > 1) fen += '/';
    }
    fen += position.fen.whiteToMove ? " w " : " b ";

    const HumanMoveRules& white = turned ? position.fen.other : position.fen.mover;
    const HumanMoveRules& black = turned ? position.fen.mover : position.fen.other;
    std::string castling;
    if (!white.kingMoved && !white.rookFile8Moved) castling += 'K';
    if (!white.kingMoved && !white.rookFile1Moved) castling += 'Q';
    if (!black.kingMoved && !black.rookFile1Moved) castling += 'k';
    if (!black.kingMoved && !black.rookFile8Moved) castling += 'q';
    fen += castling.empty() ? "-" : castling;

    const int enPassantFile = position.fen.mover.enPassantFile;
    if (enPassantFile == 0) {
        fen += " -";
    } else {
        fen += ' ';
        fen += static_cast<char>('a' + (turned ? 9 - enPassantFile : enPassantFile) - 1);
        fen += turned ? '3' : '6';
    }
    fen += ' ' + std::to_string(position.halfmoveClock) + ' ' +
           std::to_string(position.fullmoveNumber);
    return fen;
}

UciMove UciMoveOf(const UciPosition& position, const HumanMove& move) {
    return ToUciMove(move.move, BoardIsTurned(position), PromotionLetter(move.promotion));
}

void PlayHumanMove(UciPosition& position, const HumanMove& move) {
    FenPosition& fen = position.fen;
    const Move& m = move.move;
    const PieceCode moving = fen.board.At(m.fromRow, m.fromFile);
    const bool capture =
        fen.board.At(m.toRow, m.toFile) != piece::kEmpty || move.kind == MoveKind::EnPassant;
    ApplyHumanMove(fen.board, move);

    if (moving == piece::kKing) fen.mover.kingMoved = true;
    if (m.fromRow == 1 && m.fromFile == 1) fen.mover.rookFile1Moved = true;
    if (m.fromRow == 1 && m.fromFile == 8) fen.mover.rookFile8Moved = true;
    // The other side sees these corners as its own row 1, turned.
    if (m.toRow == 8 && m.toFile == 1) fen.other.rookFile8Moved = true;
    if (m.toRow == 8 && m.toFile == 8) fen.other.rookFile1Moved = true;
    const bool doubleStep = moving == piece::kPawn && m.fromRow == 2 && m.toRow == 4;
    fen.mover.enPassantFile = 0;
    fen.other.enPassantFile = doubleStep ? 9 - m.toFile : 0;

    position.halfmoveClock = moving == piece::kPawn || capture ? 0 : position.halfmoveClock + 1;
    if (!fen.whiteToMove) ++position.fullmoveNumber;

    ShownBoard work;
    RotateBoard(fen.board, work);
    std::swap(fen.mover, fen.other);
    fen.whiteToMove = !fen.whiteToMove;
}

std::variant<HumanMove, UciError> FindUciMove(const UciPosition& position, std::string_view text) {
    const std::optional<UciMove> parsed = ParseUciMove(text);
    if (!parsed) return UciError{"bad move text"};

    Move wanted = ToBoardMove(*parsed, BoardIsTurned(position));
    const Board& board = position.fen.board;
    // The king taking its own rook is how Chess960 writes castling; some programs send it for
    // ordinary chess too. It means the king's two-square step towards that rook.
    const bool kingTakesRook = board.At(wanted.fromRow, wanted.fromFile) == piece::kKing &&
                               board.At(wanted.toRow, wanted.toFile) == piece::kRook &&
                               wanted.fromRow == 1 && wanted.toRow == 1;
    if (kingTakesRook) {
        wanted.toFile =
            static_cast<std::int16_t>(wanted.fromFile + (wanted.toFile > wanted.fromFile ? 2 : -2));
    }
    const PieceCode wantedPromotion =
        parsed->promotion == 0 ? piece::kQueen : PromotionCode(parsed->promotion);
    for (const HumanMove& move : ListHumanLegalMoves(board, position.fen.mover)) {
        if (move.move != wanted) continue;
        if (move.promotion != 0 && move.promotion != wantedPromotion) continue;
        if (move.promotion == 0 && parsed->promotion != 0) break;
        return move;
    }
    return UciError{kingTakesRook ? "castling not allowed" : "illegal move"};
}

std::optional<UciError> PlayUciMove(UciPosition& position, std::string_view text) {
    const auto found = FindUciMove(position, text);
    if (const UciError* error = std::get_if<UciError>(&found)) return *error;
    PlayHumanMove(position, std::get<HumanMove>(found));
    return std::nullopt;
}

}  // namespace darv
