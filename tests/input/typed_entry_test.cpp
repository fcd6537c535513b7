/*
 * Drives typed move entry and the board editor with queued keys, then checks the panel, the
 * marker, the outcome and what the host was asked to do. A table of key sequences covers what the
 * panel shows after accepted and refused keys; separate tests cover Escape, control keys,
 * function-key commands, the clock and the editor. When the queue runs dry the fake keyboard stops
 * the program unless onIdle returns true, so a sequence that ends early leaves the screen as it is
 * at that wait. Tests that must look in the middle of an entry do so from onIdle and type the
 * remaining keys there.
 */
#include <gtest/gtest.h>

#include "input/entry_fixture.h"
#include "platform/keyboard.h"

namespace darv::testing {
namespace {

// The right arrow that the panel puts between the from-square and the to-square.
const std::string kArrow(1, 26);
const std::string kBlanks(9, ' ');

// The keys are queued together before the entry starts, and the rows describe the screen once it
// has returned or stopped for want of a key.
struct TypedCase {
    const char* name;
    std::vector<std::string> keys;
    Ending ending;
    std::string row12;  // nine characters from column 32
    std::string row8;
    std::string row10;
    int markerColumn;  // 0 when not checked
    // GoogleTest finds this function by the argument's type and prints the name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

std::string Key(char c) {
    return std::string(1, c);
}

// The queue holds one string per key, so typed text has to be split before an Escape can be joined
// to it.
std::vector<std::string> Keys(const std::string& typed) {
    std::vector<std::string> keys;
    for (char c : typed) keys.push_back(Key(c));
    return keys;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Padded to nine characters, the width that Panel() is compared at; a shorter text would not
// match.
const std::string kEnter = "ENTER    ";
const std::string kMove = "MOVE     ";
const std::string kInvalid = "INVALID, ";
const std::string kReEnter = "RE-ENTER ";

// Joins the fixture to the parameter, so that a sequence starts from a new entry and a new screen.
class TypedEntryCases : public EntryTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedEntryCases, ShowsTheEntryAsTyped) {
    const TypedCase& c = GetParam();
    for (const std::string& key : c.keys) p.keyboard.queued.push_back(key);
    // Stops here on a wrong ending, since the panel rows would then belong to another moment of
    // the entry.
    ASSERT_EQ(Run(), c.ending);
    EXPECT_EQ(Panel(12), c.row12);
    EXPECT_EQ(Panel(8), c.row8);
    EXPECT_EQ(Panel(10), c.row10);
    if (c.markerColumn != 0) {
        EXPECT_EQ(MarkerColumn(), c.markerColumn);
    }
}

const std::string kEscape(1, keys::kEscape);

// The from-square fills columns 32 and 34, the arrow 35, and the to-square 36 and 38. A refused
// key changes rows 8 and 10 but leaves the accepted characters and the marker: "E9" keeps the E
// and waits at 34. In "E02E4" the 0 is refused, the 2 completes E2, and rows 8 and 10 are back to
// the normal prompt at the end. The names become part of the test names, so they must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedEntryCases,
    ::testing::Values(
        TypedCase{"UpperCase", Keys("E2E4"), Ending::Returned, "E 2" + kArrow + "E 4  ", kEnter,
                  kMove, 0},
        TypedCase{"LowerCase", Keys("e2e4"), Ending::Returned, "E 2" + kArrow + "E 4  ", kEnter,
                  kMove, 0},
        TypedCase{"FileILeavesRowEmpty", Keys("I"), Ending::WaitingForKey, kBlanks, kInvalid,
                  kReEnter, 32},
        TypedCase{"FileZ", Keys("Z"), Ending::WaitingForKey, kBlanks, kInvalid, kReEnter, 32},
        TypedCase{"FileDigit", Keys("9"), Ending::WaitingForKey, kBlanks, kInvalid, kReEnter, 32},
        TypedCase{"InvalidFileThenValidRestarts", Keys("IE2E4"), Ending::Returned,
                  "E 2" + kArrow + "E 4  ", kEnter, kMove, 0},
        TypedCase{"FromRowNineAsksRowOnly", Keys("E9"), Ending::WaitingForKey, "E        ",
                  kInvalid, kReEnter, 34},
        TypedCase{"FromRowZero", Keys("E0"), Ending::WaitingForKey, "E        ", kInvalid, kReEnter,
                  34},
        TypedCase{"FromRowLetter", Keys("EI"), Ending::WaitingForKey, "E        ", kInvalid,
                  kReEnter, 34},
        TypedCase{"FromRowRetried", Keys("E02E4"), Ending::Returned, "E 2" + kArrow + "E 4  ",
                  kEnter, kMove, 0},
        TypedCase{"ToFileZ", Keys("E2Z"), Ending::WaitingForKey, "E 2" + kArrow + "     ", kInvalid,
                  kReEnter, 36},
        TypedCase{"ToFileDigit", Keys("E29"), Ending::WaitingForKey, "E 2" + kArrow + "     ",
                  kInvalid, kReEnter, 36},
        TypedCase{"ToRowZero", Keys("E2E0"), Ending::WaitingForKey, "E 2" + kArrow + "E    ",
                  kInvalid, kReEnter, 38},
        TypedCase{"ToRowNine", Keys("E2E9"), Ending::WaitingForKey, "E 2" + kArrow + "E    ",
                  kInvalid, kReEnter, 38},
        TypedCase{"EscapeAfterThreeKeys", Concat(Keys("E2E"), {kEscape}), Ending::WaitingForKey,
                  kBlanks, kEnter, kMove, 32},
        TypedCase{"EscapeThenMove", Concat(Concat(Keys("E2E"), {kEscape}), Keys("H1H4")),
                  Ending::Returned, "H 1" + kArrow + "H 4  ", kEnter, kMove, 0}),
    [](const ::testing::TestParamInfo<TypedCase>& param) { return param.param.name; });

TEST_F(EntryTest, CompletedEntryHandsBackTheSquares) {
    p.keyboard.Type("e2e4");
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::MoveEntered);
    // The order is from-file, from-row, to-file, to-row, with the files counted from 1, so e is 5.
    EXPECT_EQ(entry.Entered(), (EnteredSquares{5, 2, 5, 4}));
    EXPECT_EQ(p.TextAt(19, 32, 9), "INP->KBD ") << "KBD covers the blank after INP->";
}

// A from-square without one of the person's pieces is refused before any
// to-square key is read.
TEST_F(EntryTest, FromSquareWithoutOwnPieceIsRefusedAtOnce) {
    for (const char* from : {"D4", "E7", "e7"}) {
        SCOPED_TRACE(from);
        p.keyboard.Type(std::string(from) + "E5");
        ASSERT_EQ(Run(), Ending::Returned);
        EXPECT_EQ(outcome, EntryOutcome::FromSquareRefused);
        EXPECT_EQ(p.keyboard.queued.size(), 2u) << "no to-square key is read";
        // The two keys left over would otherwise be read as the from-square of the next pass.
        p.keyboard.queued.clear();
    }
}

TEST_F(EntryTest, InvalidKeyIsSilentWithSoundOff) {
    // Silence must not hide the refusal: the panel still shows it, while the fake speaker records
    // no tone.
    p.screen.SetSoundOn(false);
    p.keyboard.Type("Z");
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(Panel(8), kInvalid);
    EXPECT_TRUE(p.speaker.tones.empty());
}

// Escape and a refused from-square keep the clock running; a new turn
// (moveFound not None) restarts it.
TEST_F(EntryTest, ClockRestartsOnlyForANewTurn) {
    host.clock.ShowOnRow(23);
    host.clock.StartMoveClock();
    // Puts 5.2 seconds on the running clock, which shows whole seconds as 00:05. Had Escape
    // restarted it, row 23 would read 00:00.
    p.clock.Pass(5.2);
    moveFound = MoveFound::None;
    p.keyboard.Type("E2E");
    p.keyboard.queued.push_back(kEscape);
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    EXPECT_EQ(host.clockStarts, 0);
    EXPECT_EQ(host.escapes, 1);
    EXPECT_EQ(p.TextAt(23, 34, 5), "00:05");

    moveFound = MoveFound::NewTurn;
    p.keyboard.Type("E2E4");
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(host.clockStarts, 1);
    EXPECT_EQ(p.TextAt(23, 34, 5), "00:00");
}

TEST_F(EntryTest, ControlKeysRestartOrEndTheProgram) {
    const struct {
        char key;
        EntryOutcome outcome;
    } cases[] = {{keys::kCtrlR, EntryOutcome::Restart}, {keys::kCtrlE, EntryOutcome::End}};
    for (const auto& c : cases) {
        // Two keys are typed first so that the control key arrives in the middle of an entry. The
        // second pass types E2 again, so the half-typed square of the first pass must not carry
        // over.
        p.keyboard.Type("E2");
        p.keyboard.queued.emplace_back(1, c.key);
        ASSERT_EQ(Run(), Ending::Returned);
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(EntryTest, EscapeThatTakesBackEndsTheEntry) {
    // With this set, Escape ends the entry with TakenBack; without it, Escape empties the row and
    // waits for a new from-square.
    host.takeBackOnEscape = true;
    p.keyboard.Type("E2");
    p.keyboard.queued.push_back(kEscape);
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::TakenBack);
}

TEST_F(EntryTest, FunctionKeyLeavesTypedCharactersInPlace) {
    int commandRuns = 0;
    // Index 1 answers F2. Resume() goes back to the same wait, so the E2 typed before the command
    // has to survive the redrawn legend.
    host.normalTable[1] = [&] {
        ++commandRuns;
        p.screen.ShowOtherLegendPage();
        return CommandResult::Resume();
    };
    p.keyboard.Type("E2");
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF1 + 1));
    bool looked = false;
    // Runs when E2 and F2 have been used up. The first call checks the screen and types the
    // to-square; a second call would mean that the entry did not finish, and stops it.
    p.keyboard.onIdle = [&] {
        if (looked) return false;
        looked = true;
        EXPECT_EQ(commandRuns, 1);
        EXPECT_EQ(p.TextAt(25, 1, 30), "6-XCH 7-LVL 8-NUM 9-SAV 10-INP");
        EXPECT_EQ(Panel(12), "E 2" + kArrow + "     ");
        EXPECT_EQ(MarkerColumn(), 36) << "the marker stays under the to-file";
        p.keyboard.Type("E4");
        return true;
    };
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_TRUE(looked);
    EXPECT_EQ(entry.Entered(), (EnteredSquares{5, 2, 5, 4}));
}

