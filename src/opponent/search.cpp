#include "opponent/search.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "rules/generators.h"
#include "rules/legal_moves.h"
#include "rules/target_sets.h"
#include "rules/validation.h"

namespace darv {

namespace {

constexpr float kNoScore = -20.0f;

Move MoveOf(SquareIndex origin, SquareIndex target) {
    return Move{static_cast<std::int16_t>(FileOf(origin)), static_cast<std::int16_t>(RowOf(origin)),
                static_cast<std::int16_t>(FileOf(target)),
                static_cast<std::int16_t>(RowOf(target))};
}

// The tactical scan after a candidate move: its threat count and whether a person's piece
// reaches the computer's king.
struct Threats {
    int threatScore = 0;
    bool kingAttacked = false;
};

// A computer piece as the tactical scan found it: what its generator looks at and visits.
// What every piece of a position looks at and visits, by square bit (squares without a piece
// hold anything). In a position that differs from it on a few changed squares, a piece that
// stands on none of them and looks at none of them visits the same squares.
struct KnownPiece {
    PieceReach reach;
    int visits = 0;
};
struct PositionReach {
    std::array<KnownPiece, 64> pieces{};
};

struct ComputerPiece {
    SquareIndex square = 0;
    PieceCode code = 0;
    KnownPiece known;
};

// One search over the board. Every scan keeps its origin, target and line state in locals, so
// the nesting (candidate, follow-up, defender test) needs no saved copies. The tactical scan
// and the defender test only count what the generators visit, or ask whether a square is
// among it, so they work on square sets kept beside the board; the candidate moves, whose
// order decides ties and random draws, come from the generators themselves.
class Search {
public:
    Search(Board& board, GameState& state, RandomSource& random, SearchHooks& hooks)
        : board_(board), state_(state), random_(random), hooks_(hooks), sets_(SetsOf(board)) {
        LookAtPosition(rootReach_);
    }

    SearchVerdict Run();
    MoveScore Score(SquareIndex origin, SquareIndex target);
    const SearchStats& Stats() const { return stats_; }

private:
    void EvaluateVisit(SquareIndex origin, SquareIndex target);
    void Consider(SquareIndex origin, SquareIndex target, float score);
    void LookAhead(SquareIndex origin, SquareIndex target, PieceCode capturedCode,
                   float firstScore);
    void GenerateEvaluations(SquareIndex origin);
    Threats ScanThreats(int threatScore, SquareSet changed);
    void LookAtPosition(PositionReach& position) const;
    KnownPiece Look(SquareIndex square, PieceCode code) const;
    KnownPiece ReachAt(SquareIndex square, PieceCode code, SquareSet changed) const;
    void RateHumanAttack(SquareIndex origin, SquareIndex target, Threats& threats);
    bool Defended(SquareIndex origin, SquareIndex square);
    void Put(SquareIndex square, PieceCode code) {
        board_[square] = code;
        sets_.Put(square, code);
    }

    Board& board_;
    GameState& state_;
    RandomSource& random_;
    SearchHooks& hooks_;
    BoardSets sets_;
    // The position the candidate moves are made on: the board at the start, or after the first
    // move of a look-ahead.
    PositionReach rootReach_;
    PositionReach followUpReach_;
    const PositionReach* base_ = &rootReach_;
    // The computer's pieces of the position the tactical scan is looking at, in scan order.
    std::array<ComputerPiece, 64> computerPieces_{};
    int computerPieceCount_ = 0;
    SearchStats stats_;
    bool inLookahead_ = false;
    float followUpValue_ = kNoScore;
    bool moveChosen_ = false;
};

SearchVerdict Search::Run() {
    state_.bestScore = kNoScore;
    state_.bestMoveEnPassant = false;
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            const SquareIndex origin = SquareAt(row, file);
            if (IsComputerPiece(board_[origin])) GenerateEvaluations(origin);
            switch (hooks_.PollKey()) {
                case SearchPoll::TakeBack:
                    return SearchVerdict::TakeBack;
                case SearchPoll::SkipEarlyStop:
                    continue;
                case SearchPoll::Nothing:
                    break;
            }
            if (moveChosen_ && state_.bestScore >= state_.stopScore) {
                return SearchVerdict::MoveChosen;
            }
        }
    }
    if (moveChosen_) return SearchVerdict::MoveChosen;

    // No generated move keeps the king safe. The computer never captures en passant by choice,
    // but when that capture is its only legal move it plays it rather than lose the game falsely.
    if (const std::optional<Move> capture =
            FindComputerEnPassant(board_, state_.humanDoubleStepFile)) {
        state_.bestMove = *capture;
        state_.bestMoveEnPassant = true;
        return SearchVerdict::MoveChosen;
    }
    return HumanReachesComputerKing(board_) ? SearchVerdict::Mated : SearchVerdict::Stalemate;
}

