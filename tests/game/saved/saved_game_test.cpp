#include "game/saved/saved_game.h"

#include <gtest/gtest.h>

#include "dialogue_session.h"
#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;
using testing::FirstMoveAsWhiteAtLevel4;
using testing::ReadFixture;

const std::string kFirstMove = ReadFixture("first_move_white_level4.gma");

// The file with its line number (from 1) replaced by text.
std::string WithLine(int number, const std::string& text, std::string file = kFirstMove) {
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) start = file.find("\r\n", start) + 2;
    return file.replace(start, file.find("\r\n", start) - start, text);
}

TEST(SavedGameText, IsTheFileOfTheFirstMoveByteForByte) {
    // 62 one-digit squares, the two kings and the last line.
    ASSERT_EQ(kFirstMove.size(), 62u * 5 + 2 * 6 + 16);
    EXPECT_EQ(SavedGameText(FirstMoveAsWhiteAtLevel4()), kFirstMove);
    EXPECT_EQ(ParseSavedGame(kFirstMove), FirstMoveAsWhiteAtLevel4());
}

TEST(SavedGameText, ReadsBackWhatItWrites) {
    SavedGame game;
    // The person as Black, his king gone to row 1 file 4 after the start,
    // and a two-player game's numbers: level 4, 2.5, Black to move.
    game.board = BoardFromDiagram(
        "r . b k . b n r"
        "p p p . . p p p"
        ". . n . . . . ."
        ". . . p P . . ."
        ". . . . . . q ."
        ". . . . . N . ."
        "P P P . . P P P"
        "R N B K Q B . R");
    game.humanColour = -1;
    game.level = kTwoPlayerLevel;
    game.stopScore = kTwoPlayerStopScore;
    game.lastNumber = 1;
    const std::string text = SavedGameText(game);
    EXPECT_TRUE(text.ends_with("-1  4  2.5  1 \r\n")) << text;
    EXPECT_EQ(ParseSavedGame(text), game);
}

TEST(ParseSavedGame, TakesNumbersAsNumericInputReadsThem) {
    SavedGame expected = FirstMoveAsWhiteAtLevel4();

    // Every line end a comma instead.
    std::string commas;
    for (const char c : std::string(kFirstMove)) {
        if (c != '\r') commas += c == '\n' ? ',' : c;
    }
    EXPECT_EQ(ParseSavedGame(commas), expected);
    // Whatever follows the 68 numbers is never read.
    EXPECT_EQ(ParseSavedGame(kFirstMove + "not a number\r\n"), expected);
    EXPECT_EQ(ParseSavedGame(kFirstMove + "\x1A"), expected);

    // Any board of valid codes loads, as the editor may set it up: here the
    // kings on row 1 and row 8 of file 5 (lines 33 and 40) are a pawn and nothing.
    const auto noKings = ParseSavedGame(WithLine(40, " 1 ", WithLine(33, " 2 ")));
    ASSERT_TRUE(noKings);
    expected.board.At(1, 5) = piece::kPawn;
    expected.board.At(8, 5) = piece::kEmpty;
    EXPECT_EQ(noKings, expected);
}

TEST(ParseSavedGame, RefusesADamagedFile) {
    const std::string lastLine = " 1  4  999 -1 ";
    const std::pair<std::string, std::string> cases[] = {
        {"an empty file", ""},
        {"the last line missing", kFirstMove.substr(0, kFirstMove.rfind(" 1  4"))},
        {"the last number missing", WithLine(65, " 1  4  999 ")},
        {"a word for a square", WithLine(3, "rook")},
        {"a square holding 3", WithLine(3, " 3 ")},
        {"a square holding 0, the frame's code", WithLine(3, " 0 ")},
        {"a square holding 21", WithLine(3, " 21 ")},
        {"a square holding -1", WithLine(3, "-1 ")},
        {"a square holding 7.5", WithLine(1, " 7.5 ")},
        {"a square beyond 16 bits", WithLine(1, " 65543 ")},
        {"humanColour 0", WithLine(65, " 0  4  999 -1 ")},
        {"humanColour 2", WithLine(65, " 2  4  999 -1 ")},
        {"level 0", WithLine(65, " 1  0  999 -1 ")},
        {"level 5", WithLine(65, " 1  5  999 -1 ")},
        {"level 2.5", WithLine(65, " 1  2.5  999 -1 ")},
        {"a stopScore too large for single precision", WithLine(65, " 1  4  1E+39 -1 ")},
        {"a stopScore too large for any number", WithLine(65, " 1  4  1D+999 -1 ")},
        {"a last number beyond 16 bits", WithLine(65, " 1  4  999  40000 ")},
        {"a word on the last line", WithLine(65, " 1  4  999 minus")},
    };
    for (const auto& [what, text] : cases) EXPECT_FALSE(ParseSavedGame(text)) << what;
    EXPECT_TRUE(ParseSavedGame(WithLine(65, lastLine)));  // the cases' control
}

TEST(GameFileName, IsDarvoltGmAndTheLetter) {
    EXPECT_EQ(GameFileName('A'), "DARVOLT.GMA");
    EXPECT_EQ(GameFileName('7'), "DARVOLT.GM7");
}

}  // namespace
}  // namespace darv