TEST_F(EntryTest, ExtendedKeysOutsideTheTableChangeNothing) {
    bool ran = false;
    for (auto& command : host.normalTable) {
        command = [&] {
            ran = true;
            return CommandResult::Resume();
        };
    }
    p.keyboard.Type("E");
    // The codes 58 and 69 lie just outside the ten function keys, which end at 68, so they catch a
    // table index that is off by one. The keys come between the E and the 2 to show that a
    // half-typed square is kept.
    for (int scan : {keys::kScanUp, keys::kScanLeft, 58, 69, 87, 133, 16}) {
        p.keyboard.queued.push_back(keys::Extended(scan));
    }
    p.keyboard.Type("2E4");
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_FALSE(ran);
    EXPECT_EQ(entry.Entered(), (EnteredSquares{5, 2, 5, 4}));
}

TEST_F(EntryTest, CommandEndingEntryGivesItsOutcome) {
    // Index 5 answers F6. The outcome given by the command must reach the caller unchanged, and
    // the E2 already typed is dropped.
    host.normalTable[5] = [] { return CommandResult::EndEntry(EntryOutcome::OtherSideMoves); };
    p.keyboard.Type("E2");
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF1 + 5));
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::OtherSideMoves);
}

// The board editor: squares go to its piece entry, its own table is in
// force, and entering it from joystick entry switches to typed squares.
TEST_F(EntryTest, EditorTakesSquaresAndPiecesWithItsTable) {
    entry.SetJoystickInput(true);
    // F4 is pressed during joystick entry. RestartSquareEntry() stays in the same call but begins
    // a new square, now typed and in the editor.
    host.normalTable[3] = [&] {
        entry.EnterBoardEditor();
        return CommandResult::RestartSquareEntry();
    };
    bool normalF9 = false;
    // Stands guard on F9: once the editor is on, its own table is in force and this command must
    // not run.
    host.normalTable[8] = [&] {
        normalF9 = true;
        return CommandResult::Resume();
    };
    host.editorTable[9] = [&] {
        entry.LeaveBoardEditor();
        return CommandResult::EndEntry(EntryOutcome::EnterAgain);
    };
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF1 + 3));
    // D4: black bishop ("B" first is the colour); A8: X refused, then empty;
    // H1: a white king after a refused piece letter.
    p.keyboard.Type("D4bba8xeh1wzk");
    // F9 comes after the last piece, and the h after it is still accepted as a file letter, so the
    // key has disturbed nothing. F10 then leaves with that H standing on row 12.
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF1 + 8));
    p.keyboard.Type("h");
    p.keyboard.queued.push_back(keys::Extended(keys::kScanF10));
    ASSERT_EQ(Run(), Ending::Returned);
    EXPECT_EQ(outcome, EntryOutcome::EnterAgain);
    ASSERT_EQ(host.edits.size(), 3u);
    EXPECT_EQ(host.edits[0].square, (Point{4, 4}));
    // Checked with ASSERT because the next lines read through the piece; for an emptied square
    // there is none.
    ASSERT_TRUE(host.edits[0].piece);
    EXPECT_EQ(host.edits[0].piece->colour, EditorColour::Black);
    EXPECT_EQ(host.edits[0].piece->magnitude, piece::kBishop);
    EXPECT_EQ(host.edits[1].square, (Point{1, 8}));
    EXPECT_FALSE(host.edits[1].piece);
    EXPECT_EQ(host.edits[2].square, (Point{8, 1}));
    ASSERT_TRUE(host.edits[2].piece);
    EXPECT_EQ(host.edits[2].piece->colour, EditorColour::White);
    EXPECT_EQ(host.edits[2].piece->magnitude, piece::kKing);
    EXPECT_FALSE(normalF9);
    EXPECT_EQ(Panel(10), "CHANGE   ");
    EXPECT_EQ(Panel(12), "H        ");
    EXPECT_EQ(host.movesBegun, 0) << "editor squares begin no move";
}