void Search::GenerateEvaluations(SquareIndex origin) {
    GenerateComputerPieceMoves(board_, origin, [&](SquareIndex target) {
        ++stats_.visits;
        EvaluateVisit(origin, target);
    });
}

MoveScore Search::Score(SquareIndex origin, SquareIndex target) {
    ++stats_.evaluations;
    MoveScore score;
    const PieceCode moving = board_[origin];
    score.capturedCode = board_[target];
    Put(target, moving);
    Put(origin, piece::kEmpty);
    const bool pawnToRowOne = moving == -piece::kPawn && RowOf(target) == 1;
    const Threats threats = ScanThreats(pawnToRowOne ? 3 : 0, SetOf(origin) | SetOf(target));
    Put(origin, moving);
    Put(target, score.capturedCode);
    score.threatScore = threats.threatScore;
    score.leavesKingAttacked = threats.kingAttacked;

    const int targetFile = FileOf(target);
    const int targetRow = RowOf(target);
    score.placeTerm = 1.0f / (std::fabs(static_cast<float>(targetFile) - 4.5f) +
                              std::fabs(static_cast<float>(targetRow) - 4.5f) + 1.0f);
    if (moving == -piece::kKnight || moving == -piece::kBishop || moving == -piece::kRook) {
        const int distance = std::abs(state_.humanKingFile - targetFile) +
                             std::abs(state_.humanKingRow - targetRow) + 5;
        score.placeTerm =
            score.placeTerm + 1.0f / static_cast<float>(distance) + random_.NextUniform() / 15.0f;
    }
    score.moveScore = static_cast<float>(score.threatScore + score.capturedCode) + score.placeTerm;
    return score;
}

void Search::EvaluateVisit(SquareIndex origin, SquareIndex target) {
    const MoveScore score = Score(origin, target);
    if (inLookahead_) {
        // Compared with the halved value kept so far, kept as the original program does.
        if (score.moveScore > followUpValue_) followUpValue_ = 0.5f * score.moveScore;
        return;
    }
    // A move that leaves the king attacked, or that would take the person's king, keeps its
    // score for nothing: it is never chosen; nor is a move the hooks do not allow.
    if (score.leavesKingAttacked || score.capturedCode == piece::kKing ||
        !hooks_.MayChoose(MoveOf(origin, target))) {
        return;
    }
    if (state_.level == 4 && score.moveScore > 0.0f) {
        LookAhead(origin, target, score.capturedCode, score.moveScore);
    } else {
        Consider(origin, target, score.moveScore);
    }
}

void Search::Consider(SquareIndex origin, SquareIndex target, float score) {
    // Equal scores never replace: the first move generated keeps the tie.
    if (score <= state_.bestScore) return;
    state_.bestScore = score;
    state_.bestMove =
        Move{static_cast<std::int16_t>(FileOf(origin)), static_cast<std::int16_t>(RowOf(origin)),
             static_cast<std::int16_t>(FileOf(target)), static_cast<std::int16_t>(RowOf(target))};
    moveChosen_ = true;
}

void Search::LookAhead(SquareIndex origin, SquareIndex target, PieceCode capturedCode,
                       float firstScore) {
    followUpValue_ = kNoScore;
    const PieceCode moving = board_[origin];
    // A pawn reaching row 1 is taken as queened for its follow-ups.
    Put(target, moving == -piece::kPawn && RowOf(target) == 1 ? -piece::kQueen : moving);
    Put(origin, piece::kEmpty);
    LookAtPosition(followUpReach_);
    base_ = &followUpReach_;
    inLookahead_ = true;
    ScanBoard([&](SquareIndex square) {
        if (IsComputerPiece(board_[square])) GenerateEvaluations(square);
        return false;
    });
    inLookahead_ = false;
    base_ = &rootReach_;
    Put(origin, moving);
    Put(target, capturedCode);
    Consider(origin, target, firstScore + followUpValue_);
}

