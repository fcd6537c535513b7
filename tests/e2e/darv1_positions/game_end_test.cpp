// How games end in positions that a scripted game from the start reaches only
// with many moves: stalemate of either side, in the normal game and in
// self-play, and mate delivered by either side while the computer plays both.

#include <gtest/gtest.h>

#include "position_session.h"

namespace darv {
namespace {

// The person's king on A1 is shut in by the computer's queen on B3 without
// being attacked.
constexpr BoardPicture kPersonStalemated = {
    ". . . . . . . k",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". q . . . . . .",  //
    ". . . . . . . .",  //
    "K . . . . . . .",  //
};
// The same with the sides exchanged: the computer's king on A8, the person's queen on B6.
constexpr BoardPicture kComputerStalemated = {
    "k . . . . . . .",  //
    ". . . . . . . .",  //
    ". Q . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . K",  //
};

struct StalemateCase {
    const char* name;
    SetPosition position;
    friend void PrintTo(const StalemateCase& test, std::ostream* out) { *out << test.name; }
};

class StalemateTest : public Darv1PositionTest,
                      public ::testing::WithParamInterface<StalemateCase> {};

TEST_P(StalemateTest, EndsWithStalemateAndTheRisingSweeps) {
    ASSERT_EQ(StartAt(GetParam().position), WaitResult::Waiting);
    EXPECT_EQ(EndMessage(), "STALEMATE");
    EXPECT_EQ(LegendRow(), kEndKeys);
    // Four sweeps of 100 to 3000 Hz, 0.35 tick a tone.
    EXPECT_TRUE(HeardSinceLastLook(3000, 0.35));
    // Nobody moved: the kings stand where they stood.
    EXPECT_TRUE(Shows(1, 1, 'K') || Shows(8, 1, 'k'));
    EXPECT_EQ(Panel(8), "         ") << "no move entry began";
}

INSTANTIATE_TEST_SUITE_P(
    Darv1Positions, StalemateTest,
    ::testing::Values(
        StalemateCase{"PersonAtTheStartOfHisTurn", {.picture = kPersonStalemated}},
        StalemateCase{"Computer",
                      {.picture = kComputerStalemated, .first = Darv1State::ComputerTurn}},
        StalemateCase{
            "ComputersSideInSelfPlay",
            {.picture = kComputerStalemated, .selfPlay = true, .first = Darv1State::ComputerTurn}},
        StalemateCase{"PersonsSideInSelfPlay",
                      {.picture = kPersonStalemated,
                       .selfPlay = true,
                       .first = Darv1State::AfterComputerMove}}),
    [](const auto& test) { return std::string(test.param.name); });

// Whoever moves first takes the other's rook with mate on the back row.
constexpr BoardPicture kBackRowMates = {
    "r . . . . . k .",  //
    ". . . . . p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . P P P",  //
    "R . . . . . K .",  //
};

using SelfPlayMateTest = Darv1PositionTest;

TEST_F(SelfPlayMateTest, MateByThePersonsSideEndsTheGame) {
    ASSERT_EQ(
        StartAt(
            {.picture = kBackRowMates, .selfPlay = true, .first = Darv1State::AfterComputerMove}),
        WaitResult::Waiting);
    EXPECT_TRUE(Shows(8, 1, 'R'));
    EXPECT_TRUE(Shows(1, 1, '.'));
    EXPECT_EQ(EndMessage(), "   MATE  ");
    EXPECT_EQ(LegendRow(), kEndKeys);
    EXPECT_FALSE(HeardSinceLastLook(3000)) << "mate has its tune, not the sweeps";
}

TEST_F(SelfPlayMateTest, MateByTheComputersSideEndsTheGame) {
    ASSERT_EQ(
        StartAt({.picture = kBackRowMates, .selfPlay = true, .first = Darv1State::ComputerTurn}),
        WaitResult::Waiting);
    EXPECT_TRUE(Shows(1, 1, 'r'));
    EXPECT_TRUE(Shows(8, 1, '.'));
    EXPECT_EQ(EndMessage(), "   MATE  ");
    EXPECT_EQ(LegendRow(), kEndKeys);
    // The end screen leaves for a fresh start.
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(Text(6, 1, 36), "Press <SPACE BAR> to start new game,");
}

// F1 read by the first search of self-play turns the sound off: the end that
// follows has neither its sweeps nor its tune, and no move has its tone.
using SilentEndTest = Darv1PositionTest;

TEST_F(SilentEndTest, WithSoundOffStalemateAndMateEndSilently) {
    struct Case {
        const char* name;
        SetPosition position;
        const char* endMessage;
    };
    const Case cases[] = {
        {"Stalemate",
         {.picture = kComputerStalemated, .selfPlay = true, .first = Darv1State::ComputerTurn},
         "STALEMATE"},
        {"Mate",
         {.picture = kBackRowMates, .selfPlay = true, .first = Darv1State::ComputerTurn},
         "   MATE  "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Every start is a session of its own.
        ASSERT_EQ(StartAt(test.position, "F1"), WaitResult::Waiting);
        EXPECT_EQ(EndMessage(), test.endMessage);
        EXPECT_EQ(Panel(17), "SND=OFF  ");
        EXPECT_TRUE(TakeSounds().empty());
    }
}

}  // namespace
}  // namespace darv
