/*
 * Keeps a chess position by the standard rules and works out its legal moves, its FEN text and the
 * changes a move makes. A position comes from the standard set-up, from a game board as shown on
 * screen, or from FEN text. LegalMoves gathers candidates by how the pieces move, adds castling,
 * then plays each one on a copy and keeps those that leave the mover's king unattacked. Apply
 * tests no legality itself and relies on being given a move that fits the position. Castling
 * rights, the en passant square, both counters and the side to move are state beside the squares,
 * and Apply keeps them in step.
 */
#include "game/core/chess_position.h"

#include <cctype>
#include <cstdlib>

namespace darv {

namespace {

// Files and ranks are kept apart, both counted from 0, so that a step over the board's edge is
// seen by OnBoard and cannot wrap to the next rank.
struct Step {
    int file;
    int rank;
};

constexpr Step kKnightSteps[] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                 {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr Step kKingSteps[] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                               {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr Step kRookLines[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Step kBishopLines[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

constexpr bool OnBoard(int file, int rank) {
    return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}

// The index of a side's castling rights: king side, then queen side.
constexpr int CastlingIndex(Side side, bool kingSide) {
    // Gives 0 to 3 in the order K, Q, k, q, for example 2 + 1 = 3 for Black's queen side. Fen and
    // FromFen index the same array through their letters, so the orders must agree.
    return (side == Side::White ? 0 : 2) + (kingSide ? 0 : 1);
}

constexpr int HomeRank(Side side) {
    return side == Side::White ? 0 : 7;
}

}  // namespace

std::string SquareName(ChessSquare square) {
    return {static_cast<char>('a' + FileOfSquare(square)),
            static_cast<char>('1' + RankOfSquare(square))};
}

ChessPosition ChessPosition::Standard() {
    ChessPosition position;
    constexpr char kBackRank[] = "RNBQKBNR";
    for (int file = 0; file < 8; ++file) {
        position.squares_[ChessSquareAt(file, 0)] = {kBackRank[file], Side::White};
        position.squares_[ChessSquareAt(file, 1)] = {'P', Side::White};
        position.squares_[ChessSquareAt(file, 6)] = {'P', Side::Black};
        position.squares_[ChessSquareAt(file, 7)] = {kBackRank[file], Side::Black};
    }
    position.castling_ = {true, true, true, true};
    return position;
}

ChessPosition ChessPosition::FromScreen(const Board& board, int humanColour, Side toMove) {
    ChessPosition position;
    // For any colour but 1 the screen shows the board from Black's side with the positive pieces
    // as Black, so colour and both coordinates are reversed: row 1, file 1 becomes h8 instead of
    // a1.
    const bool turned = humanColour != 1;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = board.At(row, file);
            const char type = KindLetter(code);
            if (type == ' ') continue;
            const bool white = (code > 0) != turned;
            const int realFile = turned ? 8 - file : file - 1;
            const int realRank = turned ? 8 - row : row - 1;
            position.squares_[ChessSquareAt(realFile, realRank)] = {
                type, white ? Side::White : Side::Black};
        }
    }
    position.toMove_ = toMove;
    // The board holds no history, so rights are inferred from where kings and rooks stand; the
    // squares must be filled first.
    position.SetCastlingFromHomeSquares();
    return position;
}

// Looks outward from the square: a piece of the given side attacks it if it stands where the same
// kind of move from this square would reach. Whose turn it is plays no part, and neither does a
// pin.
bool ChessPosition::Attacked(ChessSquare square, Side by) const {
    const int file = FileOfSquare(square);
    const int rank = RankOfSquare(square);
    const auto holds = [&](int f, int r, char type) {
        return OnBoard(f, r) && At(ChessSquareAt(f, r)) == ChessPiece{type, by};
    };
    // A pawn of `by` attacks from one rank behind the square, as it moves.
    const int pawnRank = by == Side::White ? rank - 1 : rank + 1;
    if (holds(file - 1, pawnRank, 'P') || holds(file + 1, pawnRank, 'P')) return true;
    for (const Step step : kKnightSteps) {
        if (holds(file + step.file, rank + step.rank, 'N')) return true;
    }
    for (const Step step : kKingSteps) {
        if (holds(file + step.file, rank + step.rank, 'K')) return true;
    }
    const auto slides = [&](const Step(&lines)[4], char type) {
        for (const Step line : lines) {
            for (int f = file + line.file, r = rank + line.rank; OnBoard(f, r);
                 f += line.file, r += line.rank) {
                const ChessPiece& piece = At(ChessSquareAt(f, r));
                // An empty square lets the line go on; the first piece met settles it, whether it
                // attacks or only blocks.
                if (piece.Empty()) continue;
                if (piece.side == by && (piece.type == type || piece.type == 'Q')) return true;
                break;
            }
        }
        return false;
    };
    return slides(kRookLines, 'R') || slides(kBishopLines, 'B');
}

// A side with no king is never in check, and with several kings one attacked king is enough.
bool ChessPosition::InCheck() const {
    for (ChessSquare square = 0; square < 64; ++square) {
        if (At(square) == ChessPiece{'K', toMove_} && Attacked(square, OtherSide(toMove_))) {
            return true;
        }
    }
    return false;
}

void ChessPosition::AddPseudoLegalMoves(ChessSquare from, std::vector<ChessMove>& moves) const {
    const ChessPiece piece = At(from);
    const int file = FileOfSquare(from);
    const int rank = RankOfSquare(from);
    // Adds the square if it can be entered and tells whether a sliding piece may go on past it, so
    // a capture is added but ends the line.
    const auto target = [&](int f, int r) {
        if (!OnBoard(f, r)) return false;
        const ChessPiece& there = At(ChessSquareAt(f, r));
        // No king is ever taken.
        if (there.Empty() || (there.side != piece.side && there.type != 'K')) {
            moves.push_back({from, ChessSquareAt(f, r)});
        }
        return there.Empty();
    };
    switch (piece.type) {
        case 'P': {
            const int forward = piece.side == Side::White ? 1 : -1;
            const int lastRank = piece.side == Side::White ? 7 : 0;
            std::vector<ChessMove> steps;
            const int ahead = rank + forward;
            // FEN text may put a pawn on its last rank, where the square ahead is off the board.
            if (OnBoard(file, ahead) && At(ChessSquareAt(file, ahead)).Empty()) {
                steps.push_back({from, ChessSquareAt(file, ahead)});
                const int startRank = piece.side == Side::White ? 1 : 6;
                const int twoAhead = rank + 2 * forward;
                if (rank == startRank && At(ChessSquareAt(file, twoAhead)).Empty()) {
                    steps.push_back({from, ChessSquareAt(file, twoAhead)});
                }
            }
            for (const int side : {-1, 1}) {
                if (!OnBoard(file + side, ahead)) continue;
                const ChessSquare to = ChessSquareAt(file + side, ahead);
                const ChessPiece& there = At(to);
                // After a two-square step the en passant square is empty and would fail the
                // capture test, so it is let in separately.
                if ((!there.Empty() && there.side != piece.side && there.type != 'K') ||
                    to == enPassant_) {
                    steps.push_back({from, to});
                }
            }
            for (const ChessMove& step : steps) {
                if (RankOfSquare(step.to) != lastRank) {
                    moves.push_back(step);
                    continue;
                }
                // One move for each choice of piece: a white pawn on e7 with e8 empty and only d8
                // to take on gives 2 times 4 = 8 moves.
                for (const char promotion : {'Q', 'R', 'B', 'N'}) {
                    moves.push_back({step.from, step.to, promotion});
                }
            }
            break;
        }
        case 'N':
            for (const Step step : kKnightSteps) target(file + step.file, rank + step.rank);
            break;
        case 'K':
            for (const Step step : kKingSteps) target(file + step.file, rank + step.rank);
            break;
        default: {
            const bool straight = piece.type == 'R' || piece.type == 'Q';
            const bool diagonal = piece.type == 'B' || piece.type == 'Q';
            for (int i = 0; i < 4; ++i) {
                for (const Step line : {kRookLines[i], kBishopLines[i]}) {
                    const bool isStraight = line.file == 0 || line.rank == 0;
                    if (isStraight ? !straight : !diagonal) continue;
                    // The work is done in the condition: target adds the square and stops the loop
                    // at the first piece. A rook on a1 facing an enemy pawn on a4 adds a2, a3 and
                    // a4 on that line.
                    for (int f = file + line.file, r = rank + line.rank;
                         OnBoard(f, r) && target(f, r); f += line.file, r += line.rank) {
                    }
                }
            }
            break;
        }
    }
}

void ChessPosition::AddCastlings(std::vector<ChessMove>& moves) const {
    const Side side = toMove_;
    const Side other = OtherSide(side);
    const int rank = HomeRank(side);
    const ChessSquare king = ChessSquareAt(4, rank);
    // Castling out of check is not allowed, and the king must really stand on its home square,
    // since FEN text may claim rights that the squares do not bear out.
    if (At(king) != ChessPiece{'K', side} || Attacked(king, other)) return;
    for (const bool kingSide : {true, false}) {
        if (!castling_[CastlingIndex(side, kingSide)]) continue;
        const int rookFile = kingSide ? 7 : 0;
        if (At(ChessSquareAt(rookFile, rank)) != ChessPiece{'R', side}) continue;
        bool free = true;
        // Files 5 and 6 must be empty on the king side, files 1 to 3 on the queen side. The b-file
        // square matters only here: the king does not cross it, so it may be attacked.
        for (int f = kingSide ? 5 : 1; f <= (kingSide ? 6 : 3); ++f) {
            free = free && At(ChessSquareAt(f, rank)).Empty();
        }
        const int step = kingSide ? 1 : -1;
        if (!free || Attacked(ChessSquareAt(4 + step, rank), other)) continue;
        // The king's own target is tested with the other legal moves.
        moves.push_back({king, ChessSquareAt(4 + 2 * step, rank)});
    }
}

bool ChessPosition::LeavesOwnKingSafe(const ChessMove& move) const {
    ChessPosition after = *this;
    after.Apply(move);
    // Apply has passed the turn on, but InCheck looks at the side to move, so the mover is put
    // back before asking.
    after.toMove_ = toMove_;
    return !after.InCheck();
}

std::vector<ChessMove> ChessPosition::LegalMoves() const {
    std::vector<ChessMove> candidates;
    for (ChessSquare from = 0; from < 64; ++from) {
        const ChessPiece& piece = At(from);
        if (!piece.Empty() && piece.side == toMove_) AddPseudoLegalMoves(from, candidates);
    }
    AddCastlings(candidates);
    std::vector<ChessMove> legal;
    for (const ChessMove& move : candidates) {
        if (LeavesOwnKingSafe(move)) legal.push_back(move);
    }
    return legal;
}

void ChessPosition::Apply(const ChessMove& move) {
    const ChessPiece piece = At(move.from);
    const ChessPiece taken = At(move.to);
    const int fromFile = FileOfSquare(move.from);
    const int toFile = FileOfSquare(move.to);
    const int fromRank = RankOfSquare(move.from);
    bool capture = !taken.Empty();

    // A pawn that changes file onto an empty square can only be taking en passant, and its victim
    // is beside the starting square: e5 to d6 removes the pawn on d5.
    if (piece.type == 'P' && fromFile != toFile && taken.Empty()) {
        squares_[ChessSquareAt(toFile, fromRank)] = {};  // taken en passant
        capture = true;
    }
    if (piece.type == 'K' && std::abs(toFile - fromFile) == 2) {
        const bool kingSide = toFile > fromFile;
        const ChessSquare rookFrom = ChessSquareAt(kingSide ? 7 : 0, fromRank);
        squares_[ChessSquareAt(kingSide ? 5 : 3, fromRank)] = At(rookFrom);
        squares_[rookFrom] = {};
    }
    squares_[move.to] = piece;
    squares_[move.from] = {};
    if (piece.type == 'P' && move.promotion != ' ') squares_[move.to].type = move.promotion;

    // A king or rook that leaves its home square, or a rook taken there, ends a right.
    for (const Side side : {Side::White, Side::Black}) {
        const int rank = HomeRank(side);
        // Both ends of the move are tested for both sides: a rook that goes from h1 to take on h8
        // ends the king-side right of White and of Black.
        for (const ChessSquare square : {move.from, move.to}) {
            if (square == ChessSquareAt(4, rank)) {
                castling_[CastlingIndex(side, true)] = false;
                castling_[CastlingIndex(side, false)] = false;
            }
            if (square == ChessSquareAt(7, rank)) castling_[CastlingIndex(side, true)] = false;
            if (square == ChessSquareAt(0, rank)) castling_[CastlingIndex(side, false)] = false;
        }
    }
    // The right to take en passant lasts one move, so it is dropped unless this move is itself a
    // two-square step; e2 to e4 sets rank (1 + 3) / 2 = 2, which is e3.
    enPassant_ = -1;
    if (piece.type == 'P' && std::abs(RankOfSquare(move.to) - fromRank) == 2) {
        enPassant_ = ChessSquareAt(fromFile, (fromRank + RankOfSquare(move.to)) / 2);
    }
    halfMoveClock_ = piece.type == 'P' || capture ? 0 : halfMoveClock_ + 1;
    // A full move ends with Black's move, so this must come before the turn is passed.
    if (toMove_ == Side::Black) ++fullMove_;
    toMove_ = OtherSide(toMove_);
}

// Same squares, with the turn given to the side asked for. Rights are inferred afresh and en
// passant is dropped; the full-move number rises only when the turn goes from Black to White, and
// the half-move clock stays.
ChessPosition ChessPosition::Resumed(Side toMove) const {
    ChessPosition resumed = *this;
    resumed.SetCastlingFromHomeSquares();
    resumed.enPassant_ = -1;
    if (toMove != toMove_ && toMove_ == Side::Black) ++resumed.fullMove_;
    resumed.toMove_ = toMove;
    return resumed;
}

void ChessPosition::SetCastlingFromHomeSquares() {
    for (const Side side : {Side::White, Side::Black}) {
        const int rank = HomeRank(side);
        const bool king = At(ChessSquareAt(4, rank)) == ChessPiece{'K', side};
        castling_[CastlingIndex(side, true)] =
            king && At(ChessSquareAt(7, rank)) == ChessPiece{'R', side};
        castling_[CastlingIndex(side, false)] =
            king && At(ChessSquareAt(0, rank)) == ChessPiece{'R', side};
    }
}

std::string ChessPosition::Fen() const {
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const ChessPiece& piece = At(ChessSquareAt(file, rank));
            if (piece.Empty()) {
                ++empty;
                continue;
            }
            // A run of empty squares is written before the piece that ends it, or after the last
            // file: a lone pawn on the e-file gives 4P3.
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += piece.side == Side::White
                       ? piece.type
                       : static_cast<char>(std::tolower(static_cast<unsigned char>(piece.type)));
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 0) fen += '/';
    }
    fen += toMove_ == Side::White ? " w " : " b ";
    std::string rights;
    constexpr char kRightLetters[] = "KQkq";
    for (int i = 0; i < 4; ++i) {
        if (castling_[i]) rights += kRightLetters[i];
    }
    fen += rights.empty() ? "-" : rights;
    fen += ' ';
    fen += enPassant_ < 0 ? "-" : SquareName(enPassant_);
    fen += ' ' + std::to_string(halfMoveClock_) + ' ' + std::to_string(fullMove_);
    return fen;
}

// Checks the form of the text and not the chess in it: a board without kings, or rights with no
// rook at home, is accepted.
std::optional<ChessPosition> ChessPosition::FromFen(std::string_view fen) {
    std::vector<std::string_view> fields;
    while (!fen.empty()) {
        const std::size_t end = fen.find(' ');
        fields.push_back(fen.substr(0, end));
        fen = end == std::string_view::npos ? std::string_view() : fen.substr(end + 1);
    }
    if (fields.size() != 6) return std::nullopt;
    ChessPosition position;
    int rank = 7;
    int file = 0;
    for (const char c : fields[0]) {
        if (c == '/') {
            if (file != 8 || rank == 0) return std::nullopt;
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else {
            const char type = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (std::string_view("PNBRQK").find(type) == std::string_view::npos || file > 7) {
                return std::nullopt;
            }
            position.squares_[ChessSquareAt(file, rank)] = {type,
                                                            c == type ? Side::White : Side::Black};
            ++file;
        }
        // Catches digits that overrun a rank, such as 5 followed by 4.
        if (file > 8) return std::nullopt;
    }
    if (rank != 0 || file != 8) return std::nullopt;
    if (fields[1] != "w" && fields[1] != "b") return std::nullopt;
    position.toMove_ = fields[1] == "w" ? Side::White : Side::Black;
    if (fields[2] != "-") {
        constexpr std::string_view kRightLetters = "KQkq";
        for (const char c : fields[2]) {
            const std::size_t index = kRightLetters.find(c);
            if (index == std::string_view::npos) return std::nullopt;
            position.castling_[index] = true;
        }
    }
    if (fields[3] != "-") {
        const std::string_view square = fields[3];
        if (square.size() != 2 || square[0] < 'a' || square[0] > 'h' || square[1] < '1' ||
            square[1] > '8') {
            return std::nullopt;
        }
        position.enPassant_ = ChessSquareAt(square[0] - 'a', square[1] - '1');
    }
    const auto number = [](std::string_view text, int least) -> std::optional<int> {
        // At most five digits, so the value stays within 99999 and cannot overflow; a sign fails
        // the digit test.
        if (text.empty() || text.size() > 5) return std::nullopt;
        int value = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < least) return std::nullopt;
        return value;
    };
    const std::optional<int> halfMoves = number(fields[4], 0);
    const std::optional<int> fullMove = number(fields[5], 1);
    if (!halfMoves || !fullMove) return std::nullopt;
    position.halfMoveClock_ = *halfMoves;
    position.fullMove_ = *fullMove;
    return position;
}

}  // namespace darv
