/*
 * Checks the panel shown when a move is refused: a fixed message, a reason below it, one tone, and
 * a key that clears it. Each reason is one set of parameters for the same test, which calls
 * ShowRefusal twice, first without a key so that the message can be read, then with one to see it
 * cleared. A separate test covers the call with the sound off.
 */
#include "game/core/refusals.h"

#include <gtest/gtest.h>

#include <string>

#include "input/fake_platform.h"

namespace darv::testing {
namespace {

const std::string kBlanks(9, ' ');

struct RefusalCase {
    const char* name;
    RefusalReason reason;
    std::string rows14To17[4];  // the panel's columns 32..40
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {
protected:
    std::string Panel(int row) const { return p.TextAt(row, 32, 9); }
    FakePlatform p;
    KeyReader keys{p.keyboard};
};

// The message with one tone, the reason under it, a key awaited; the key
// clears the panel.
TEST_P(Refusal, ShowsTheMessageAndItsReasonUntilAKey) {
    const RefusalCase& c = GetParam();
    // With no key queued the wait ends in OutOfKeys, which leaves the message on the screen for
    // the checks below.
    EXPECT_THROW(ShowRefusal(p.screen, keys, c.reason), OutOfKeys);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(p.TextAt(9, 34, 4), "MOVE");
    EXPECT_EQ(Panel(11), "HIT ANY  ");
    EXPECT_EQ(p.TextAt(12, 34, 3), "KEY");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(14 + i), c.rows14To17[i]) << 14 + i;
    ASSERT_EQ(p.speaker.tones.size(), 1u);
    EXPECT_EQ(p.speaker.tones[0].frequencyHz, 37);
    EXPECT_EQ(p.speaker.tones[0].durationTicks, 10);

    p.keyboard.Type("x");
    ShowRefusal(p.screen, keys, c.reason);
    // The blank area reaches two rows past the last reason row, 17.
    for (int row = 8; row <= 19; ++row) EXPECT_EQ(Panel(row), kBlanks) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, Refusal,
    ::testing::Values(
        RefusalCase{"Illegal", RefusalReason::Illegal, {kBlanks, kBlanks, kBlanks, kBlanks}},
        RefusalCase{"KingLeftInCheck",
                    RefusalReason::KingLeftInCheck,
                    {"K -> C   ", kBlanks, kBlanks, kBlanks}},
        RefusalCase{"CastlingPieceMoved",
                    RefusalReason::CastlingPieceMoved,
                    {" KING/   ", " ROOK    ", "  WAS    ", " MOVED   "}},
        RefusalCase{"CastlingThroughCheck",
                    RefusalReason::CastlingThroughCheck,
                    {"KING IN/ ", " MOVING  ", "  THRU   ", "  CHECK  "}}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(RefusalSound, IsSilentWithSoundOff) {
    FakePlatform p;
    KeyReader keys{p.keyboard};
    p.screen.SetSoundOn(false);
    // The key is needed even without sound: with none queued the call would end in OutOfKeys.
    p.keyboard.Type("x");
    ShowRefusal(p.screen, keys, RefusalReason::Illegal);
    EXPECT_TRUE(p.speaker.tones.empty());
}

}  // namespace
}  // namespace darv::testing
