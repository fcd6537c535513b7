#include "opponent/threat_scan.h"

#include <bit>

#include "rules/generators.h"

namespace darv {

namespace {

constexpr SquareSet kRowOne = 0x0101010101010101u;

constexpr SquareSet BitSet(int bit) {
    return SquareSet{1} << bit;
}

// Calls action(bit) for every bit of the set, lowest first: in scan order.
template <class Action>
void ForEachBit(SquareSet set, Action&& action) {
    for (; set != 0; set &= set - 1) action(std::countr_zero(set));
}

}  // namespace

ThreatScan::ThreatScan(Board& board, SearchHooks& hooks, SearchStats& stats)
    : board_(board), hooks_(hooks), stats_(stats), sets_(SetsOf(board)) {
    LookAtBoard(start_);
}

void ThreatScan::EnterFollowUps() {
    LookAtBoard(followUps_);
    base_ = &followUps_;
}

void ThreatScan::LeaveFollowUps() {
    base_ = &start_;
}

ThreatScan::KnownPiece ThreatScan::Look(SquareIndex square, PieceCode code) const {
    KnownPiece piece;
    piece.reach = IsComputerPiece(code) ? ReachOf<Side::Computer>(board_, sets_, square, code)
                                        : ReachOf<Side::Human>(board_, sets_, square, code);
    piece.visits = CountSquares(piece.reach.targets);
    return piece;
}

// A computer piece's hits: the person's king, and for a pawn every step to row 1.
SquareSet ThreatScan::Hits(PieceCode code, SquareSet targets) const {
    return targets & (code == -piece::kPawn ? sets_.humanKings | kRowOne : sets_.humanKings);
}

void ThreatScan::LookAtBoard(Base& base) const {
    base.watchers.fill(0);
    base.occupied = sets_.Occupied();
    base.acting = 0;
    base.visits = 0;
    ForEachBit(base.occupied, [&](int bit) {
        const SquareIndex square = SquareOfBit(bit);
        const PieceCode code = board_[square];
        const KnownPiece& piece = base.pieces[bit] = Look(square, code);
        base.visits += static_cast<std::uint64_t>(piece.visits);
        ForEachBit(piece.reach.reach, [&](int looked) { base.watchers[looked] |= BitSet(bit); });
        const bool acts = IsComputerPiece(code) ? Hits(code, piece.reach.targets) != 0
                                                : (piece.reach.targets & sets_.computer) != 0;
        if (acts) base.acting |= BitSet(bit);
    });
}

const ThreatScan::KnownPiece& ThreatScan::Known(int bit) const {
    return (changedPieces_ & BitSet(bit)) != 0 ? now_[bit] : base_->pieces[bit];
}

// Computer pieces count their hits on the person's king and pawn moves to row 1; person's
// pieces rate their attacks. Both update one value in board order, which is not commutative.
// Within one piece the order of its targets does not matter: hits only add, and the ratings
// of a person's piece only lower the value (an attack on the king sets it to -20, below every
// other rating). A piece that neither hits nor attacks leaves the value alone: it only counts
// its visits, and a person's piece ticks the move clock.
Threats ThreatScan::Scan(int threatScore, SquareSet changed) {
    const Base& base = *base_;
    changedPieces_ = changed;
    ForEachBit(changed, [&](int bit) { changedPieces_ |= base.watchers[bit]; });
    const SquareSet occupied = sets_.Occupied();

    // The base's visits, less those of the pieces generated again, plus what they visit now.
    std::uint64_t visits = base.visits;
    ForEachBit(changedPieces_ & base.occupied,
               [&](int bit) { visits -= static_cast<std::uint64_t>(base.pieces[bit].visits); });
    ForEachBit(changedPieces_ & occupied, [&](int bit) {
        const SquareIndex square = SquareOfBit(bit);
        now_[bit] = Look(square, board_[square]);
        visits += static_cast<std::uint64_t>(now_[bit].visits);
    });
    stats_.visits += visits;
    for (int pieces = CountSquares(sets_.human); pieces > 0; --pieces) hooks_.TickMoveClock();

    computer_ = sets_.computer;
    summed_ = false;
    Threats threats;
    threats.threatScore = threatScore;
    ForEachBit((base.acting | changedPieces_) & occupied, [&](int bit) {
        const SquareIndex origin = SquareOfBit(bit);
        const PieceCode code = board_[origin];
        const SquareSet targets = Known(bit).reach.targets;
        if (IsComputerPiece(code)) {
            const SquareSet hits = Hits(code, targets);
            if (hits != 0) threats.threatScore += CountSquares(hits);
            return;
        }
        ForEachBit(targets & sets_.computer,
                   [&](int victim) { RateHumanAttack(origin, SquareOfBit(victim), threats); });
    });
    return threats;
}

void ThreatScan::RateHumanAttack(SquareIndex origin, SquareIndex target, Threats& threats) {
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

void ThreatScan::SumComputerVisits() {
    std::uint64_t sum = 0;
    ForEachBit(computer_, [&](int bit) {
        sum += static_cast<std::uint64_t>(Known(bit).visits);
        computerVisitsThrough_[bit] = sum;
    });
    computerVisits_ = sum;
    summed_ = true;
}

// Defenders are counted without regard to pins or to the safety of the defending king. The
// computer's pieces are generated in board order until one reaches the square. The capture
// changed only the square left and the square taken: a piece that looks at neither visits
// what the scan found, and cannot reach the square, so only the others are generated again.
bool ThreatScan::Defended(SquareIndex origin, SquareIndex square) {
    const Base& base = *base_;
    const SquareSet changed = SetOf(origin) | SetOf(square);
    SquareSet candidates =
        (base.watchers[BitOf(origin)] | base.watchers[BitOf(square)]) & ~changedPieces_;
    ForEachBit(changedPieces_ & computer_, [&](int bit) {
        if ((now_[bit].reach.reach & changed) != 0) candidates |= BitSet(bit);
    });
    candidates &= computer_ & ~SetOf(square);
    if (!summed_) SumComputerVisits();

    const int taken = BitOf(square);
    const std::int64_t takenVisits = Known(taken).visits;
    std::int64_t change = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int bit = std::countr_zero(candidates);
        const SquareIndex defender = SquareOfBit(bit);
        const SquareSet targets =
            ReachOf<Side::Computer>(board_, sets_, defender, board_[defender]).targets;
        change += CountSquares(targets) - Known(bit).visits;
        if ((targets & SetOf(square)) != 0) {
            const std::int64_t before = static_cast<std::int64_t>(computerVisitsThrough_[bit]);
            stats_.visits +=
                static_cast<std::uint64_t>(before - (taken < bit ? takenVisits : 0) + change);
            return true;
        }
    }
    stats_.visits += static_cast<std::uint64_t>(static_cast<std::int64_t>(computerVisits_) -
                                                takenVisits + change);
    return false;
}

}  // namespace darv
