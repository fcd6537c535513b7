/*
 * Drives move entry by joystick on the fake platform and checks the cursor, the panel and the
 * squares handed back. A test sets the stick readings, scripts button presses or keys in the
 * keyboard's onIdle hook, and starts the entry with Run(). The hook is called when an idle poll
 * finds the key queue empty, so counting its calls gives the tests their time steps. Once it
 * returns false the entry is cut off at that wait, and its mode and the screen can be examined as
 * they stood.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "input/entry_fixture.h"

namespace darv::testing {
namespace {

class JoystickEntryTest : public EntryTest {
protected:
    JoystickEntryTest() { entry.SetJoystickInput(true); }

    // Presses the button at the given idle calls (counted from 1) and stops
    // the program at the first idle after the last press.
    void PressAt(std::vector<int> idles) {
        // The count lives in the hook itself, so a further PressAt() starts again from 0. With {1}
        // the first idle presses and returns 1 <= 1, and the second returns 2 <= 1, which stops
        // the program. The list must not be empty and must ascend, since its last element sets the
        // end.
        p.keyboard.onIdle = [this, idles, count = 0]() mutable {
            ++count;
            for (int at : idles) {
                if (at == count) p.joystick.Press();
            }
            return count <= idles.back();
        };
    }
    // Readings stay as set until the next Aim(), because the fake does not use them up. The tests
    // write them as 3 + n, since the cursor is the distance of the reading from 3, times 2.55
    // across and 2.2 down.
    void Aim(int horizontal, int vertical) { p.joystick.readings[0] = {horizontal, vertical}; }
};

// (reading, reading) -> cursor; every position maps to a board square.
TEST_F(JoystickEntryTest, CursorFollowsTheFormulaWithinItsLimits) {
    // Readings below 3 count by their distance from 3: 0 gives 3 * 2.55 = 7.65, so x 8, and 3 *
    // 2.2 = 6.6, so y 7.
    const struct {
        int horizontal, vertical, x, y;
    } cases[] = {
        {0, 0, 8, 7},  // no joystick: the readings are 0
        {1, 1, 5, 4},  // mirrored: as a reading of 5
        {5, 5, 5, 4},         {3, 3, 0, 0},
        {50, 40, 120, 81},   // 47 * 2.55 = 119.85, 37 * 2.2 = 81.4
        {13, 3, 26, 0},      // halves round up alike: 10 * 2.55 = 25.5
        {53, 3, 128, 0},     // 50 * 2.55 = 127.5
        {93, 3, 230, 0},     // 90 * 2.55 = 229.5
        {96, 89, 236, 189},  // 93 * 2.55 = 237.15 capped; 86 * 2.2 = 189.2
        {200, 200, 236, 190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horizontal);
        Aim(c.horizontal, c.vertical);
        PressAt({1});
        Run();  // the square pressed may be refused: the cursor is what counts here
        EXPECT_EQ(entry.Cursor().x, c.x);
        EXPECT_EQ(entry.Cursor().y, c.y);
    }
}

TEST_F(JoystickEntryTest, ExtremeCursorPicksH1) {
    // The cursor is held at (236, 190). Squares are 30 by 24 pixels: 236 / 30 = 7 is the eighth
    // file, and 190 / 24 = 7 is the eighth band from the top, which is row 1.
    Aim(200, 200);
    PressAt({1});
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(entry.Entered().originFile, 8);
    EXPECT_EQ(entry.Entered().originRow, 1);
    EXPECT_EQ(entry.Mode(), InputMode::PickTo);
    EXPECT_EQ(Panel(10), " `TO'    ");
}

TEST_F(JoystickEntryTest, FramesBlinkThroughTheFourColoursAndRestore) {
    Aim(0, 0);  // cursor at (8, 7)
    // A ground of colour 2 shows whether the cursor is wiped out again: the last frame is drawn in
    // colour 3, so a pixel left behind would read 3.
    for (int x = 6; x < 14; ++x) {
        for (int y = 5; y < 10; ++y) p.display.SetPixel(x, y, 2);
    }
    std::vector<int> colours;
    // Sampling inside the sleep catches a frame while it is on the screen.
    p.clock.onSleep = [&](double) { colours.push_back(p.display.PixelAt(11, 7)); };
    p.keyboard.onIdle = [count = 0]() mutable { return ++count == 1; };
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(Panel(8), "LOCATE   ");
    EXPECT_EQ(Panel(10), "`FROM'   ");
    EXPECT_EQ(Panel(12), "SQUARE   ");
    EXPECT_EQ(p.TextAt(19, 32, 9), "INP->JSK ");
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours, (std::vector<int>{0, 1, 2, 3}));
    for (auto [x, y] : {std::pair{8, 7}, {9, 7}, {8, 8}, {9, 8}, {11, 7}, {11, 8}}) {
        EXPECT_EQ(p.display.PixelAt(x, y), 2) << x << "," << y;
    }
}

TEST_F(JoystickEntryTest, SixPixelMarkOfTheTwoPlayerProgram) {
    // The limit is this entry's own: 197 * 2.55 is held at 240 and not at 236. The vertical
    // reading of 0 puts the cursor at y 7, so (243, 8) is x + 3, y + 1.
    MoveEntry twoPlayer{p.platform, p.screen,
                        keys,       board,
                        moveFound,  CursorProfile{.maxX = 240, .markHasSixPixels = true}};
    twoPlayer.SetJoystickInput(true);
    Aim(200, 0);
    int marked = 0;
    p.clock.onSleep = [&](double) {
        if (p.display.PixelAt(243, 8) == 3) ++marked;
    };
    p.keyboard.onIdle = [count = 0]() mutable { return ++count == 1; };
    EXPECT_THROW(twoPlayer.EnterMove(host), OutOfKeys);
    EXPECT_EQ(twoPlayer.Cursor().x, 240);
    EXPECT_EQ(marked, 1) << "(x+3, y+1) is marked in colour 3";
}

TEST_F(JoystickEntryTest, MoveFromE2ToE4) {
    // E2: file 5 spans x 120..149, row 2 spans y 144..167.
    Aim(3 + 53, 3 + 70);  // x 135, y 154
    // The stick is moved before the second press, so that the press is taken with the cursor
    // already on E4.
    p.keyboard.onIdle = [this, count = 0]() mutable {
        ++count;
        if (count == 1) p.joystick.Press();
        if (count == 2) {
            Aim(3 + 53, 3 + 50);  // y 110: row 4 spans y 96..119
            p.joystick.Press();
        }
        return count <= 2;
    };
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::MoveEntered);
    EXPECT_EQ(entry.Entered(), (EnteredSquares{5, 2, 5, 4}));
    EXPECT_EQ(entry.Mode(), InputMode::PickFrom);
    EXPECT_EQ(host.movesBegun, 1);
}

// The pause after the from-square lets the button go: a press during it is
// not remembered.
TEST_F(JoystickEntryTest, PressDuringThePauseAfterTheFromSquareIsDropped) {
    Aim(3 + 53, 3 + 70);
    PressAt({1});
    p.clock.onSleep = [&](double seconds) {
        if (seconds > 0.3) p.joystick.Press();
    };
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(entry.Mode(), InputMode::PickTo);
    EXPECT_EQ(std::count(p.clock.sleeps.begin(), p.clock.sleeps.end(), 15000 / 40000.0), 1);
}

TEST_F(JoystickEntryTest, EmptyFromSquareIsRefused) {
    Aim(3 + 40, 3 + 50);  // x 102, y 110: D4
    p.keyboard.onIdle = [this, count = 0]() mutable {
        if (++count == 1) p.joystick.Press();
        return count == 1;
    };
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::FromSquareRefused);
    // The count is 1 even for a refused square, so it stands for a chosen from-square and not for
    // a completed move.
    EXPECT_EQ(host.movesBegun, 1);
}

TEST_F(JoystickEntryTest, EscapeStartsAgainFromTheFromSquare) {
    Aim(3 + 53, 3 + 70);
    p.keyboard.onIdle = [this, count = 0]() mutable {
        ++count;
        if (count == 1) p.joystick.Press();
        if (count == 2) p.keyboard.queued.emplace_back(1, keys::kEscape);
        return count <= 2;
    };
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(host.escapes, 1);
    EXPECT_EQ(entry.Mode(), InputMode::PickFrom);
    EXPECT_EQ(Panel(10), "`FROM'   ");
}

// A command that ends joystick entry leaves the button latched; a press made
// while the computer moves must not choose the next from-square at once.
TEST_F(JoystickEntryTest, PressBeforeTheEntryStartsIsNotTaken) {
    host.normalTable[5] = [] { return CommandResult::EndEntry(EntryOutcome::OtherSideMoves); };
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF1 + 5));
    ASSERT_EQ(Run(), Ending::Returned);
    ASSERT_EQ(outcome, EntryOutcome::OtherSideMoves);

    Aim(3 + 53, 3 + 70);  // E2, the person's pawn
    // The fake keeps a press only while latching is on, so this one depends on the state that the
    // first Run() left behind.
    p.joystick.Press();
    p.keyboard.onIdle = [] { return false; };
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(entry.Mode(), InputMode::PickFrom);
    EXPECT_EQ(Panel(10), "`FROM'   ");
    EXPECT_EQ(host.movesBegun, 0);
}

// Ctrl+R and Ctrl+E act as in typed entry; other one-character keys are
// ignored.
TEST_F(JoystickEntryTest, ControlKeysLeaveAndOtherKeysAreIgnored) {
    const struct {
        char key;
        EntryOutcome outcome;
    } cases[] = {{keys::kCtrlR, EntryOutcome::Restart}, {keys::kCtrlE, EntryOutcome::End}};
    for (const auto& c : cases) {
        p.keyboard.Type("E2");
        p.keyboard.queued.emplace_back(1, c.key);
        ASSERT_EQ(Run(), Ending::Returned);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(Panel(12), "SQUARE   ");
        EXPECT_EQ(host.movesBegun, 0);
    }
}

TEST_F(JoystickEntryTest, OtherStickButtonCountsOnlyWhenTheHostSaysSo) {
    Aim(3 + 53, 3 + 70);
    p.keyboard.onIdle = [this, count = 0]() mutable {
        if (++count == 1) p.joystick.Press(Stick::B);
        return count == 1;
    };
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(entry.Mode(), InputMode::PickFrom);
    EXPECT_FALSE(p.joystick.latched[1]) << "the other button is asked and dropped";
}

TEST_F(JoystickEntryTest, FunctionKeyIsDispatchedWithTheNormalTable) {
    // Index 9 answers F10, as the tables count from F1 = 0. The command turns the joystick off
    // itself, and that setting must outlast the entry it ends.
    host.normalTable[9] = [&] {
        entry.SetJoystickInput(false);
        return CommandResult::EndEntry(EntryOutcome::EnterAgain);
    };
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF10));
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::EnterAgain);
    EXPECT_FALSE(entry.JoystickInput());
}

}  // namespace
}  // namespace darv::testing
