#include "rules/repetition.h"

#include <gtest/gtest.h>

#include <vector>

namespace darv {
namespace {

constexpr Move kKnightOut{7, 1, 6, 3};
constexpr Move kKnightBack{6, 3, 7, 1};
constexpr Move kOtherOut{2, 8, 3, 6};
constexpr Move kOtherBack{3, 6, 2, 8};

TEST(Repetition, MoveStringIsBlankDigitFourTimes) {
    EXPECT_EQ(MoveString(Move{5, 2, 5, 4}), " 5 2 5 4");
}

struct Step {
    Mover mover;
    Move move;
    bool draw;
};

void Play(const std::vector<Step>& steps) {
    GameState state;
    int index = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(CheckRepetition(state, step.mover, step.move), step.draw) << "step " << index;
        ++index;
    }
}

constexpr Mover H = Mover::Human;
constexpr Mover C = Mover::Computer;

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
    for (const Three& c : {Three{kKnightOut, kKnightBack, kKnightOut, true},
                           Three{kKnightOut, Move{6, 3, 8, 3}, kKnightOut, false},
                           Three{Move{5, 2, 5, 3}, kKnightBack, kKnightOut, false},
                           Three{kKnightOut, kKnightOut, kKnightOut, false}}) {
        GameState state;
        for (const Move& move : {c.oldest, c.middle, c.newest}) CheckRepetition(state, H, move);
        EXPECT_EQ(state.humanShuttles, c.flag)
            << MoveString(c.oldest) << "|" << MoveString(c.middle) << "|" << MoveString(c.newest);
    }
}

TEST(Repetition, AnInterruptionClearsTheFlag) {
    GameState state;
    for (const Move& move : {kKnightOut, kKnightBack, kKnightOut}) {
        CheckRepetition(state, H, move);
    }
    EXPECT_TRUE(state.humanShuttles);
    CheckRepetition(state, H, Move{5, 2, 5, 3});
    EXPECT_FALSE(state.humanShuttles);
    for (const Move& move : {kOtherOut, kOtherBack, kOtherOut}) {
        EXPECT_FALSE(CheckRepetition(state, C, move));
    }
    EXPECT_TRUE(state.computerShuttles);
}

}  // namespace
}  // namespace darv
