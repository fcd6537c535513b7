#pragma once

#include <cstdint>

#include "opponent/levels.h"
#include "opponent/random.h"
#include "opponent/search_record.h"
#include "rules/board.h"
#include "rules/move.h"

namespace darv {

// What the game made of the key poll after a square of the top-level scan.
enum class SearchPoll {
    Nothing,        // no key, or a key that is swallowed
    SkipEarlyStop,  // a function key was dispatched in self-play: go on without the stop test
    TakeBack,       // Escape with self-play off: abandon the search
};

// Filled in by the game. PollKey runs after each of the 64 squares of the top-level scan;
// TickMoveClock before every generation of a person's piece (many thousands per search, so the
// game should keep it cheap, for example by reading the clock only every so many calls).
class SearchHooks {
public:
    virtual ~SearchHooks() = default;
    virtual SearchPoll PollKey() = 0;
    virtual void TickMoveClock() = 0;
    // Whether the top-level scan may choose the move. A move refused here is scored like every
    // other, and then treated as one that leaves the king attacked. The game allows every move;
    // the engine for chess programs narrows them to the moves it was asked to consider.
    virtual bool MayChoose(const Move& move) {
        (void)move;
        return true;
    }
};

// Hooks that do nothing: for tests, tools and benchmarks.
class NoSearchHooks final : public SearchHooks {
public:
    SearchPoll PollKey() override { return SearchPoll::Nothing; }
    void TickMoveClock() override {}
};

enum class SearchVerdict {
    MoveChosen,  // bestMove (and bestScore, bestMoveEnPassant) hold the move to make
    Stalemate,   // no legal move, not in check
    Mated,       // no legal move while in check (the game normally finds this before searching)
    TakeBack,    // the person took his move back: the caller runs RestoreBoardFromShown
};

struct SearchStats {
    std::uint64_t visits = 0;       // every call of a visit by a generator
    std::uint64_t evaluations = 0;  // candidate and follow-up moves scored
};

struct SearchResult {
    SearchVerdict verdict = SearchVerdict::MoveChosen;
    SearchStats stats;
};

// The computer's move choice for the negative pieces: one pass in board order scoring every
// generated move, the first of equal scores kept, level 1 and 2 stopping at stopScore, level 4
// looking one own move further for every move scoring above 0. A move that leaves the
// computer's king attacked is scored but never chosen; an en passant capture of the person's
// pawn on humanDoubleStepFile only when the computer has no other legal move. Reads the
// person's king square from record (FindHumanKing); writes bestMove, bestScore and
// bestMoveEnPassant there. The board is the same on return as on entry.
SearchResult ChooseComputerMove(Board& board, const OpponentSettings& settings,
                                int humanDoubleStepFile, SearchRecord& record, RandomSource& random,
                                SearchHooks& hooks);

// The score of one candidate move as the search gives it at levels 1 to 3 (no look-ahead),
// with leavesKingAttacked telling whether it is a move the search would never choose. Reads
// only the person's king square of record.
struct MoveScore {
    float moveScore = 0.0f;
    int threatScore = 0;
    PieceCode capturedCode = 0;
    float placeTerm = 0.0f;
    bool leavesKingAttacked = false;
};
MoveScore ScoreComputerMove(Board& board, const SearchRecord& record, RandomSource& random,
                            const Move& move);

}  // namespace darv
