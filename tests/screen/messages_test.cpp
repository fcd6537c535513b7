/*
 * Checks the words and sounds of the game screen: legends on row 25, the message panel beside the
 * board, flashing announcements, tones and tunes. Tests call GameScreen and read characters back
 * from the Adapter, while the fake clock counts sleeps and the recording speaker keeps each sound,
 * so nothing really waits or plays. The screen carries state from call to call, namely the chosen
 * legend page, the coordinate labels, the sound switch and the default note length of its music,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/layout.h"
#include "screen/sounds.h"
#include "screen/texts.h"
#include "screen_fixture.h"

namespace darv {

// Each program's profile by its name in the test list; in darv itself, beside
// the type, where the test list looks for its printer.
static void PrintTo(const ScreenProfile* profile, std::ostream* out) {
    *out << (profile == &profiles::kOnePlayer ? "OnePlayer" : "TwoPlayer");
}

namespace {

using testing::StartingBoard;

// Reads the characters back from the screen itself, with rows and columns counted from 1. Blank
// cells come back as spaces, so expected texts must include their padding.
std::string TextAt(const Adapter& display, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) {
        text += static_cast<char>(display.CharacterAt(row, c));
    }
    return text;
}

std::string LegendRow(const Adapter& display) {
    return TextAt(display, 25, 1, 40);
}

class MessagesTest : public testing::ScreenTest {
protected:
    // The board is drawn before each test, so the messages are checked on a finished game screen.
    MessagesTest() { BuildBoardScreen(StartingBoard(+1), +1); }

    // As move entry shows the page last chosen.
    void ShowCurrentPage() { screen.ShowCurrentLegendPage(); }
};

TEST_F(MessagesTest, FirstMoveEntryShowsTheFirstPageAndKeyTwiceReturnsToIt) {
    // Both pages are exactly 30 characters long, so either one fully covers the other.
    const std::string first = "1-SND 2-KEY 3-SLF 4-MOD 5-PRT ";
    const std::string second = "6-XCH 7-LVL 8-NUM 9-SAV 10-INP";
    ShowCurrentPage();
    EXPECT_EQ(TextAt(display, 25, 1, 30), first);
    EXPECT_EQ(screen.CurrentLegendPage(), LegendPage::First);

    screen.ShowOtherLegendPage();  // KEY
    EXPECT_EQ(TextAt(display, 25, 1, 30), second);
    EXPECT_EQ(screen.CurrentLegendPage(), LegendPage::Second);
    ShowCurrentPage();  // the next move entry keeps the page chosen
    EXPECT_EQ(TextAt(display, 25, 1, 30), second);

    screen.ShowOtherLegendPage();  // KEY again
    EXPECT_EQ(TextAt(display, 25, 1, 30), first);
}

TEST_F(MessagesTest, NothingTouchesRowTwentyFiveWhileTheCoordinatesAreShown) {
    ShowCurrentPage();
    screen.ToggleCoordinates();
    const std::string labels = LegendRow(display);
    EXPECT_EQ(labels.substr(0, 30), std::string(texts::kFileLabels));
    const Frame withLabels = display.Render();

    screen.ShowOtherLegendPage();
    screen.ClearLegendLine();
    EXPECT_EQ(display.Render().rgb, withLabels.rgb);
    // The refused key must not change the chosen page either, or switching the labels off would
    // bring back a page that was never shown.
    EXPECT_EQ(screen.CurrentLegendPage(), LegendPage::First);
}

TEST_F(MessagesTest, CoordinatesTwiceBringBackThePageShownBefore) {
    ShowCurrentPage();
    screen.ShowOtherLegendPage();  // second page
    screen.ToggleCoordinates();
    for (int i = 1; i <= 8; ++i) {
        // Squares are three text rows high: i = 1 gives rank 8 on row 1, and i = 8 gives rank 1 on
        // row 22.
        EXPECT_EQ(display.CharacterAt(3 * i - 2, 30), '0' + 9 - i);
    }
    EXPECT_TRUE(screen.CoordinatesShown());

    screen.ToggleCoordinates();
    EXPECT_FALSE(screen.CoordinatesShown());
    EXPECT_EQ(TextAt(display, 25, 1, 30), "6-XCH 7-LVL 8-NUM 9-SAV 10-INP");
    EXPECT_EQ(screen.CurrentLegendPage(), LegendPage::Second);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(display.CharacterAt(3 * i - 2, 30), ' ');
}

TEST_F(MessagesTest, ClearLegendLineBlanksThirtyColumns) {
    screen.ShowEditorLegend();
    screen.ClearLegendLine();
    // Forty blanks in all. The editor legend is 31 characters long but ends in a space, so
    // clearing thirty columns removes all its visible text.
    EXPECT_EQ(LegendRow(display), std::string(30, ' ') + " " + std::string(9, ' '));

    screen.ShowEditorLegend();
    EXPECT_EQ(TextAt(display, 25, 1, 31), "3-CLR 4-R>C 8-KEYS/GRID 10-R>P ");
}

TEST_F(MessagesTest, RowTwentyFiveTextsOfTheCommands) {
    screen.ShowLevelQuestion(3);
    EXPECT_EQ(TextAt(display, 25, 1, 37), "DIFFICULTY LEVEL IS 3 , PRESS <ENTER>");
    screen.ShowLevelChoice();
    // The trailing spaces matter: the 32 visible characters are padded to 38 to cover the 37 of
    // the question before it.
    EXPECT_EQ(TextAt(display, 25, 1, 38), "ENTER 1-4 TO CHANGE ELSE <ENTER>      ");
    screen.ClearLevelDialogue();
    // The dialogue is wider than a legend, so its own clearing has to reach beyond the thirty
    // columns of ClearLegendLine.
    EXPECT_EQ(TextAt(display, 25, 1, 39), std::string(39, ' '));
    screen.ShowSelfPlayLegend();
    EXPECT_EQ(TextAt(display, 25, 1, 30), "1-SND  3-SLF(OFF)  5-PRT      ");
    screen.ShowEndKeys();
    EXPECT_EQ(TextAt(display, 25, 1, 30), "<CTRL+R>-RESTART  <CTRL+E>-END");
}

TEST_F(MessagesTest, SwitchStatesOnRowSeventeen) {
    struct Case {
        Switch which;
        bool on;
        const char* text;
    };
    // The ON texts end in a space so that they also wipe the last letter of an earlier OFF.
    const Case cases[] = {
        {Switch::Sound, true, "SND=ON "},    {Switch::Sound, false, "SND=OFF"},
        {Switch::SelfPlay, true, "SLF=ON "}, {Switch::SelfPlay, false, "SLF=OFF"},
        {Switch::Printer, true, "PRT=ON "},  {Switch::Printer, false, "PRT=OFF"},
    };
    for (const Case& c : cases) {
        screen.ShowSwitchState(c.which, c.on);
        EXPECT_EQ(TextAt(display, 17, 32, 7), c.text);
    }
}

TEST_F(MessagesTest, ClearMessagePanelBlanksRowsEightToNineteen) {
    // Fills one row more at each end than the panel has, so that clearing too far would show in
    // row 7 or 20.
    for (int row = 7; row <= 20; ++row) display.PrintAt(row, 32, "XXXXXXXXX");
    screen.ClearMessagePanel();
    EXPECT_EQ(TextAt(display, 7, 32, 9), "XXXXXXXXX");
    for (int row = 8; row <= 19; ++row) EXPECT_EQ(TextAt(display, row, 32, 9), "         ");
    EXPECT_EQ(TextAt(display, 20, 32, 9), "XXXXXXXXX");
}

TEST_F(MessagesTest, CheckFlashesFiveTimesAndStays) {
    screen.AnnounceCheck();
    EXPECT_EQ(TextAt(display, 1, 32, 9), " CHECK   ");
    // Five flashes take two sleeps each, and ten sleeps of 0.1 second make one second of virtual
    // time.
    EXPECT_EQ(clock.sleeps, 10);
    EXPECT_NEAR(clock.seconds, 10 * 0.1, 1e-9);
    ASSERT_EQ(speaker.sounds.size(), 7u);
    // The tune is asked for in background mode, which lets it sound while the word flashes.
    EXPECT_TRUE(speaker.sounds.front().background);

    screen.ClearCheckField();
    EXPECT_EQ(TextAt(display, 1, 32, 9), "         ");
}

TEST_F(MessagesTest, CheckFlashesSilentlyWithSoundOff) {
    screen.SetSoundOn(false);
    screen.AnnounceCheck();
    EXPECT_TRUE(speaker.sounds.empty());
    // The flashing keeps its pace without sound, since its timing comes from the clock and not
    // from the tune.
    EXPECT_EQ(clock.sleeps, 10);
    EXPECT_EQ(TextAt(display, 1, 33, 5), "CHECK");
}

TEST_F(MessagesTest, EndMessageFlashesSevenTimesAndStays) {
    screen.FlashEndMessage("STALEMATE");
    // Seven flashes with two sleeps each, as for CHECK.
    EXPECT_EQ(clock.sleeps, 14);
    EXPECT_EQ(TextAt(display, 12, 11, 9), "STALEMATE");
}

struct ToneCase {
    const char* name;
    // A pointer to the member function lets one test body play each of the tones.
    void (GameScreen::*play)();
    double frequencyHz;
    double durationTicks;
    // True for the warning alone, which must sound even when the player has switched sound off.
    bool heardWithSoundOff;
    friend void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.name; }
};

class ToneTest : public testing::ScreenTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(ToneTest, PlaysItsToneOnlyWhileSoundIsOn) {
    const ToneCase& c = GetParam();
    for (bool soundOn : {true, false}) {
        // The speaker keeps adding to its list, so the sound of the first pass would otherwise be
        // counted in the second.
        speaker.sounds.clear();
        screen.SetSoundOn(soundOn);
        (screen.*c.play)();
        if (soundOn || c.heardWithSoundOff) {
            ASSERT_EQ(speaker.sounds.size(), 1u);
            EXPECT_TRUE(speaker.sounds[0].isTone);
            EXPECT_EQ(speaker.sounds[0].frequencyHz, c.frequencyHz);
            EXPECT_EQ(speaker.sounds[0].duration, c.durationTicks);
        } else {
            EXPECT_TRUE(speaker.sounds.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tones, ToneTest,
    ::testing::Values(ToneCase{"Move", &GameScreen::PlayMoveTone, 500, 2, false},
                      ToneCase{"Promotion", &GameScreen::PlayPromotionTone, 450, 3, false},
                      ToneCase{"Refusal", &GameScreen::PlayRefusalTone, 37, 10, false},
                      ToneCase{"Warning", &GameScreen::PlayWarningTone, 80, 5, true}),
    [](const ::testing::TestParamInfo<ToneCase>& tone) { return std::string(tone.param.name); });

TEST_F(MessagesTest, EndSweepsRiseFourTimesFromOneHundredToThreeThousandHertz) {
    screen.PlayEndSweeps();
    ASSERT_EQ(speaker.sounds.size(), 4u * 30u);
    for (std::size_t i = 0; i < speaker.sounds.size(); ++i) {
        // Each sweep has 30 tones in steps of 100 Hz: i = 0 gives 100, i = 29 gives 3000 and i =
        // 30 starts again at 100.
        EXPECT_EQ(speaker.sounds[i].frequencyHz, 100.0 * (i % 30 + 1));
        EXPECT_EQ(speaker.sounds[i].duration, 0.35);
    }

    speaker.sounds.clear();
    screen.SetSoundOn(false);
    screen.PlayEndSweeps();
    screen.PlayMateTune();
    EXPECT_TRUE(speaker.sounds.empty());
}

TEST_F(MessagesTest, MateTuneAfterACheckTakesEighthsForItsLengthlessNotes) {
    screen.AnnounceCheck();
    // Empties the recording but not the music state: the default length set by the check tune
    // stays, and the end tune's notes count from index 0.
    speaker.sounds.clear();
    screen.PlayMateTune();
    ASSERT_EQ(speaker.sounds.size(), 21u);
    // A whole note is four quarters of 60/140 second, about 1.714 seconds. The plain note is an
    // eighth of that, about 0.214, and the last one, with two dots of 3/2 each, 9/4 times as long,
    // about 0.482.
    const double wholeSeconds = 4 * 60.0 / 140;
    EXPECT_NEAR(speaker.sounds[14].duration, wholeSeconds / 8, 1e-9);
    EXPECT_NEAR(speaker.sounds.back().duration, wholeSeconds / 8 * 9 / 4, 1e-9);
}

class TwoPlayerScreenTest : public testing::ScreenTest {
protected:
    // Unlike MessagesTest this draws no board, so the test itself has to build it before showing
    // legends.
    TwoPlayerScreenTest() : ScreenTest(1, profiles::kTwoPlayer) {}
};

TEST_F(TwoPlayerScreenTest, HasItsOwnLegendsAndTheSameMateTune) {
    BuildBoardScreen(StartingBoard(+1), +1);
    screen.ShowCurrentLegendPage();
    EXPECT_EQ(TextAt(display, 25, 1, 30), "1-SND 2-KEY 4-MOD 5-PRT 8-NUM ");
    screen.ShowOtherLegendPage();
    // The short second page is padded to 30 characters, or the end of the first page would remain
    // visible.
    EXPECT_EQ(TextAt(display, 25, 1, 30), "9-SAV 10-INP                  ");
    screen.ShowEditorLegend();
    EXPECT_EQ(TextAt(display, 25, 1, 31), "3-CLR 4-R>B 8-KEYS/GRID 10-R>W ");

    screen.PlayMateTune();
    EXPECT_EQ(speaker.sounds.size(), 21u);
}

// Register 2 holds the picture position after every mode change the program
// makes, in both programs.
class SyncAfterModeChangeTest : public ::testing::TestWithParam<const ScreenProfile*> {};

TEST_P(SyncAfterModeChangeTest, RegisterHoldsHorizontalSyncAgain) {
    Adapter display;
    testing::FakeClock clock;
    testing::RecordingSpeaker speaker;
    testing::FakeMemory memory;
    // The 42 given here is the sync position expected after each mode change below.
    GameScreen screen(display, clock, speaker, memory, *GetParam(), 1, 42);
    ShownBoard shown;

    screen.ResetDisplay();
    screen.SetHorizontalSync();
    EXPECT_EQ(display.SyncPosition(), 42);
    EXPECT_EQ(display.Mode(), VideoMode::Text40);

    screen.DrawBoardScreen(StartingBoard(+1), shown, +1);
    // SetHorizontalSync is not called again from here on, so DrawBoardScreen and
    // ShowDiskettePrompt must each restore the register themselves after changing the mode.
    EXPECT_EQ(display.SyncPosition(), 42);
    EXPECT_EQ(display.Mode(), VideoMode::Graphics);
    EXPECT_TRUE(display.ColourBurst());

    screen.ShowDiskettePrompt();
    EXPECT_EQ(display.SyncPosition(), 42);
    EXPECT_EQ(display.Mode(), VideoMode::Text40);
    EXPECT_FALSE(display.ColourBurst());
    EXPECT_FALSE(display.CursorVisible());
    EXPECT_EQ(TextAt(display, 1, 1, 21), "Insert Game Diskette,");
    EXPECT_EQ(TextAt(display, 2, 1, 24), std::string(24, ' '));
    EXPECT_EQ(TextAt(display, 3, 1, 24), "Press any key when ready");

    // The prompt switched the colour burst off, so drawing the board again has to switch it back
    // on.
    screen.DrawBoardScreen(StartingBoard(+1), shown, +1);
    EXPECT_TRUE(display.ColourBurst());
}

INSTANTIATE_TEST_SUITE_P(Programs, SyncAfterModeChangeTest,
                         ::testing::Values(&profiles::kOnePlayer, &profiles::kTwoPlayer));

}  // namespace
}  // namespace darv
