/*
 * Plays the person at the save dialogue: the diskette prompt, the name prompt with its list of
 * games, the warning before a game is replaced, and the disk error. A test types keys and checks
 * the screen at each key wait, then the files in the folder and saveExit, which tells whether the
 * game goes on or the program ends. Old games hold a marker text, so a look at a file shows
 * whether it was overwritten.
 */
#include <gtest/gtest.h>

#include "dialogue_session.h"
#include "game/saved/saved_game.h"

namespace darv::testing {
namespace {

using Rows = std::map<int, std::string>;
using Names = std::vector<std::string>;

// This is no valid saved game, which does not matter here: the tests find such files listed by
// their names all the same.
const std::string kOldGame = "the game saved before";

const Rows kNamePromptAlone = {{12, "Enter name <A> to <Z>"}, {25, "<ESC> - Return to game"}};
const Rows kListOfABC = {{1, "GAME FILES on this disk are:"},
                         {3, "  A, B, and C"},
                         {12, "Enter name <A> to <Z>"},
                         {25, "<ESC> - Return to game"}};
const Rows kContinueOrQuit = {{2, "<C> - Continue game or <Q> - Quit"}};
const Rows kDiskError = {
    {2, "DISK ERROR"}, {16, "PRESS <R> -   RETRY OR,"}, {17, "      <ESC> - RETURN"}};

class SaveDialogue : public DialogueTest {
protected:
    // Up to the key that follows the diskette prompt.
    void StartAfterDiskettePrompt() {
        Start("SAVE");
        // The blank stands for the any key of the diskette prompt. The directory is searched after
        // it, so games and disk errors set up before this call are what the search meets.
        ASSERT_EQ(Type(" "), WaitResult::Waiting);
    }
    void PutOldGames(std::string_view letters) {
        for (char letter : letters) PutFile(GameFileName(letter), kOldGame);
    }
};

TEST_F(SaveDialogue, WithNoGameFileShowsOnlyTheNamePromptAndWritesTheFile) {
    Start("SAVE");
    EXPECT_EQ(Shown(), (Rows{{1, "Insert Game Diskette,"}, {3, "Press any key when ready"}}));
    EXPECT_EQ(session.Display().Mode(), VideoMode::Text40);
    EXPECT_FALSE(session.Display().CursorVisible());

    Type(" ");
    EXPECT_EQ(Shown(), kNamePromptAlone);
    // Only one of the letters A to Z names a file; Escape is the other way out.
    Type("1");
    Key("F9");
    Key("ENTER");
    EXPECT_EQ(Shown(), kNamePromptAlone);

    Type("d");  // lower case as upper case
    EXPECT_EQ(Shown(), kContinueOrQuit);
    // The fixture holds the same game as gameToSave. The letter is only in the file's name, so a
    // fixture ending in .gma serves for every letter.
    EXPECT_EQ(FileContents("DARVOLT.GMD"), ReadFixture("first_move_white_level4.gma"));
    EXPECT_EQ(DiskEntries(), Names{"DARVOLT.GMD"});
    EXPECT_TRUE(session.Sounds().empty());

    // The file is already written by now; this prompt decides only between going on and quitting,
    // and other keys leave it standing.
    Type("x");
    EXPECT_EQ(Shown(), kContinueOrQuit);
    EXPECT_EQ(Type("q"), WaitResult::Ended);
    EXPECT_EQ(saveExit, SaveExit::EndProgram);
}

TEST_F(SaveDialogue, ListsTheGamesAndSavesUnderANewLetterAtOnce) {
    PutOldGames("CAB");
    StartAfterDiskettePrompt();
    EXPECT_EQ(Shown(), kListOfABC);

    Type("D");
    EXPECT_EQ(Shown(), kContinueOrQuit);
    EXPECT_EQ(FileContents("DARVOLT.GMD"), ReadFixture("first_move_white_level4.gma"));
    EXPECT_TRUE(session.Sounds().empty());
    EXPECT_EQ(Type("c"), WaitResult::Ended);
    EXPECT_EQ(saveExit, SaveExit::BackToGame);
}

TEST_F(SaveDialogue, EscapeAtTheNamePromptGoesBackToTheGame) {
    PutOldGames("A");
    StartAfterDiskettePrompt();
    EXPECT_EQ(Key("ESC"), WaitResult::Ended);
    EXPECT_EQ(saveExit, SaveExit::BackToGame);
    EXPECT_EQ(FileContents("DARVOLT.GMA"), kOldGame);
}

// The person names an existing game: the warning with its tone, then one answer.
class ReplaceWarning : public SaveDialogue {
protected:
    // Leaves each test at the warning for B, with A, B and C on the disk and one key still to be
    // answered.
    void SetUp() override {
        PutOldGames("CAB");
        StartAfterDiskettePrompt();
        Type("b");
    }
};

TEST_F(ReplaceWarning, SoundsItsToneWithSoundOffAndWaitsForAnAnswer) {
    Rows expected = kListOfABC;
    expected[16] = "WARNING - Existing game file `B'";
    expected[17] = "will be REPLACED";
    expected[19] = "<P>-Proceed or <R>-Rename";
    EXPECT_EQ(Shown(), expected);
    // The SAVE program has switched sound off, yet the tone is expected. Taking the sounds also
    // clears them, so the check after x sees only what that key caused.
    EXPECT_EQ(session.TakeNewSounds(), (std::vector<PlayedSound>{{80, 5 / 18.2}}));

    Type("x");
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(session.TakeNewSounds().empty());
}

TEST_F(ReplaceWarning, ProceedReplacesTheGame) {
    Type("p");
    EXPECT_EQ(Shown(), kContinueOrQuit);
    EXPECT_EQ(FileContents("DARVOLT.GMB"), ReadFixture("first_move_white_level4.gma"));
    EXPECT_EQ(DiskEntries(), (Names{"DARVOLT.GMA", "DARVOLT.GMB", "DARVOLT.GMC"}));
}

TEST_F(ReplaceWarning, RenameSearchesTheDirectoryAgain) {
    // D appears while the warning stands, so it can be listed only if <R> searches the directory
    // anew.
    PutOldGames("D");
    Type("r");
    Rows expected = kListOfABC;
    expected[3] = "  A, B, C, and D";
    EXPECT_EQ(Shown(), expected);
    Type("E");
    EXPECT_EQ(Shown(), kContinueOrQuit);
    EXPECT_EQ(FileContents("DARVOLT.GMB"), kOldGame);
    EXPECT_EQ(FileContents("DARVOLT.GME"), ReadFixture("first_move_white_level4.gma"));
}

TEST_F(ReplaceWarning, EscapeGoesBackToTheGameAndKeepsTheOldOne) {
    EXPECT_EQ(Key("ESC"), WaitResult::Ended);
    EXPECT_EQ(saveExit, SaveExit::BackToGame);
    EXPECT_EQ(FileContents("DARVOLT.GMB"), kOldGame);
}

// Every failure of the disk ends in the DISK ERROR dialogue, never in a
// lost game: a drive that is not ready, bad media or any other failure
// already at the directory search; a write-protected or full diskette, or
// one whose folder has gone, when the file is written.
struct Failure {
    const char* name;
    DiskError error;
    // True when the error already shows after the diskette prompt, so that the test has no name to
    // type before it.
    bool searchFails;
    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }
};

class SaveDiskFailure : public SaveDialogue, public ::testing::WithParamInterface<Failure> {};

TEST_P(SaveDiskFailure, ShowsTheDiskErrorAndEscapeGoesBackToTheGame) {
    PutOldGames("A");
    session.SetDiskError(GetParam().error);
    StartAfterDiskettePrompt();
    if (!GetParam().searchFails) {
        // FileNotFound makes the search come back empty instead of failing. A is therefore not
        // known as an existing game, no warning appears, and the write fails straight after the
        // letter. With the other write errors A is listed, so P has to confirm the replacement
        // first.
        if (GetParam().error == DiskError::FileNotFound) {
            EXPECT_EQ(Shown(), kNamePromptAlone);  // the search found no game
            Type("A");
        } else {
            Type("A");
            Type("P");
        }
    }
    EXPECT_EQ(Shown(), kDiskError);
    Type("x");
    Key("ENTER");
    EXPECT_EQ(Shown(), kDiskError);

    EXPECT_EQ(Key("ESC"), WaitResult::Ended);
    EXPECT_EQ(saveExit, SaveExit::BackToGame);
    // The failed write must leave the old game whole and no second file beside it. Both checks
    // read the folder directly, so the error still set does not touch them.
    EXPECT_EQ(FileContents("DARVOLT.GMA"), kOldGame);
    EXPECT_EQ(DiskEntries(), Names{"DARVOLT.GMA"});
}

INSTANTIATE_TEST_SUITE_P(EachFailure, SaveDiskFailure,
                         ::testing::Values(Failure{"NotReady", DiskError::NotReady, true},
                                           Failure{"Media", DiskError::MediaError, true},
                                           Failure{"Other", DiskError::Other, true},
                                           Failure{"Protected", DiskError::WriteProtected, false},
                                           Failure{"Full", DiskError::DiskFull, false},
                                           Failure{"FolderGone", DiskError::FileNotFound, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveDialogue, RetryAfterAFailedSearchSearchesAgain) {
    session.SetDiskError(DiskError::NotReady);
    StartAfterDiskettePrompt();
    // The error is still set, so this first retry must end at the same screen before the second
    // one succeeds.
    Type("r");
    EXPECT_EQ(Shown(), kDiskError);

    session.SetDiskError(DiskError::None);
    PutOldGames("CAB");
    Type("r");
    EXPECT_EQ(Shown(), kListOfABC);
    Type("D");
    EXPECT_EQ(Shown(), kContinueOrQuit);
    EXPECT_EQ(FileContents("DARVOLT.GMD"), ReadFixture("first_move_white_level4.gma"));
}

TEST_F(SaveDialogue, RetryAfterAFailedWriteSearchesAgainAndSavesOnceTheDiskIsWell) {
    PutOldGames("CAB");
    // A full disk lets the search pass and fails only the write. D is a new letter, so the error
    // follows it without a warning between.
    session.SetDiskError(DiskError::DiskFull);
    StartAfterDiskettePrompt();
    Type("D");
    EXPECT_EQ(Shown(), kDiskError);
    Type("R");
    // The disk is still full, but searching works. D is absent from the list, so the failed write
    // left no file, and the second D below saves without a warning.
    EXPECT_EQ(Shown(), kListOfABC);

    session.SetDiskError(DiskError::None);
    Type("D");
    EXPECT_EQ(Shown(), kContinueOrQuit);
    EXPECT_EQ(FileContents("DARVOLT.GMD"), ReadFixture("first_move_white_level4.gma"));
}

}  // namespace
}  // namespace darv::testing
