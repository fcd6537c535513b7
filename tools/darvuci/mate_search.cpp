#include "tools/darvuci/mate_search.h"

#include <algorithm>

#include "rules/legal_moves.h"
#include "rules/validation.h"

namespace darv {

namespace {

class MateSearch {
public:
    explicit MateSearch(const std::atomic<bool>& stop) : stop_(stop) {}

    // A line that mates in at most moves moves, starting with an allowed move (any when empty),
    // or none; none as well once stopped.
    std::optional<std::vector<UciMove>> Mates(const UciPosition& position, int moves,
                                              const AllowedMoves& allowed = {}) {
        for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
            if (stop_.load(std::memory_order_relaxed)) return std::nullopt;
            const UciMove named = UciMoveOf(position, move);
            if (!allowed.empty() &&
                std::find(allowed.begin(), allowed.end(), named) == allowed.end()) {
                continue;
            }
            UciPosition next = position;
            PlayHumanMove(next, move);
            ++nodes_;
            std::optional<std::vector<UciMove>> line = EveryReplyIsMated(next, moves - 1);
            if (!line) continue;
            line->insert(line->begin(), named);
            return line;
        }
        return std::nullopt;
    }

    std::uint64_t nodes() const { return nodes_; }

private:
    // With the side that is to be mated to move: the line along its first reply when every reply
    // leaves a mate in at most moves moves (an empty line when it is mated already).
    std::optional<std::vector<UciMove>> EveryReplyIsMated(const UciPosition& position, int moves) {
        const Board& board = position.fen.board;
        // At the last move only mate counts, and one legal reply rules it out.
        if (moves == 0 && HumanHasLegalMove(board, position.fen.mover)) return std::nullopt;
        const HumanMoveList replies =
            moves == 0 ? HumanMoveList{} : ListHumanLegalMoves(board, position.fen.mover);
        if (replies.size == 0) {
            // Mated, or stalemated; the side that has just moved holds the computer's pieces.
            if (ComputerReachesHumanKing(board)) return std::vector<UciMove>{};
            return std::nullopt;
        }
        std::optional<std::vector<UciMove>> first;
        for (const HumanMove& reply : replies) {
            UciPosition next = position;
            PlayHumanMove(next, reply);
            ++nodes_;
            std::optional<std::vector<UciMove>> line = Mates(next, moves);
            if (!line) return std::nullopt;
            if (!first) {
                line->insert(line->begin(), UciMoveOf(position, reply));
                first = std::move(line);
            }
        }
        return first;
    }

    const std::atomic<bool>& stop_;
    std::uint64_t nodes_ = 0;
};

}  // namespace

std::optional<ForcedMate> FindForcedMate(const UciPosition& position, int maxMoves,
                                         const AllowedMoves& allowed,
                                         const std::atomic<bool>& stop) {
    MateSearch search(stop);
    for (int moves = 1; moves <= maxMoves; ++moves) {
        if (std::optional<std::vector<UciMove>> line = search.Mates(position, moves, allowed)) {
            return ForcedMate{moves, std::move(*line), search.nodes()};
        }
        if (stop.load()) break;
    }
    return std::nullopt;
}

}  // namespace darv
