#include "opponent/search.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "rules/generators.h"
#include "rules/legal_moves.h"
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

// One search over the board. Every scan keeps its origin, target and line state in locals, so
// the nesting (candidate, follow-up, defender test) needs no saved copies.
class Search {
public:
    Search(Board& board, GameState& state, RandomSource& random, SearchHooks& hooks)
        : board_(board), state_(state), random_(random), hooks_(hooks) {}

    SearchVerdict Run();
    MoveScore Score(SquareIndex origin, SquareIndex target);
    const SearchStats& Stats() const { return stats_; }

private:
    void EvaluateVisit(SquareIndex origin, SquareIndex target);
    void Consider(SquareIndex origin, SquareIndex target, float score);
    void LookAhead(SquareIndex origin, SquareIndex target, PieceCode capturedCode,
                   float firstScore);
    void GenerateEvaluations(SquareIndex origin);
    Threats ScanThreats(int threatScore);
    void RateHumanAttack(SquareIndex origin, SquareIndex target, Threats& threats);
    bool Defended(SquareIndex square);

    Board& board_;
    GameState& state_;
    RandomSource& random_;
    SearchHooks& hooks_;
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
    board_[target] = moving;
    board_[origin] = piece::kEmpty;
    const bool pawnToRowOne = moving == -piece::kPawn && RowOf(target) == 1;
    const Threats threats = ScanThreats(pawnToRowOne ? 3 : 0);
    board_[origin] = moving;
    board_[target] = score.capturedCode;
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
    board_[target] = moving == -piece::kPawn && RowOf(target) == 1 ? -piece::kQueen : moving;
    board_[origin] = piece::kEmpty;
    inLookahead_ = true;
    ScanBoard([&](SquareIndex square) {
        if (IsComputerPiece(board_[square])) GenerateEvaluations(square);
        return false;
    });
    inLookahead_ = false;
    board_[origin] = moving;
    board_[target] = capturedCode;
    Consider(origin, target, firstScore + followUpValue_);
}

// Computer pieces count their hits on the person's king and pawn moves to row 1; person's
// pieces rate their attacks. Both update one value in board order, which is not commutative.
Threats Search::ScanThreats(int threatScore) {
    Threats threats;
    threats.threatScore = threatScore;
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            const SquareIndex origin = SquareAt(row, file);
            const PieceCode code = board_[origin];
            if (IsComputerPiece(code)) {
                const bool pawn = code == -piece::kPawn;
                GenerateComputerPieceMoves(board_, origin, [&](SquareIndex target) {
                    ++stats_.visits;
                    if (board_[target] == piece::kKing) {
                        ++threats.threatScore;
                    } else if (pawn && RowOf(target) == 1) {
                        ++threats.threatScore;
                    }
                });
            } else if (IsHumanPiece(code)) {
                hooks_.TickMoveClock();
                GenerateHumanPieceMoves(board_, origin, [&](SquareIndex target) {
                    ++stats_.visits;
                    RateHumanAttack(origin, target, threats);
                });
            }
        }
    }
    return threats;
}

void Search::RateHumanAttack(SquareIndex origin, SquareIndex target, Threats& threats) {
    const PieceCode victim = board_[target];
    if (!IsComputerPiece(victim)) return;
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
        board_[target] = attacker;
        board_[origin] = piece::kEmpty;
        if (Defended(target)) lost = 0;
        board_[origin] = attacker;
        board_[target] = victim;
    }
    if (threats.threatScore > lost) threats.threatScore = lost;
}

// Defenders are counted without regard to pins or to the safety of the defending king.
bool Search::Defended(SquareIndex square) {
    return ScanBoard([&](SquareIndex origin) {
        if (!IsComputerPiece(board_[origin])) return false;
        bool defended = false;
        GenerateComputerPieceMoves(board_, origin, [&](SquareIndex target) {
            ++stats_.visits;
            defended |= target == square;
        });
        return defended;
    });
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
