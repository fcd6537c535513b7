/*
 * Tests when a position counts as already seen in a game. Each position is built by replaying its
 * whole line from a FEN, then given to the history through Reset or Add, or asked about through
 * Seen. The lines are chosen so that the same placement of pieces returns, or a pawn move cuts off
 * what came before.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tools/darvuci/game_history.h"

namespace darv {
namespace {

UciPosition After(const std::string& fen, const std::vector<std::string>& moves) {
    auto parsed = ParseFenPosition(fen);
    EXPECT_TRUE(std::holds_alternative<UciPosition>(parsed)) << fen;
    UciPosition position = std::holds_alternative<UciPosition>(parsed)
                               ? std::get<UciPosition>(parsed)
                               : StartPosition();
    for (const std::string& move : moves) {
        EXPECT_FALSE(PlayUciMove(position, move)) << fen << " " << move;
    }
    return position;
}

// A pawn's double step offers en passant only where a pawn can take it: otherwise the position
// is the same as when the queen and king have walked there and back.
TEST(GameHistory, EnPassantSquareCountsOnlyWhereAPawnCanTake) {
    struct Case {
        const char* fen;
        bool repeats;
    };
    // Both lines return every piece to its place after e2e4, with Black to move again. Only in the
    // second does a black pawn on d4 have the chance to take on e3, a chance that is gone four
    // moves later, so the two positions differ.
    for (const Case& c : {
             Case{"q3k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true},
             Case{"q3k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1", false},
         }) {
        std::vector<std::string> moves = {"e2e4"};
        GameHistory history;
        history.Reset(After(c.fen, moves));
        for (const char* move : {"a8b8", "e1d1", "b8a8"}) {
            moves.push_back(move);
            history.Add(After(c.fen, moves));
        }
        moves.push_back("d1e1");
        EXPECT_EQ(history.Seen(After(c.fen, moves)), c.repeats) << c.fen;
    }
}

TEST(GameHistory, CaptureOrPawnMoveForgetsThePast) {
    const std::string fen = "q3k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    GameHistory history;
    history.Reset(After(fen, {}));
    history.Add(After(fen, {"e1d1"}));
    EXPECT_TRUE(history.Seen(After(fen, {"e1d1"})));
    // Only the position after e2e3 is added, not the one after a8a7. That single pawn move must
    // drop both the position given to Reset and the one added after it.
    history.Add(After(fen, {"e1d1", "a8a7", "e2e3"}));
    EXPECT_FALSE(history.Seen(After(fen, {"e1d1"})));
    EXPECT_FALSE(history.Seen(After(fen, {})));
}

}  // namespace
}  // namespace darv
