/*
 * Plays the person at the continue dialogue, through the list of games, wrong choices, damaged
 * files and disk errors. A test puts files in the disk folder, starts CONTINUE, types keys and
 * compares the whole screen with a map of expected rows. Once the program has ended, continueExit
 * tells whether a game was loaded or a new one begins. The folder is searched at the start and
 * again on a retry, so files and disk errors must be in place before the key that needs them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_session.h"
#include "game/saved/saved_game.h"
#include "rules/diagram.h"

namespace darv::testing {
namespace {

using Rows = std::map<int, std::string>;

// Tests compare these maps with all of Shown(), so a row left over from an earlier screen fails as
// surely as a missing one.
const Rows kNoGamesFound = {
    {1, "NO GAMES FOUND"}, {3, "PRESS <ENTER> to start NEW game"}, {5, "or,    <R> - Retry"}};
const Rows kDiskError = {
    {2, "DISK ERROR"}, {16, "PRESS <R> -   RETRY OR,"}, {17, "      <ESC> - RETURN"}};

Rows GamesAvailable(const std::string& list) {
    return {{1, "GAME(S) AVAILABLE"},
            {3, list},
            {15, "Select game you want to continue"},
            {16, "or, <ESC> To start NEW game"}};
}

// A game in the middle: the person as Black at the given level.
SavedGame MiddleGame(std::int16_t level) {
    SavedGame game;
    game.board = BoardFromDiagram(
        "r . b . k . n r"
        "p p p . . p p p"
        ". . n . . . . ."
        ". . . p P . . ."
        ". . . . . . q ."
        ". . . . . N . ."
        "P P P . . P P P"
        "R N B K Q B . R");
    game.humanColour = -1;
    game.level = level;
    game.stopScore = 1.5f;
    game.lastNumber = -1;
    return game;
}

class ContinueDialogue : public DialogueTest {
protected:
    void PutGames(std::string_view letters) {
        for (char letter : letters) {
            // Neighbouring letters get different levels, so that loading the wrong neighbour
            // shows: A has 1, B 2, C 3, D 4 and E 1 again. Z has 2, as 25 % 4 is 1.
            PutFile(GameFileName(letter),
                    SavedGameText(MiddleGame(static_cast<std::int16_t>(1 + (letter - 'A') % 4))));
        }
    }
    void ExpectLoaded(const SavedGame& game) {
        // Without a recorded exit this returns from the helper alone, before the lines below read
        // an empty optional; the calling test goes on.
        ASSERT_TRUE(continueExit);
        EXPECT_EQ(continueExit->kind, ContinueExit::Kind::Loaded);
        EXPECT_EQ(continueExit->game, game);
    }
    void ExpectNewGame() {
        ASSERT_TRUE(continueExit);
        EXPECT_EQ(continueExit->kind, ContinueExit::Kind::NewGame);
    }
};

TEST_F(ContinueDialogue, WithNoGameFileOffersANewGameOrARetry) {
    Start("CONTINUE");
    EXPECT_EQ(Shown(), kNoGamesFound);
    Key("ESC");
    Type("x");
    EXPECT_EQ(Shown(), kNoGamesFound);

    // The file arrives after the first search, so it can be listed only if <R> searches again.
    PutGames("A");
    Type("r");
    EXPECT_EQ(Shown(), GamesAvailable("  A"));
    EXPECT_EQ(Key("ESC"), WaitResult::Ended);
    ExpectNewGame();
}

TEST_F(ContinueDialogue, EnterAfterNoGamesFoundStartsANewGame) {
    Start("CONTINUE");
    EXPECT_EQ(Key("ENTER"), WaitResult::Ended);
    ExpectNewGame();
}

TEST_F(ContinueDialogue, ListsTheGamesAndLoadsTheOneChosen) {
    PutGames("CAB");
    Start("CONTINUE");
    EXPECT_EQ(Shown(), GamesAvailable("  A, B, and C"));

    Rows invalid = GamesAvailable("  A, B, and C");
    invalid[20] = "Invalid Selection, RE-ENTER or,";
    invalid[21] = "Press <ESC> To start NEW game";
    Type("d");
    EXPECT_EQ(Shown(), invalid);
    Key("F2");  // a key of two characters names no game
    EXPECT_EQ(Shown(), invalid);

    EXPECT_EQ(Type("b"), WaitResult::Ended);
    ExpectLoaded(MiddleGame(2));
}

TEST_F(ContinueDialogue, AGameWhoseNameEndsInADigitIsListedAndLoads) {
    PutGames("A");
    PutFile("DARVOLT.GM7", SavedGameText(FirstMoveAsWhiteAtLevel4()));
    Start("CONTINUE");
    EXPECT_EQ(Shown(), GamesAvailable("  7, and A"));
    EXPECT_EQ(Type("7"), WaitResult::Ended);
    ExpectLoaded(FirstMoveAsWhiteAtLevel4());
}

TEST_F(ContinueDialogue, TwentySixGamesAreListedOnFourRows) {
    PutGames("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    Start("CONTINUE");
    // Eight letters fill a row and the list takes every second row from 3, so 26 letters make
    // three full rows and a fourth of two. Rows after the first start with one blank instead of
    // two.
    Rows expected = GamesAvailable("  A, B, C, D, E, F, G, H,");
    expected[5] = " I, J, K, L, M, N, O, P,";
    expected[7] = " Q, R, S, T, U, V, W, X,";
    expected[9] = " Y, and Z";
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Type("z"), WaitResult::Ended);
    ExpectLoaded(MiddleGame(2));
}

TEST_F(ContinueDialogue, AFileGoneSinceTheSearchCountsAsNoGame) {
    PutGames("A");
    Start("CONTINUE");
    // The list on the screen is now out of date. Choosing the missing file leads to the screen for
    // no games, not to the disk error.
    std::filesystem::remove(session.DiskDir() / "DARVOLT.GMA");
    Type("A");
    EXPECT_EQ(Shown(), kNoGamesFound);
}

TEST_F(ContinueDialogue, TheGameSavedIsTheGameContinued) {
    // The one-player program's file of the first move, as the save dialogue writes it.
    DialogueRig saving;
    // The blank answers the diskette prompt and G names the file. It is written before the next
    // key wait, so this program can be left waiting there.
    saving.Start("SAVE");
    saving.Type(" ");
    saving.Type("G");
    PutFile("DARVOLT.GMG", *saving.FileContents("DARVOLT.GMG"));
    Start("CONTINUE");
    EXPECT_EQ(Type("G"), WaitResult::Ended);
    ExpectLoaded(FirstMoveAsWhiteAtLevel4());
}

// A damaged file is a disk error: its game is never loaded, and Escape
// starts a new game as after any disk error while continuing.
struct DamagedFile {
    const char* name;
    std::string text;
    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

class DamagedGameFile : public ContinueDialogue,
                        public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedGameFile, ShowsTheDiskErrorAndEscapeStartsANewGame) {
    PutGames("A");
    // B is damaged while A is whole, yet the list below shows both: damage comes to light when a
    // game is loaded, not in the search.
    PutFile("DARVOLT.GMB", GetParam().text);
    Start("CONTINUE");
    Type("B");
    EXPECT_EQ(Shown(), kDiskError);
    Type("x");
    EXPECT_EQ(Shown(), kDiskError);

    Type("R");  // the directory is searched again
    EXPECT_EQ(Shown(), GamesAvailable("  A, and B"));
    Type("B");
    EXPECT_EQ(Shown(), kDiskError);
    EXPECT_EQ(Key("ESC"), WaitResult::Ended);
    ExpectNewGame();
}

// Cuts the file where its last line begins, found by the colour and level that open it, and puts
// line there. The 64 squares stay valid, so a refusal can come only from the new line.
std::string FirstMoveWithLastLine(const std::string& line) {
    std::string text = SavedGameText(FirstMoveAsWhiteAtLevel4());
    return text.substr(0, text.rfind(" 1  4")) + line + "\r\n";
}

// Apart from the empty file, each text is wrong in one place. TooShort has 67 numbers instead of
// 68, and 1E+39 is beyond a float's largest value of about 3.4E+38. substr(5) drops the first
// square's line, three characters and the line end, so that 3 takes its place.
INSTANTIATE_TEST_SUITE_P(
    EachKind, DamagedGameFile,
    ::testing::Values(DamagedFile{"Empty", ""},
                      DamagedFile{"TooShort", FirstMoveWithLastLine(" 1  4  999")},
                      DamagedFile{"NotANumber", FirstMoveWithLastLine(" 1  4  lots -1")},
                      DamagedFile{"CodeOutsideThePieceTable",
                                  " 3 \r\n" + SavedGameText(MiddleGame(1)).substr(5)},
                      DamagedFile{"HumanColourZero", FirstMoveWithLastLine(" 0  4  999 -1")},
                      DamagedFile{"LevelFive", FirstMoveWithLastLine(" 1  5  999 -1")},
                      DamagedFile{"StopScoreTooLarge", FirstMoveWithLastLine(" 1  4  1E+39 -1")}),
    [](const auto& test) { return std::string(test.param.name); });

// A drive that is not ready or has bad media fails the directory search; a
// write-protected or full diskette reads as well as ever.
struct Failure {
    const char* name;
    DiskError error;
    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }
};

class ContinueDiskFailure : public ContinueDialogue,
                            public ::testing::WithParamInterface<Failure> {};

TEST_P(ContinueDiskFailure, AtTheSearchShowsTheDiskErrorAndEscapeStartsANewGame) {
    PutGames("A");
    // The error stays set until a test changes it, so the retry below fails too.
    session.SetDiskError(GetParam().error);
    Start("CONTINUE");
    EXPECT_EQ(Shown(), kDiskError);
    Type("r");
    EXPECT_EQ(Shown(), kDiskError);
    EXPECT_EQ(Key("ESC"), WaitResult::Ended);
    ExpectNewGame();
}

TEST_P(ContinueDiskFailure, WhileReadingShowsTheDiskErrorAndRetryReadsOnceTheDiskIsWell) {
    PutGames("A");
    Start("CONTINUE");
    // Set only after the search has listed A, so that the reading is what fails.
    session.SetDiskError(GetParam().error);
    Type("A");
    EXPECT_EQ(Shown(), kDiskError);
    session.SetDiskError(DiskError::None);
    Type("R");
    EXPECT_EQ(Shown(), GamesAvailable("  A"));
    EXPECT_EQ(Type("A"), WaitResult::Ended);
    ExpectLoaded(MiddleGame(1));
}

INSTANTIATE_TEST_SUITE_P(EachFailure, ContinueDiskFailure,
                         ::testing::Values(Failure{"NotReady", DiskError::NotReady},
                                           Failure{"Media", DiskError::MediaError},
                                           Failure{"Other", DiskError::Other}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContinueDialogue, AWriteProtectedOrFullDisketteStillLoads) {
    for (const DiskError error : {DiskError::WriteProtected, DiskError::DiskFull}) {
        // A rig of its own for each error keeps the second pass from succeeding on the exit
        // recorded by the first.
        DialogueRig run;
        run.PutFile("DARVOLT.GMA", SavedGameText(MiddleGame(3)));
        run.session.SetDiskError(error);
        run.Start("CONTINUE");
        EXPECT_EQ(run.Type("a"), WaitResult::Ended);
        ASSERT_TRUE(run.continueExit);
        EXPECT_EQ(run.continueExit->game, MiddleGame(3));
    }
}

}  // namespace
}  // namespace darv::testing
