/*
 * Tests a draw rule built on shuttling: a side shuttles when its last three moves go out, back and
 * out again, and the game is drawn once both sides do so. CheckRepetition keeps a history and a
 * flag per side, updates those of the mover and reads the flag of the opponent. Moves must
 * therefore be fed in playing order, and TwoSides holds the state between calls.
 */
#include "rules/repetition.h"

#include <gtest/gtest.h>

#include <vector>

namespace darv {
namespace {

// A Move is file and row of the origin, then of the target. The back moves are the out moves with
// both squares exchanged, which is what the rule looks for.
constexpr Move kKnightOut{7, 1, 6, 3};
constexpr Move kKnightBack{6, 3, 7, 1};
constexpr Move kOtherOut{2, 8, 3, 6};
constexpr Move kOtherBack{3, 6, 2, 8};

TEST(Repetition, MoveStringIsBlankDigitFourTimes) {
    EXPECT_EQ(MoveString(Move{5, 2, 5, 4}), " 5 2 5 4");
}

// The two sides' draw records, as a program keeps them; side 0 and side 1.
struct TwoSides {
    MoveHistory history[2];
    bool shuttles[2] = {false, false};

    // The mover must be 0 or 1, as it indexes both arrays and 1 - mover picks the opponent. The
    // mover's flag is updated by the call; the tests read it afterwards.
    bool Check(int mover, const Move& move) {
        return CheckRepetition(history[mover], shuttles[mover], shuttles[1 - mover], move);
    }
};

constexpr int H = 0;
constexpr int C = 1;

struct Step {
    int mover;
    Move move;
    bool draw;
};

// One TwoSides lives through the whole list, so a step's result depends on those before it. A
// mismatch is reported with its index, and play goes on.
void Play(const std::vector<Step>& steps) {
    TwoSides sides;
    int index = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(sides.Check(step.mover, step.move), step.draw) << "step " << index;
        ++index;
    }
}

// The person's flag is set at the fifth step, but the computer has made only two moves by then;
// its third completes the pair and draws.
TEST(Repetition, DrawAfterTheComputersThirdShuttleMove) {
    Play({{H, kKnightOut, false},
          {C, kOtherOut, false},
          {H, kKnightBack, false},
          {C, kOtherBack, false},
          {H, kKnightOut, false},
          {C, kOtherOut, true}});
}

TEST(Repetition, DrawAfterThePersonsMoveWhenTheComputerCompletedFirst) {
    Play({{C, kOtherOut, false},
          {H, kKnightOut, false},
          {C, kOtherBack, false},
          {H, kKnightBack, false},
          {C, kOtherOut, false},
          {H, kKnightOut, true}});
}

// The person shuttles from the third move on, while the computer moves a different pawn each time
// and never sets its flag.
TEST(Repetition, AOneSidedShuttleNeverDraws) {
    Play({{H, kKnightOut, false},
          {C, {5, 7, 5, 6}, false},
          {H, kKnightBack, false},
          {C, {4, 7, 4, 6}, false},
          {H, kKnightOut, false},
          {C, {3, 7, 3, 6}, false},
          {H, kKnightBack, false},
          {C, {2, 7, 2, 6}, false},
          {H, kKnightOut, false}});
}

// Both halves of the rule: the newest move equals the oldest, and the middle one reversed.
TEST(Repetition, TheShuttleNeedsBothTheSameMoveAndTheReversedMiddle) {
    struct Three {
        Move oldest, middle, newest;
        bool flag;
    };
    // After the full shuttle, the cases break one condition at a time: a middle move that ends
    // elsewhere, a different oldest move, and a middle move that repeats instead of reversing.
    for (const Three& c : {Three{kKnightOut, kKnightBack, kKnightOut, true},
                           Three{kKnightOut, Move{6, 3, 8, 3}, kKnightOut, false},
                           Three{Move{5, 2, 5, 3}, kKnightBack, kKnightOut, false},
                           Three{kKnightOut, kKnightOut, kKnightOut, false}}) {
        TwoSides sides;
        for (const Move& move : {c.oldest, c.middle, c.newest}) sides.Check(H, move);
        EXPECT_EQ(sides.shuttles[H], c.flag)
            << MoveString(c.oldest) << "|" << MoveString(c.middle) << "|" << MoveString(c.newest);
    }
}

TEST(Repetition, AnInterruptionClearsTheFlag) {
    TwoSides sides;
    for (const Move& move : {kKnightOut, kKnightBack, kKnightOut}) {
        sides.Check(H, move);
    }
    EXPECT_TRUE(sides.shuttles[H]);
    // One other move is enough to clear the flag, so the computer's complete shuttle below finds
    // no partner and gives no draw.
    sides.Check(H, Move{5, 2, 5, 3});
    EXPECT_FALSE(sides.shuttles[H]);
    for (const Move& move : {kOtherOut, kOtherBack, kOtherOut}) {
        EXPECT_FALSE(sides.Check(C, move));
    }
    EXPECT_TRUE(sides.shuttles[C]);
}

}  // namespace
}  // namespace darv
