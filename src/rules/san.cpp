/*
 * Converts between moves and standard algebraic notation, using the position as it is before the
 * move. SanOf takes the text from MoveText and adds the check or mate sign after playing the move
 * on a copy. MoveOfSan goes the other way by splitting the text and testing the legal moves
 * against its parts, so whatever it returns is a legal move.
 */
#include "rules/san.h"

#include <cctype>
#include <cstdlib>
#include <regex>

namespace darv {

namespace {

char KindAt(const ChessPosition& position, ChessSquare square) {
    const std::optional<ChessPiece> piece = position.PieceAt(square);
    return piece ? piece->kind : ' ';
}

bool IsCastling(const ChessPosition& position, const ChessMove& move) {
    // An ordinary king step changes the file by at most one, so a change of two marks castling.
    return KindAt(position, move.from) == 'K' && std::abs(move.to.file - move.from.file) == 2;
}

bool IsCapture(const ChessPosition& position, const ChessMove& move) {
    // A pawn that changes its file takes, en passant when the square was empty.
    return position.PieceAt(move.to).has_value() ||
           (KindAt(position, move.from) == 'P' && move.to.file != move.from.file);
}

// The from-square's file, rank or both, when another piece of the kind may go to the target.
std::string Disambiguation(const ChessPosition& position, const ChessMove& move) {
    bool ambiguous = false;
    bool sameFile = false;
    bool sameRank = false;
    const char kind = KindAt(position, move.from);
    for (const ChessMove& other : position.LegalMoves()) {
        if (other.to != move.to || other.from == move.from) continue;
        if (KindAt(position, other.from) != kind) continue;
        ambiguous = true;
        sameFile = sameFile || other.from.file == move.from.file;
        sameRank = sameRank || other.from.rank == move.from.rank;
    }
    if (!ambiguous) return "";
    std::string from = SquareName(move.from);
    // Rooks on a1 and h1 that both reach d1 give "a"; rooks on a1 and a5 that both reach a3 share
    // the file and give "1". Both parts are needed when the file and the rank are each shared with
    // a rival.
    if (!sameFile) return from.substr(0, 1);
    if (!sameRank) return from.substr(1, 1);
    return from;
}

std::string MoveText(const ChessPosition& position, const ChessMove& move) {
    if (IsCastling(position, move)) return move.to.file > move.from.file ? "O-O" : "O-O-O";
    const char kind = KindAt(position, move.from);
    const std::string capture = IsCapture(position, move) ? "x" : "";
    if (kind == 'P') {
        std::string text;
        if (!capture.empty()) text = SquareName(move.from).substr(0, 1) + capture;
        text += SquareName(move.to);
        if (move.promotion != 0) {
            text += '=';
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(move.promotion)));
        }
        return text;
    }
    return kind + Disambiguation(position, move) + capture + SquareName(move.to);
}

// Whether the parts of a SAN text name the move: piece, from-file, from-rank, capture, target,
// promotion.
bool Names(const std::smatch& san, const ChessPosition& position, const ChessMove& move) {
    const char kind = san[1].matched ? san[1].str()[0] : 'P';
    if (IsCastling(position, move) || KindAt(position, move.from) != kind) return false;
    if (san[2].matched && san[2].str()[0] - 'a' + 1 != move.from.file) return false;
    if (san[3].matched && san[3].str()[0] - '0' != move.from.rank) return false;
    if (san[4].matched != IsCapture(position, move)) return false;
    if (SquareName(move.to) != san[5].str()) return false;
    // Group 7 is the letter after the equals sign. Without it the value is 0, so "e8" does not fit
    // a promotion, whose code is a lower-case letter.
    const char promotion = san[7].matched ? static_cast<char>(std::tolower(san[7].str()[0])) : '\0';
    return promotion == move.promotion;
}

}  // namespace

std::string SanOf(const ChessPosition& position, const ChessMove& move) {
    std::string text = MoveText(position, move);
    const std::optional<HumanMove> legal = position.LegalMove(move);
    // A move that is not legal here gets its text without a check or mate sign.
    if (!legal) return text;
    ChessPosition after = position;
    after.Play(*legal);
    // The verdict is asked for only in check, so stalemate adds no sign.
    if (after.InCheck()) text += after.Verdict() == MateVerdict::Mated ? "#" : "+";
    return text;
}

std::optional<ChessMove> MoveOfSan(const ChessPosition& position, std::string_view text) {
    // The optional from-file and from-rank give way to the target: in "Nd2" they first match d and
    // 2, then backtrack so that d2 is the target.
    static const std::regex kSan{R"(^([NBRQK])?([a-h])?([1-8])?(x)?([a-h][1-8])(=([NBRQ]))?$)"};
    std::string san(text);
    while (!san.empty() && (san.back() == '+' || san.back() == '#')) san.pop_back();
    const int castling = san == "O-O" ? 1 : san == "O-O-O" ? 2 : 0;
    std::smatch parts;
    if (castling == 0 && !std::regex_match(san, parts, kSan)) return std::nullopt;
    std::optional<ChessMove> found;
    for (const ChessMove& move : position.LegalMoves()) {
        const bool fits = castling != 0 ? IsCastling(position, move) &&
                                              (move.to.file > move.from.file) == (castling == 1)
                                        : Names(parts, position, move);
        if (!fits) continue;
        // A second fit makes the text ambiguous, so the loop has to go through all the moves
        // before found can be returned.
        if (found) return std::nullopt;
        found = move;
    }
    return found;
}

}  // namespace darv
