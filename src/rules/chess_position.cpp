/*
 * Builds chess positions from FEN text or a bare board, plays moves on them and writes them back
 * as FEN. PositionFromFen checks the fields, lets BoardFromFen build the turned board, refuses
 * what cannot be played and then trims rights the pieces do not support; PositionOnBoard also goes
 * through FEN text but skips those checks. Play updates the board, both sides' rules and the
 * counters, and turns the board last. Reading real squares undoes that turn according to
 * whiteToMove, so board, rules and whiteToMove must change together.
 */
#include "rules/chess_position.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "rules/position.h"
#include "rules/validation.h"

namespace darv {

namespace {

// The whole field must be one number: "12x" stops early, an empty field or a value too large for
// int sets error, and from_chars does read a minus sign, so the minimum is what refuses "-3".
std::optional<int> ParseCount(std::string_view text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < minimum) {
        return std::nullopt;
    }
    return value;
}

// Order and repeats are not checked, because RightsOf only asks whether each letter occurs.
bool CastlingFieldIsWellFormed(std::string_view field) {
    if (field == "-") return true;
    if (field.empty() || field.size() > 4) return false;
    return field.find_first_not_of("KQkq") == std::string_view::npos;
}

bool EnPassantFieldIsWellFormed(std::string_view field, bool whiteToMove) {
    if (field == "-") return true;
    // The square lies behind the pawn that just moved: with White to move, Black's pawn went from
    // rank 7 to 5 and passed rank 6; with Black to move, it is rank 3.
    return field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' &&
           field[1] == (whiteToMove ? '6' : '3');
}

// Rights survive only while the king and the rook stand where castling needs them. The king
// starts on file 5 for White and, on the turned board, on file 4 for Black.
void DropRightsWithoutPieces(const Board& ownView, int kingFile, HumanMoveRules& rules) {
    // The flags are only ever set here, so a right the FEN did not grant stays lost even with the
    // pieces at home.
    if (ownView.At(1, kingFile) != piece::kKing) rules.kingMoved = true;
    if (ownView.At(1, 1) != piece::kRook) rules.rookFile1Moved = true;
    if (ownView.At(1, 8) != piece::kRook) rules.rookFile8Moved = true;
}

// The capture is offered only when the other side's pawn stands as if it had just stepped two
// rows, past the empty square it would be taken on.
void DropEnPassantWithoutPawn(const Board& board, HumanMoveRules& rules) {
    const int file = rules.enPassantFile;
    if (file == 0) return;
    // The board has the mover's pieces positive, so the pawn to be taken is negative and came from
    // row 7. For the FEN square e6 with White to move, file 5 needs the pawn on row 5 and rows 6
    // and 7 empty.
    const bool pawnStepped = board.At(5, file) == -piece::kPawn &&
                             board.At(6, file) == piece::kEmpty &&
                             board.At(7, file) == piece::kEmpty;
    if (!pawnStepped) rules.enPassantFile = 0;
}

std::optional<std::string> CheckPlayable(const Board& board) {
    int humanKings = 0;
    int computerKings = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = board.At(row, file);
            humanKings += code == piece::kKing;
            computerKings += code == -piece::kKing;
            if ((row == 1 || row == 8) && std::abs(code) == piece::kPawn) {
                return "a pawn stands on a back rank";
            }
        }
    }
    if (humanKings != 1 || computerKings != 1) return "each side needs exactly one king";
    // The side to move holds the positive pieces, the "human" ones, so the king reached here
    // belongs to the side that has just moved. Such a position could not arise from a legal move.
    if (HumanReachesComputerKing(board)) return "the side not to move is in check";
    return std::nullopt;
}

// The castling field of the rights, each side's seen from its own back row.
std::string CastlingField(const HumanMoveRules& white, const HumanMoveRules& black) {
    std::string castling;
    if (!white.kingMoved && !white.rookFile8Moved) castling += 'K';
    if (!white.kingMoved && !white.rookFile1Moved) castling += 'Q';
    // Black's own view is turned, so its king side rook, on h8, counts as file 1 and its queen
    // side rook as file 8, the reverse of White's.
    if (!black.kingMoved && !black.rookFile1Moved) castling += 'k';
    if (!black.kingMoved && !black.rookFile8Moved) castling += 'q';
    return castling.empty() ? "-" : castling;
}