TEST_F(EntryTest, EditorPieceEntryShowsItsLettersAndMarkers) {
    entry.EnterBoardEditor();
    p.keyboard.Type("C3");
    // What the panel shows at each wait, and the key typed then.
    const struct {
        std::string row12;
        int marker;
        std::string next;
    } waits[] = {
        {"C 3= " + std::string(4, ' '), 36, "W"},
        {"C 3=W    ", 38, kEscape},  // Escape goes back to the square
        {kBlanks, 32, ""},
    };
    std::size_t wait = 0;
    // Called at a wait with no key queued: it checks the panel against the current row of the
    // table and then types that row's key. W moves the marker from 36 to 38, and Escape brings it
    // back to 32 with an empty row.
    p.keyboard.onIdle = [&] {
        if (wait == std::size(waits)) return false;
        EXPECT_EQ(Panel(12), waits[wait].row12) << wait;
        EXPECT_EQ(MarkerColumn(), waits[wait].marker) << wait;
        p.keyboard.queued.push_back(waits[wait].next);
        // The index moves on only after the row has been used. The empty key in the last row makes
        // this false, which stops the program at the third wait before that key can be read.
        return !waits[wait++].next.empty();
    };
    ASSERT_EQ(Run(), Ending::WaitingForKey);
    // Without this check a program that stopped too early would pass, as the comparisons inside
    // the hook would simply not have run.
    EXPECT_EQ(wait, std::size(waits));
    EXPECT_EQ(Panel(10), "CHANGE   ");
    EXPECT_TRUE(host.edits.empty()) << "the square is left as it was";
}

}  // namespace
}  // namespace darv::testing
