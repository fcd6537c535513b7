#include "opponent/search.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "opponent/threat_scan.h"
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

// One search over the board. Every scan keeps its origin, target and line state in locals, so
// the nesting (candidate, follow-up, defender test) needs no saved copies. The candidate moves,
// whose order decides ties and random draws, come from the generators themselves; the tactical
// scan after each is ThreatScan's.
class Search {
public:
    Search(Board& board, const OpponentSettings& settings, int humanDoubleStepFile,
           SearchRecord& record, RandomSource& random, SearchHooks& hooks)
        : board_(board),
          settings_(settings),
          humanDoubleStepFile_(humanDoubleStepFile),
          record_(record),
          random_(random),
          hooks_(hooks),
          scan_(board, hooks, stats_) {}

    SearchVerdict Run();
    MoveScore Score(SquareIndex origin, SquareIndex target);
    const SearchStats& Stats() const { return stats_; }

private:
    void EvaluateVisit(SquareIndex origin, SquareIndex target);
    void Consider(SquareIndex origin, SquareIndex target, float score);
    void LookAhead(SquareIndex origin, SquareIndex target, PieceCode capturedCode,
                   float firstScore);
    void GenerateEvaluations(SquareIndex origin);
    void Put(SquareIndex square, PieceCode code) { scan_.Put(square, code); }

    Board& board_;
    const OpponentSettings& settings_;
    const int humanDoubleStepFile_;
    SearchRecord& record_;
    RandomSource& random_;
    SearchHooks& hooks_;
    SearchStats stats_;
    ThreatScan scan_;
    bool inLookahead_ = false;
    float followUpValue_ = kNoScore;
    bool moveChosen_ = false;
};

SearchVerdict Search::Run() {
    record_.bestScore = kNoScore;
    record_.bestMoveEnPassant = false;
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
            if (moveChosen_ && record_.bestScore >= settings_.stopScore) {
                return SearchVerdict::MoveChosen;
            }
        }
    }
    if (moveChosen_) return SearchVerdict::MoveChosen;

    // No generated move keeps the king safe. The computer never captures en passant by choice,
    // but when that capture is its only legal move it plays it rather than lose the game falsely.
    if (const std::optional<Move> capture = FindComputerEnPassant(board_, humanDoubleStepFile_)) {
        record_.bestMove = *capture;
        record_.bestMoveEnPassant = true;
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
    const Threats threats = scan_.Scan(pawnToRowOne ? 3 : 0, SetOf(origin) | SetOf(target));
    Put(origin, moving);
    Put(target, score.capturedCode);
    score.threatScore = threats.threatScore;
    score.leavesKingAttacked = threats.kingAttacked;

    const int targetFile = FileOf(target);
    const int targetRow = RowOf(target);
    score.placeTerm = 1.0f / (std::fabs(static_cast<float>(targetFile) - 4.5f) +
                              std::fabs(static_cast<float>(targetRow) - 4.5f) + 1.0f);
    if (moving == -piece::kKnight || moving == -piece::kBishop || moving == -piece::kRook) {
        const int distance = std::abs(record_.humanKingFile - targetFile) +
                             std::abs(record_.humanKingRow - targetRow) + 5;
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
    if (settings_.level == 4 && score.moveScore > 0.0f) {
        LookAhead(origin, target, score.capturedCode, score.moveScore);
    } else {
        Consider(origin, target, score.moveScore);
    }
}

void Search::Consider(SquareIndex origin, SquareIndex target, float score) {
    // Equal scores never replace: the first move generated keeps the tie.
    if (score <= record_.bestScore) return;
    record_.bestScore = score;
    record_.bestMove =
        Move{static_cast<std::int16_t>(FileOf(origin)), static_cast<std::int16_t>(RowOf(origin)),
             static_cast<std::int16_t>(FileOf(target)), static_cast<std::int16_t>(RowOf(target))};
    moveChosen_ = true;
}

void Search::LookAhead(SquareIndex origin, SquareIndex target, PieceCode capturedCode,
                       float firstScore) {
    followUpValue_ = kNoScore;
    const PieceCode moving = board_[origin];
    // A pawn reaching row 1 is taken as queened for its follow-ups.
    Put(target, moving == -piece::kPawn && RowOf(target) == 1
                    ? static_cast<PieceCode>(-piece::kQueen)
                    : moving);
    Put(origin, piece::kEmpty);
    scan_.EnterFollowUps();
    inLookahead_ = true;
    ScanBoard([&](SquareIndex square) {
        if (IsComputerPiece(board_[square])) GenerateEvaluations(square);
        return false;
    });
    inLookahead_ = false;
    scan_.LeaveFollowUps();
    Put(origin, moving);
    Put(target, capturedCode);
    Consider(origin, target, firstScore + followUpValue_);
}

}  // namespace

SearchResult ChooseComputerMove(Board& board, const OpponentSettings& settings,
                                int humanDoubleStepFile, SearchRecord& record, RandomSource& random,
                                SearchHooks& hooks) {
    Search search(board, settings, humanDoubleStepFile, record, random, hooks);
    SearchResult result;
    result.verdict = search.Run();
    result.stats = search.Stats();
    return result;
}

MoveScore ScoreComputerMove(Board& board, const SearchRecord& record, RandomSource& random,
                            const Move& move) {
    // Scoring one move reads only the king square and the random numbers.
    SearchRecord scratch = record;
    const OpponentSettings unused;
    NoSearchHooks hooks;
    Search search(board, unused, 0, scratch, random, hooks);
    return search.Score(SquareAt(move.fromRow, move.fromFile), SquareAt(move.toRow, move.toFile));
}

}  // namespace darv
