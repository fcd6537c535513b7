// The person's check: announced at the start of the computer's turn, before
// its search, which then finds the way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "position_session.h"

namespace darv {
namespace {

// The person's rook from H1 to H8 checks the computer's king on A8 along the
// back row; the king can step to row 7.
constexpr BoardPicture kRookChecksAlongTheBackRow = {
    "k . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "K . . . . . . R",  //
};

using PersonsCheckTest = Darv1PositionTest;

TEST_F(PersonsCheckTest, IsAnnouncedWithItsTuneBeforeTheComputerSearchesItsWayOut) {
    ASSERT_EQ(StartAt({.picture = kRookChecksAlongTheBackRow}, "F5"), WaitResult::Waiting);
    ForgetSounds();
    ASSERT_EQ(Type("h1h8"), WaitResult::Waiting);
    // The check tune (D, G, B of octave 3 ...) plays before the computer's
    // move is shown with its 500 Hz tone.
    const std::vector<PlayedSound> sounds = TakeSounds();
    const auto heard = [&](double frequencyHz) {
        return std::find_if(sounds.begin(), sounds.end(), [&](const PlayedSound& sound) {
            return std::abs(sound.frequencyHz - frequencyHz) < 0.5;
        });
    };
    ASSERT_NE(heard(500), sounds.end());
    EXPECT_LT(heard(293.66), heard(500));
    EXPECT_LT(heard(392.0), heard(500));
    EXPECT_LT(heard(587.33), heard(500));
    // The search found the way out: the king steps off the back row.
    const std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], "r H1-H8");
    EXPECT_EQ(moves[1].substr(0, 5), "K A8-");
    EXPECT_NE(moves[1], "K A8-B8");
    // The CHECK of the announcement went when the move was shown.
    EXPECT_EQ(Text(1, 32, 9), "         ");
    EXPECT_EQ(Panel(10), "MOVE     ");
}

}  // namespace
}  // namespace darv
