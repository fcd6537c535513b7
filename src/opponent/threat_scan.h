#pragma once

#include <array>
#include <cstdint>

#include "opponent/search.h"
#include "rules/board.h"
#include "rules/target_sets.h"

namespace darv {

// The tactical scan after a candidate move: its threat count and whether a person's piece
// reaches the computer's king.
struct Threats {
    int threatScore = 0;
    bool kingAttacked = false;
};

// The search's tactical scan of the board after a candidate move, and its defender test. Both
// only count what the generators would visit, or ask whether a square is among it, so they
// work on square sets kept beside the board, and on what every piece looked at in the
// position the candidates are made on (the base): after a move, only the pieces that stand on
// or look at a changed square are generated again. Visits and move-clock ticks are counted as
// the generators would count them.
class ThreatScan {
public:
    ThreatScan(Board& board, SearchHooks& hooks, SearchStats& stats);

    // Every change of the board during the search goes through here.
    void Put(SquareIndex square, PieceCode code) {
        board_[square] = code;
        sets_.Put(square, code);
    }

    // The base is the board as it stands now: at the start, and after the first move of a
    // look-ahead (ended by LeaveFollowUps, which returns to the start's).
    void EnterFollowUps();
    void LeaveFollowUps();

    // Scans the board, which is the base with the changed squares altered.
    Threats Scan(int threatScore, SquareSet changed);

private:
    struct KnownPiece {
        PieceReach reach;
        int visits = 0;
    };
    // What every piece of a position looks at and visits, by square bit (entries of empty
    // squares hold anything), and for every square the pieces that look at it.
    struct Base {
        std::array<KnownPiece, 64> pieces{};
        std::array<SquareSet, 64> watchers{};
        SquareSet occupied = 0;
        // The pieces whose scan does more than count: computer pieces with hits, person's
        // pieces with a computer piece among their targets.
        SquareSet acting = 0;
        std::uint64_t visits = 0;
    };

    KnownPiece Look(SquareIndex square, PieceCode code) const;
    void LookAtBoard(Base& base) const;
    const KnownPiece& Known(int bit) const;
    SquareSet Hits(PieceCode code, SquareSet targets) const;
    void RateHumanAttack(SquareIndex origin, SquareIndex target, Threats& threats);
    bool Defended(SquareIndex origin, SquareIndex square);
    void SumComputerVisits();

    Board& board_;
    SearchHooks& hooks_;
    SearchStats& stats_;
    BoardSets sets_;
    Base start_;
    Base followUps_;
    const Base* base_ = &start_;

    // The position being scanned: the pieces generated again and what they visit now.
    SquareSet changedPieces_ = 0;
    std::array<KnownPiece, 64> now_{};
    SquareSet computer_ = 0;
    // Visits of the computer's pieces up to each of their bits, in scan order; made at the
    // first defender test of a scan.
    bool summed_ = false;
    std::array<std::uint64_t, 64> computerVisitsThrough_{};
    std::uint64_t computerVisits_ = 0;
};

}  // namespace darv