// The rights wherever king and rook stand at home on the real board.
std::string HomeSquareRights(const Board& real) {
    std::string castling;
    const auto home = [&](int row, int file, PieceCode code) { return real.At(row, file) == code; };
    if (home(1, 5, piece::kKing) && home(1, 8, piece::kRook)) castling += 'K';
    if (home(1, 5, piece::kKing) && home(1, 1, piece::kRook)) castling += 'Q';
    if (home(8, 5, -piece::kKing) && home(8, 8, -piece::kRook)) castling += 'k';
    if (home(8, 5, -piece::kKing) && home(8, 1, -piece::kRook)) castling += 'q';
    return castling.empty() ? "-" : castling;
}

}  // namespace

ChessPosition ChessPosition::Standard() {
    ChessPosition position;
    SetUpInitialPosition(position.fen.board);
    return position;
}

Board ChessPosition::RealBoard() const {
    return BoardIsTurned() ? TurnedBoard(fen.board) : fen.board;
}

std::optional<ChessPiece> ChessPosition::PieceAt(ChessSquare square) const {
    const bool turned = BoardIsTurned();
    // At takes the row before the file. With Black to move, e8 is read from row 1, file 4.
    const PieceCode code = turned ? fen.board.At(9 - square.rank, 9 - square.file)
                                  : fen.board.At(square.rank, square.file);
    if (code == piece::kEmpty || code == piece::kBorder) return std::nullopt;
    // The positive pieces are the side to move's.
    const bool white = (code > 0) != turned;
    return ChessPiece{KindLetter(code), white ? Colour::White : Colour::Black};
}

std::vector<ChessMove> ChessPosition::LegalMoves() const {
    std::vector<ChessMove> moves;
    for (const HumanMove& move : LegalBoardMoves()) moves.push_back(ChessMoveOf(move));
    return moves;
}

ChessMove ChessPosition::ChessMoveOf(const HumanMove& move) const {
    return ToChessMove(move.move, BoardIsTurned(), PromotionLetter(move.promotion));
}

// The comparison is made on real squares and includes the promotion letter, so the right squares
// with a different letter find nothing.
std::optional<HumanMove> ChessPosition::LegalMove(const ChessMove& move) const {
    for (const HumanMove& legal : LegalBoardMoves()) {
        if (ChessMoveOf(legal) == move) return legal;
    }
    return std::nullopt;
}

// The move must come from the current position's legal moves, as it is not checked here.
// Everything up to the turn at the end uses the mover's coordinates.
void ChessPosition::Play(const HumanMove& move) {
    const Move& m = move.move;
    // The moving piece and the capture must be read before ApplyHumanMove changes the board. En
    // passant is asked for separately because its target square is empty.
    const PieceCode moving = fen.board.At(m.fromRow, m.fromFile);
    const bool capture =
        fen.board.At(m.toRow, m.toFile) != piece::kEmpty || move.kind == MoveKind::EnPassant;
    ApplyHumanMove(fen.board, move);

    if (moving == piece::kKing) fen.mover.kingMoved = true;
    // The piece need not be looked at: if something other than the original rook leaves this
    // corner, the right was already gone.
    if (m.fromRow == 1 && m.fromFile == 1) fen.mover.rookFile1Moved = true;
    if (m.fromRow == 1 && m.fromFile == 8) fen.mover.rookFile8Moved = true;
    // The other side sees these corners as its own row 1, turned.
    if (m.toRow == 8 && m.toFile == 1) fen.other.rookFile8Moved = true;
    if (m.toRow == 8 && m.toFile == 8) fen.other.rookFile1Moved = true;
    const bool doubleStep = moving == piece::kPawn && m.fromRow == 2 && m.toRow == 4;
    fen.mover.enPassantFile = 0;
    // The file is stored as the opponent will see it after the turn: e2e4 ends on file 5 and
    // leaves 4 for Black. It is set whether or not a pawn stands ready to capture.
    fen.other.enPassantFile = doubleStep ? 9 - m.toFile : 0;

    halfmoveClock = moving == piece::kPawn || capture ? 0 : halfmoveClock + 1;
    // whiteToMove still names the side that has just moved, so the number goes up after Black's
    // move only.
    if (!fen.whiteToMove) ++fullmoveNumber;

    fen.board = TurnedBoard(fen.board);
    // The swap belongs with the turned board: it makes the en passant file just stored in other
    // available to the next mover.
    std::swap(fen.mover, fen.other);
    fen.whiteToMove = !fen.whiteToMove;
}

