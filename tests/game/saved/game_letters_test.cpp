/*
 * Checks the way from the file names of a directory to the list of games on the screen, one
 * function at a time: taking the letters from the names, putting a letter in its sorted place, and
 * printing the list. The printed list is read back from the display cell by cell.
 */
#include "game/saved/game_letters.h"

#include <gtest/gtest.h>

namespace darv {
namespace {

using Names = std::vector<std::string>;

Names GameFiles(std::string_view lastCharacters) {
    Names names;
    for (char c : lastCharacters) names.push_back(std::string("DARVOLT.GM") + c);
    return names;
}

TEST(GameLettersOf, TheLastCharacterOfEachNameInCapitalsAndInOrder) {
    // The last case has 28 names. The 8 comes last and is dropped, although it would sort first:
    // the limit applies in the order found, before sorting.
    const std::pair<Names, std::string> cases[] = {
        {{}, ""},
        {GameFiles("CAB"), "ABC"},
        {GameFiles("zAb"), "ABZ"},
        {GameFiles("B7A"), "7AB"},   // a digit sorts before the letters
        {GameFiles("AB CD"), "AB"},  // a blank ends the search
        {GameFiles(" A"), ""},
        // At most 27: the first 27 names found give the letters, sorted.
        {GameFiles("ZYXWVUTSRQPONMLKJIHGFEDCBA98"), "9ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const auto& [names, letters] : cases) EXPECT_EQ(GameLettersOf(names), letters);
}

TEST(InsertGameLetter, GoesBeforeTheFirstLetterNotBelowIt) {
    EXPECT_EQ(InsertGameLetter("", 'C'), "C");
    EXPECT_EQ(InsertGameLetter("BD", 'A'), "ABD");
    EXPECT_EQ(InsertGameLetter("BD", 'C'), "BCD");
    EXPECT_EQ(InsertGameLetter("BD", 'E'), "BDE");
    // A letter already present is not merged but put in again before its equal.
    EXPECT_EQ(InsertGameLetter("BD", 'B'), "BBD");
    EXPECT_EQ(InsertGameLetter("AB", '7'), "7AB");
}

// The text of a screen row from column 1 to 40.
std::string Row(const Adapter& display, int row) {
    std::string text;
    for (int column = 1; column <= 40; ++column) {
        text += static_cast<char>(display.CharacterAt(row, column));
    }
    return text;
}

TEST(ListGameLetters, PrintsTheListFromRowThreeColumnThree) {
    struct Case {
        std::string letters;
        std::vector<std::pair<int, std::string>> rows;  // row, its text trimmed at the right
    };
    const Case cases[] = {
        {"A", {{3, "  A"}}},
        {"ABC", {{3, "  A, B, and C"}}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         {{3, "  A, B, C, D, E, F, G, H,"},
          {5, " I, J, K, L, M, N, O, P,"},
          {7, " Q, R, S, T, U, V, W, X,"},
          {9, " Y, and Z"}}},
    };
    for (const Case& c : cases) {
        // A new display for each case keeps an earlier, longer list from showing. All 25 rows are
        // compared over 40 columns, so a character printed outside the list fails as well.
        Adapter display;
        ListGameLetters(display, c.letters);
        for (int row = 1; row <= 25; ++row) {
            std::string expected;
            for (const auto& [listRow, text] : c.rows) {
                if (listRow == row) expected = text;
            }
            expected.resize(40, ' ');
            EXPECT_EQ(Row(display, row), expected) << c.letters << ", row " << row;
        }
    }
}

}  // namespace
}  // namespace darv
