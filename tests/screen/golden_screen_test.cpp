// The starting screen, and the screen of a computer that thinks with the
// coordinate labels shown, compared pixel for pixel with pictures checked by eye.
// Run with DARV_UPDATE_GOLDEN=1 to write the pictures afresh.
#include <cstdlib>
#include <string>

#include "platform/adapter/png.h"
#include "screen_fixture.h"

namespace darv {
namespace {

struct GoldenCase {
    // Serves as both the picture's file name and the test's name, so it must be unique and hold
    // just letters, digits and underscores, as GoogleTest requires.
    const char* name;
    int colourDisplay;
    // +1 for the person as White. A negative value makes StartingBoard put the kings on file 4 and
    // the queens on file 5.
    int humanColour;
    // The computer thinking, with the coordinate labels and CHECK shown.
    bool thinkingWithLabels = false;
    // GoogleTest finds this friend through the argument's type and prints the name instead of the
    // raw bytes.
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
};

class GoldenScreenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreenTest, StartingScreenMatchesThePicture) {
    const GoldenCase& c = GetParam();
    Adapter display;
    testing::FakeClock clock;
    testing::RecordingSpeaker speaker;
    testing::FakeMemory memory;
    GameScreen screen(display, clock, speaker, memory, profiles::kOnePlayer, c.colourDisplay, 45);
    ShownBoard shown;
    screen.DrawBoardScreen(testing::StartingBoard(c.humanColour), shown, c.humanColour);
    screen.ShowCurrentLegendPage();
    if (c.thinkingWithLabels) {
        // The labels take over row 25, which the legend has just filled, so they are switched on
        // after it.
        screen.ToggleCoordinates();
        screen.ShowCheckWord();
        screen.DrawThinkingFigure(screen.Colours().whitePieceColour);
    }
    const Frame frame = display.Render();

    const std::string path = std::string(DARV_FIXTURES_DIR) + "/screen/" + c.name + ".png";
    // Any value of the variable, even an empty one, switches writing on. The new picture is then
    // read back and compared like a stored one, so an update run also checks that the file can be
    // read.
    if (std::getenv("DARV_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(WritePng(path, frame));
    }
    const std::optional<Frame> golden = ReadPng(path);
    ASSERT_TRUE(golden.has_value()) << path;
    // Both sizes must agree before the loop, which indexes the stored picture with the range of
    // the rendered one. ASSERT ends the test here if they differ.
    ASSERT_EQ(golden->width, frame.width);
    ASSERT_EQ(golden->height, frame.height);
    int differing = 0;
    // Counts unequal elements of rgb. There is no tolerance: a single one fails the test.
    for (std::size_t i = 0; i < frame.rgb.size(); ++i) differing += golden->rgb[i] != frame.rgb[i];
    EXPECT_EQ(differing, 0) << "pixels differ from " << path;
}

INSTANTIATE_TEST_SUITE_P(StartingScreens, GoldenScreenTest,
                         ::testing::Values(GoldenCase{"start_white_colour", 1, +1},
                                           GoldenCase{"start_black_colour", 1, -1},
                                           GoldenCase{"start_white_bw", 0, +1},
                                           GoldenCase{"start_black_bw", 0, -1},
                                           GoldenCase{"thinking_labels_black_colour", 1, -1, true},
                                           GoldenCase{"thinking_labels_white_bw", 0, +1, true}),
                         [](const ::testing::TestParamInfo<GoldenCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace darv
