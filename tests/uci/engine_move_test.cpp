/*
 * Tests the engine's choice of a move from a FEN string through to the text of the answer. The
 * helpers parse the position, set the level and format the reply, and all random numbers come from
 * a seeded source, so a run can be repeated. Where a position has one legal move the exact answer
 * is compared; the broader tests check properties instead, such as legality at every level or the
 * same choice with and without a list of allowed moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "opponent/levels.h"
#include "tools/darvuci/engine_move.h"

namespace darv {
namespace {

// A FEN that does not parse is recorded as a failure, and the start position stands in for it,
// because std::get on the wrong alternative would throw. EXPECT is used since ASSERT cannot return
// from a function that has a result.
UciPosition FromFen(const std::string& fen) {
    auto parsed = ParseFenPosition(fen);
    EXPECT_TRUE(std::holds_alternative<UciPosition>(parsed)) << fen;
    return std::holds_alternative<UciPosition>(parsed) ? std::get<UciPosition>(parsed)
                                                       : StartPosition();
}

// SetLevel is handed the random source as well, so a call may move it on; code that compares two
// sources has to make this call for both.
OpponentSettings AtLevel(int level, RandomSource& random) {
    OpponentSettings settings;
    SetLevel(settings, level, random);
    return settings;
}

// AtLevel is evaluated as an argument, so it has finished with random before the choice of the
// move begins to use it. Each call seeds its own source, so equal arguments start from equal
// random numbers.
EngineReply Reply(const std::string& fen, int level = 4, std::uint8_t seed = 0) {
    SeededRandom random(seed);
    return ChooseEngineMove(FromFen(fen), AtLevel(level, random), random, false);
}

// An empty move becomes the word none, so that a comparison fails with a readable text instead of
// reading an empty optional.
std::string MoveText(const EngineReply& reply) {
    return reply.move ? FormatUciMove(*reply.move) : "none";
}

// With one legal move in each position, neither the level nor the random numbers can excuse a
// different answer.
TEST(EngineMove, ForcedMovesComeBackInChessSquaresForEitherSide) {
    struct Forced {
        const char* fen;
        const char* move;
    };
    // The second and fourth positions are the first and third with the ranks reversed and the
    // colours swapped. A reply left in squares seen from the mover's side would show up here: a8b7
    // would come out as a1b2.
    for (const Forced& c : {
             Forced{"k7/8/8/8/8/8/1q6/K7 w - - 0 1", "a1b2"},
             Forced{"k7/1Q6/8/8/8/8/8/K7 b - - 0 1", "a8b7"},
             // Taking en passant is the only way out of the pawn's check.
             Forced{"8/8/7R/k7/1Pp5/P1N5/8/7K b - b3 0 1", "c4b3"},
             Forced{"7k/8/p1n5/1pP5/K7/7r/8/8 w - b6 0 1", "c5b6"},
         }) {
        for (int level = 1; level <= 4; ++level) {
            EXPECT_EQ(MoveText(Reply(c.fen, level)), c.move) << c.fen << " level " << level;
        }
    }
}

// Black's king on a8 has no move in either position, so only the verdict can tell them apart. The
// queen on b7 gives check and is guarded by its king; the queen on b6 covers a7, b7 and b8 but
// does not attack a8.
TEST(EngineMove, NoLegalMoveTellsMateFromStalemate) {
    const EngineReply mated = Reply("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(mated.move);
    EXPECT_EQ(mated.verdict, SearchVerdict::Mated);
    const EngineReply stalemated = Reply("k7/8/1QK5/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(stalemated.move);
    EXPECT_EQ(stalemated.verdict, SearchVerdict::Stalemate);
}

// The kings have moves too, so the promotion is chosen and not forced. The suffix is a small q for
// both colours, as UCI writes it.
TEST(EngineMove, PromotesToAQueen) {
    EXPECT_EQ(MoveText(Reply("8/P7/8/8/8/8/8/k6K w - - 0 1")), "a7a8q");
    EXPECT_EQ(MoveText(Reply("K6k/8/8/8/8/8/7p/8 b - - 0 1")), "h2h1q");
}

// PlayUciMove gives a result that tests false when the move was played. The last check looks at
// the flag and not at the move, since a search could also arrive at b8c6.
TEST(EngineMove, FixedReplyToTheKingsPawnOnlyWhenAsked) {
    UciPosition position = StartPosition();
    ASSERT_FALSE(PlayUciMove(position, "e2e4"));
    SeededRandom random(0);
    const OpponentSettings settings = AtLevel(4, random);
    const EngineReply fixed = ChooseEngineMove(position, settings, random, true);
    EXPECT_TRUE(fixed.openingReply);
    EXPECT_EQ(MoveText(fixed), "b8c6");
    EXPECT_FALSE(ChooseEngineMove(position, settings, random, false).openingReply);
}

// Every answer must be a move the side to move may make, and never a castling.
TEST(EngineMove, AnswersAreLegalAtEveryLevel) {
    // Some positions still carry castling rights, so legality alone would let a castling through;
    // hence the four comparisons by text below. They do not look at the piece, so a position added
    // here should have no queen or rook on e1 or e8.
    for (const char* fen : {
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
             "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
             "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1",
             "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
         }) {
        for (int level = 1; level <= 4; ++level) {
            // The seeds are the two ends of the 8-bit range and one value between them.
            for (std::uint8_t seed : {0, 77, 255}) {
                const EngineReply reply = Reply(fen, level, seed);
                ASSERT_TRUE(reply.move) << fen;
                // PlayUciMove changes the position it is given, so each answer is tried on a fresh
                // one.
                UciPosition position = FromFen(fen);
                const std::string move = MoveText(reply);
                EXPECT_FALSE(PlayUciMove(position, move)) << fen << " " << move;
                EXPECT_NE(move, "e1g1");
                EXPECT_NE(move, "e1c1");
                EXPECT_NE(move, "e8g8");
                EXPECT_NE(move, "e8c8");
            }
        }
    }
}

// Allowing every legal move changes nothing; allowing one move gives that move.
TEST(EngineMove, AllowedMovesNarrowTheChoiceOnly) {
    for (const char* fen : {
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
             "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1",
         }) {
        const UciPosition position = FromFen(fen);
        AllowedMoves every;
        for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
            every.push_back(UciMoveOf(position, move));
        }
        for (int level = 1; level <= 4; ++level) {
            SeededRandom free(level);
            SeededRandom narrowed(level);
            const OpponentSettings settings = AtLevel(level, free);
            // The result is dropped on purpose: the call takes narrowed through the same level
            // setup as free, so that both sources stand at the same point before the choice.
            AtLevel(level, narrowed);
            const EngineReply freeReply = ChooseEngineMove(position, settings, free, false);
            const EngineReply everyReply =
                ChooseEngineMove(position, settings, narrowed, false, every);
            EXPECT_EQ(MoveText(everyReply), MoveText(freeReply)) << fen << " level " << level;
            // Equal moves could be luck. Equal next numbers also show that the list of allowed
            // moves did not shift the random sequence.
            EXPECT_EQ(free.NextUniform(), narrowed.NextUniform()) << fen << " level " << level;
            for (const UciMove& only : every) {
                SeededRandom random(0);
                const EngineReply reply =
                    ChooseEngineMove(position, settings, random, false, AllowedMoves{only});
                EXPECT_EQ(MoveText(reply), FormatUciMove(only)) << fen << " level " << level;
            }
        }
    }
}

}  // namespace
}  // namespace darv