// Computer pieces count their hits on the person's king and pawn moves to row 1; person's
// pieces rate their attacks. Both update one value in board order, which is not commutative.
// Within one piece the order of its targets does not matter: hits only add, and the ratings
// of a person's piece only lower the value (an attack on the king sets it to -20, below every
// other rating).
Threats Search::ScanThreats(int threatScore, SquareSet changed) {
    constexpr SquareSet kRowOne = 0x0101010101010101u;
    Threats threats;
    threats.threatScore = threatScore;

    // The computer's pieces first, for the defender tests of the person's attacks.
    computerPieceCount_ = 0;
    for (SquareSet pieces = sets_.computer; pieces != 0; pieces &= pieces - 1) {
        ComputerPiece& piece = computerPieces_[computerPieceCount_++];
        piece.square = SquareOfBit(std::countr_zero(pieces));
        piece.code = board_[piece.square];
        piece.known = ReachAt(piece.square, piece.code, changed);
    }

    int nextComputerPiece = 0;
    for (SquareSet pieces = sets_.Occupied(); pieces != 0; pieces &= pieces - 1) {
        const SquareIndex origin = SquareOfBit(std::countr_zero(pieces));
        const PieceCode code = board_[origin];
        if (IsComputerPiece(code)) {
            const ComputerPiece& piece = computerPieces_[nextComputerPiece++];
            stats_.visits += static_cast<std::uint64_t>(piece.known.visits);
            const SquareSet hits = piece.known.reach.targets &
                                   (code == -piece::kPawn ? sets_.humanKings | kRowOne
                                                          : sets_.humanKings);
            if (hits != 0) threats.threatScore += CountSquares(hits);
            continue;
        }
        hooks_.TickMoveClock();
        const KnownPiece known = ReachAt(origin, code, changed);
        stats_.visits += static_cast<std::uint64_t>(known.visits);
        const SquareSet targets = known.reach.targets;
        for (SquareSet victims = targets & sets_.computer; victims != 0; victims &= victims - 1) {
            RateHumanAttack(origin, SquareOfBit(std::countr_zero(victims)), threats);
        }
    }
    return threats;
}

void Search::LookAtPosition(PositionReach& position) const {
    for (SquareSet pieces = sets_.Occupied(); pieces != 0; pieces &= pieces - 1) {
        const int bit = std::countr_zero(pieces);
        const SquareIndex square = SquareOfBit(bit);
        const PieceCode code = board_[square];
        position.pieces[bit] = Look(square, code);
    }
}

KnownPiece Search::Look(SquareIndex square, PieceCode code) const {
    KnownPiece piece;
    piece.reach = IsComputerPiece(code) ? ReachOf<Side::Computer>(board_, sets_, square, code)
                                        : ReachOf<Side::Human>(board_, sets_, square, code);
    piece.visits = CountSquares(piece.reach.targets);
    return piece;
}

// The board differs from the base position on the changed squares only; a piece on one of them
// is new there (the base may have held nothing on its square).
KnownPiece Search::ReachAt(SquareIndex square, PieceCode code, SquareSet changed) const {
    const KnownPiece& known = base_->pieces[BitOf(square)];
    if (((known.reach.reach | SetOf(square)) & changed) == 0) return known;
    return Look(square, code);
}

void Search::RateHumanAttack(SquareIndex origin, SquareIndex target, Threats& threats) {
    const PieceCode victim = board_[target];
    if (victim == -piece::kKing) {
        // An assignment, not a minimum.
        threats.threatScore = -20;
        threats.kingAttacked = true;
        return;
    }
    const PieceCode attacker = board_[origin];
    int lost = victim;
    if (attacker >= -victim) {
        // The capture made, is any computer piece defending the square?
        Put(target, attacker);
        Put(origin, piece::kEmpty);
        if (Defended(origin, target)) lost = 0;
        Put(origin, attacker);
        Put(target, victim);
    }
    if (threats.threatScore > lost) threats.threatScore = lost;
}

// Defenders are counted without regard to pins or to the safety of the defending king. The
// computer's pieces are generated in board order until one reaches the square; the capture
// changed only the square left and the square taken, so a piece that looks at neither visits
// what the tactical scan found, and cannot reach the square.
bool Search::Defended(SquareIndex origin, SquareIndex square) {
    const SquareSet changed = SetOf(origin) | SetOf(square);
    std::uint64_t visits = 0;
    bool defended = false;
    for (int i = 0; i < computerPieceCount_ && !defended; ++i) {
        const ComputerPiece& piece = computerPieces_[i];
        if (piece.square == square) continue;  // the piece just taken
        if ((piece.known.reach.reach & changed) == 0) {
            visits += static_cast<std::uint64_t>(piece.known.visits);
            continue;
        }
        const SquareSet targets =
            ReachOf<Side::Computer>(board_, sets_, piece.square, piece.code).targets;
        visits += static_cast<std::uint64_t>(CountSquares(targets));
        defended = (targets & SetOf(square)) != 0;
    }
    stats_.visits += visits;
    return defended;
}

}  // namespace

SearchResult ChooseComputerMove(Board& board, GameState& state, RandomSource& random,
                                SearchHooks& hooks) {
    Search search(board, state, random, hooks);
    SearchResult result;
    result.verdict = search.Run();
    result.stats = search.Stats();
    return result;
}

MoveScore ScoreComputerMove(Board& board, const GameState& state, RandomSource& random,
                            const Move& move) {
    GameState scratch = state;
    NoSearchHooks hooks;
    Search search(board, scratch, random, hooks);
    return search.Score(SquareAt(move.fromRow, move.fromFile), SquareAt(move.toRow, move.toFile));
}

}  // namespace darv
