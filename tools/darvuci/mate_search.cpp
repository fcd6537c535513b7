#include "tools/darvuci/mate_search.h"

#include <algorithm>

#include "rules/legal_moves.h"
#include "rules/validation.h"

namespace darv {

namespace {

class MateSearch {
public:
    explicit MateSearch(const std::atomic<bool>& stop) : stop_(stop) {}

    // The fewest moves, 1 to most, in which the side to move mates, and the first move, in the
    // order of the legal moves and allowed (any when empty), that mates in so many; none when it
    // cannot, or once stopped.
    struct Mating {
        int moves = 0;
        HumanMove first;
    };
    std::optional<Mating> Shortest(const UciPosition& position, int most,
                                   const AllowedMoves& allowed) {
        for (int moves = 1; moves <= most; ++moves) {
            if (const std::optional<HumanMove> first = FirstMating(position, moves, allowed)) {
                return Mating{moves, *first};
            }
            if (stopped()) break;
        }
        return std::nullopt;
    }

    // Appends a line of best play, starting with mating.first, from a position where the side to
    // move mates in mating.moves moves and no fewer: each of its moves brings the mate nearest,
    // each reply puts it off longest, so the line is as long as the mate. False once stopped.
    bool AppendBestLine(const UciPosition& position, const Mating& mating,
                        std::vector<UciMove>& line) {
        line.push_back(UciMoveOf(position, mating.first));
        if (mating.moves == 1) return true;
        UciPosition next = position;
        PlayHumanMove(next, mating.first);
        // As the mate takes that many moves at best, no reply holds out longer than one move
        // less, and at least one holds out that long: the first after which no mate is quicker.
        const int remaining = mating.moves - 1;
        for (const HumanMove& reply : ListHumanLegalMoves(next.fen.board, next.fen.mover)) {
            UciPosition after = next;
            PlayHumanMove(after, reply);
            if (remaining > 1 && FirstMating(after, remaining - 1)) continue;
            const std::optional<HumanMove> first = FirstMating(after, remaining);
            if (!first) return false;  // stopped
            line.push_back(UciMoveOf(next, reply));
            return AppendBestLine(after, Mating{remaining, *first}, line);
        }
        return false;  // stopped
    }

    std::uint64_t nodes() const { return nodes_; }

private:
    bool stopped() const { return stop_.load(std::memory_order_relaxed); }

    // The first allowed move (any when allowed is empty), in the order of the legal moves, after
    // which every reply leaves a mate in at most moves - 1 moves; none as well once stopped.
    std::optional<HumanMove> FirstMating(const UciPosition& position, int moves,
                                         const AllowedMoves& allowed = {}) {
        for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
            if (stopped()) return std::nullopt;
            if (!allowed.empty() && std::find(allowed.begin(), allowed.end(),
                                              UciMoveOf(position, move)) == allowed.end()) {
                continue;
            }
            UciPosition next = position;
            PlayHumanMove(next, move);
            ++nodes_;
            if (EveryReplyIsMated(next, moves - 1)) return move;
        }
        return std::nullopt;
    }

    // With the side that is to be mated to move: whether every reply leaves a mate in at most
    // moves moves (moves 0: whether it is mated already).
    bool EveryReplyIsMated(const UciPosition& position, int moves) {
        const Board& board = position.fen.board;
        // At the last move only mate counts, and one legal reply rules it out.
        if (moves == 0 && HumanHasLegalMove(board, position.fen.mover)) return false;
        const HumanMoveList replies =
            moves == 0 ? HumanMoveList{} : ListHumanLegalMoves(board, position.fen.mover);
        if (replies.size == 0) {
            // Mated, or stalemated; the side that has just moved holds the computer's pieces.
            return ComputerReachesHumanKing(board);
        }
        for (const HumanMove& reply : replies) {
            UciPosition next = position;
            PlayHumanMove(next, reply);
            ++nodes_;
            if (!FirstMating(next, moves)) return false;
        }
        return true;
    }

    const std::atomic<bool>& stop_;
    std::uint64_t nodes_ = 0;
};

}  // namespace

std::optional<ForcedMate> FindForcedMate(const UciPosition& position, int maxMoves,
                                         const AllowedMoves& allowed,
                                         const std::atomic<bool>& stop) {
    MateSearch search(stop);
    const auto mating = search.Shortest(position, maxMoves, allowed);
    if (!mating) return std::nullopt;
    ForcedMate mate;
    mate.moves = mating->moves;
    if (!search.AppendBestLine(position, *mating, mate.line)) return std::nullopt;
    mate.nodes = search.nodes();
    return mate;
}

}  // namespace darv
