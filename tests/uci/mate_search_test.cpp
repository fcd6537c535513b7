/*
 * Tests the search for a forced mate on positions with a known answer. A found mate is checked in
 * several ways: its length, its first move where the table names one, the whole line played out,
 * and a new search after each reply in that line. A second test covers the limits put on the
 * search from outside, the allowed first moves and the stop flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "rules/legal_moves.h"
#include "tools/darvuci/mate_search.h"

namespace darv {
namespace {

UciPosition FromFen(const std::string& fen) {
    auto parsed = ParseFenPosition(fen);
    EXPECT_TRUE(std::holds_alternative<UciPosition>(parsed)) << fen;
    return std::holds_alternative<UciPosition>(parsed) ? std::get<UciPosition>(parsed)
                                                       : StartPosition();
}

// Plays the line and tells whether it ends in mate.
bool LineMates(UciPosition position, const std::vector<UciMove>& line) {
    for (const UciMove& move : line) {
        // The position is a copy, so playing the line leaves the caller's untouched; a move that
        // cannot be played makes the answer false.
        if (PlayUciMove(position, FormatUciMove(move))) return false;
    }
    return !HumanHasLegalMove(position.fen.board, position.fen.mover);
}

TEST(MateSearch, FindsTheShortestForcedMate) {
    struct Case {
        const char* fen;
        int maxMoves;
        int mateIn;  // 0 for none
        const char* firstMove;
    };
    const std::atomic<bool> never{false};
    // The position with the rook on a1 stands twice: its mate in 2 must be found with a limit of 2
    // and must not be reported with a limit of 1.
    for (const Case& c : {
             Case{"k7/8/1K6/8/8/8/8/7R w - - 0 1", 3, 1, "h1h8"},
             Case{"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 4 4", 2, 1,
                  "f3f7"},
             // The rook is sacrificed so that the pawn can mate.
             Case{"kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", 2, 2, "a1a6"},
             Case{"kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", 1, 0, ""},
             Case{"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq - 0 1", 3, 3, ""},
             // The first reply, Kh8, walks into a mate at once; Nxf7 holds out to the third move.
             Case{"r1bqr1k1/ppp2pp1/3p4/4n1NQ/2B1PN2/8/P4PPP/b4RK1 w - - 0 1", 3, 3, "h5f7"},
             // Stalemate is no mate.
             Case{"7k/8/5KQ1/8/8/8/8/8 b - - 0 1", 2, 0, ""},
             Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2, 0, ""},
         }) {
        const UciPosition position = FromFen(c.fen);
        const std::optional<ForcedMate> mate = FindForcedMate(position, c.maxMoves, {}, never);
        if (c.mateIn == 0) {
            EXPECT_FALSE(mate) << c.fen;
            continue;
        }
        ASSERT_TRUE(mate) << c.fen;
        EXPECT_EQ(mate->moves, c.mateIn) << c.fen;
        // The line holds the attacker's moves and the replies between them, and ends with the
        // mating move: a mate in 3 has 3 + 2 = 5 entries.
        ASSERT_EQ(mate->line.size(), static_cast<std::size_t>(2 * c.mateIn - 1)) << c.fen;
        if (*c.firstMove != 0) {
            EXPECT_EQ(FormatUciMove(mate->line.front()), c.firstMove) << c.fen;
        }
        EXPECT_TRUE(LineMates(position, mate->line)) << c.fen;
        // Best defence: after each reply of the line the mate is still as far as the score says.
        UciPosition along = position;
        // Each round plays one move and its reply, and the condition leaves out the mating move,
        // which has no reply. A mate in 1 skips the loop.
        for (std::size_t ply = 0; ply + 1 < mate->line.size(); ply += 2) {
            ASSERT_FALSE(PlayUciMove(along, FormatUciMove(mate->line[ply])));
            ASSERT_FALSE(PlayUciMove(along, FormatUciMove(mate->line[ply + 1])));
            // The limit stays at the full c.mateIn, above what should remain, so that a defence
            // making the mate come later shows as a wrong number and not just as no mate.
            const std::optional<ForcedMate> rest = FindForcedMate(along, c.mateIn, {}, never);
            ASSERT_TRUE(rest) << c.fen << " after ply " << ply + 2;
            // For a mate in 3, ply 0 expects 3 - 0 - 1 = 2 moves left and ply 2 expects 3 - 1 - 1
            // = 1.
            EXPECT_EQ(rest->moves, c.mateIn - static_cast<int>(ply / 2) - 1)
                << c.fen << " after ply " << ply + 2;
        }
    }
}

// The table above finds a mate in 2 here by a1a6 with the same limit, so an empty result can only
// come from the restriction or the flag.
TEST(MateSearch, StartsOnlyWithAnAllowedMoveAndGivesUpWhenStopped) {
    const UciPosition position = FromFen("kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1");
    const std::atomic<bool> never{false};
    const AllowedMoves other = {*ParseUciMove("a1a2")};
    EXPECT_FALSE(FindForcedMate(position, 2, other, never));
    // The flag is already set when the search starts, so it must give up without reporting the
    // mate.
    const std::atomic<bool> stopped{true};
    EXPECT_FALSE(FindForcedMate(position, 2, {}, stopped));
}

}  // namespace
}  // namespace darv