std::string ChessPosition::Fen() const {
    const bool turned = BoardIsTurned();
    std::string text = FenPlacement(RealBoard());
    text += fen.whiteToMove ? " w " : " b ";
    // CastlingField takes White's rights first, and with the board turned those are in other.
    text += turned ? CastlingField(fen.other, fen.mover) : CastlingField(fen.mover, fen.other);
    const int enPassantFile = fen.mover.enPassantFile;
    if (enPassantFile == 0) {
        text += " -";
    } else {
        text += ' ';
        // Turns the file back for Black: a stored 4 becomes 5, written as e3.
        text += static_cast<char>('a' + (turned ? 9 - enPassantFile : enPassantFile) - 1);
        text += turned ? '3' : '6';
    }
    return text + ' ' + std::to_string(halfmoveClock) + ' ' + std::to_string(fullmoveNumber);
}

bool ChessPosition::SamePlacement(const ChessPosition& other) const {
    // Equal sides to move mean equally turned boards, so they can be compared directly. Castling
    // rights, en passant and the counters are left out.
    return fen.whiteToMove == other.fen.whiteToMove && fen.board == other.fen.board;
}

ChessPosition ChessPosition::Resumed(Colour toMove) const {
    ChessPosition resumed = PositionOnBoard(RealBoard(), Colour::White, toMove);
    resumed.halfmoveClock = halfmoveClock;
    resumed.fullmoveNumber = fullmoveNumber;
    // The number goes up only when Black's turn is passed to White; keeping the same side to move,
    // or passing from White to Black, leaves it alone.
    if (toMove != ToMove() && ToMove() == Colour::Black) ++resumed.fullmoveNumber;
    return resumed;
}

ChessPosition ChessPosition::Numbered(int fullMove) const {
    ChessPosition numbered = *this;
    numbered.fullmoveNumber = fullMove;
    return numbered;
}

std::variant<ChessPosition, std::string> PositionFromFen(std::string_view text) {
    const std::vector<std::string_view> fields = FenFields(text);
    if (fields.size() < 4 || fields.size() > 6) return "a FEN needs four to six fields";
    if (fields[1] != "w" && fields[1] != "b") return "the side to move must be w or b";
    if (!CastlingFieldIsWellFormed(fields[2])) return "bad castling field";
    if (!EnPassantFieldIsWellFormed(fields[3], fields[1] == "w")) return "bad en passant field";

    // Rejoined with single blanks and without the counters. Side and en passant field have already
    // passed their checks, so a failure of BoardFromFen can only mean the placement.
    const std::string first = std::string(fields[0]) + ' ' + std::string(fields[1]) + ' ' +
                              std::string(fields[2]) + ' ' + std::string(fields[3]);
    const std::optional<FenPosition> read = BoardFromFen(first);
    if (!read) return "bad piece placement";

    ChessPosition position;
    position.fen = *read;
    if (fields.size() >= 5) {
        const std::optional<int> halfmoves = ParseCount(fields[4], 0);
        if (!halfmoves) return "bad halfmove clock";
        position.halfmoveClock = *halfmoves;
    }
    if (fields.size() == 6) {
        // Some programs write 0 for a position set up by hand; the count starts at 1.
        const std::optional<int> fullmoves = ParseCount(fields[5], 0);
        if (!fullmoves) return "bad fullmove number";
        position.fullmoveNumber = std::max(*fullmoves, 1);
    }

    if (std::optional<std::string> error = CheckPlayable(position.fen.board)) return *error;
    const bool white = position.fen.whiteToMove;
    // Each side is tested on a board where its own pieces are positive and its back row is row 1,
    // hence the turned copy for other. The king's file follows the colour: 5 for White, 4 for
    // Black.
    DropRightsWithoutPieces(position.fen.board, white ? 5 : 4, position.fen.mover);
    DropRightsWithoutPieces(TurnedBoard(position.fen.board), white ? 4 : 5, position.fen.other);
    DropEnPassantWithoutPawn(position.fen.board, position.fen.mover);
    return position;
}

ChessPosition PositionOnBoard(const Board& board, Colour positive, Colour toMove) {
    const Board real = positive == Colour::White ? board : TurnedBoard(board);
    // The text is always written from White's view; BoardFromFen then turns the board if Black is
    // to move.
    const std::string text = FenPlacement(real) + (toMove == Colour::White ? " w " : " b ") +
                             HomeSquareRights(real) + " -";
    ChessPosition position;
    // Any placement of piece codes reads back: FenPlacement writes only what BoardFromFen takes.
    position.fen = *BoardFromFen(text);
    return position;
}

}  // namespace darv
