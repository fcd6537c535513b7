/*
 * Builds the sorted string of saved-game letters from directory names and prints it as a list.
 * GameLettersOf passes its growing string through InsertGameLetter for each name, so the letters
 * are in order after every step, and ListGameLetters prints them in the order given.
 */
#include "game/saved/game_letters.h"

#include <algorithm>
#include <cctype>

namespace darv {
namespace {

constexpr int kListRow = 3;
constexpr int kListColumn = 3;
constexpr int kWrappedColumn = 2;

bool IsBelow(char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
}

// Letters 9, 17 and 25 begin a new line of the list.
bool StartsListLine(std::size_t position) {
    return position == 9 || position == 17 || position == 25;
}

}  // namespace

std::string GameLettersOf(const std::vector<std::string>& names) {
    std::string letters;
    for (const std::string& name : names) {
        // The empty test must come before back(), which is undefined on an empty string.
        if (letters.size() == kMaxGameLetters || name.empty() || name.back() == ' ') break;
        // toupper needs a value in the unsigned char range; a negative char would be undefined.
        const auto last = static_cast<unsigned char>(name.back());
        letters = InsertGameLetter(std::move(letters), static_cast<char>(std::toupper(last)));
    }
    return letters;
}

std::string InsertGameLetter(std::string letters, char c) {
    // A letter equal to c stops the search too, so duplicates are kept side by side.
    const auto notBelow = std::find_if(letters.begin(), letters.end(),
                                       [c](char letter) { return !IsBelow(letter, c); });
    letters.insert(notBelow, c);
    return letters;
}

void ListGameLetters(Adapter& display, std::string_view letters) {
    display.Locate(kListRow, kListColumn);
    const std::size_t count = letters.size();
    for (std::size_t position = 1; position <= count; ++position) {
        const std::string letter(1, letters[position - 1]);
        // The break comes before the letter: with nine letters, the ninth is printed as "and I" on
        // the new line.
        if (StartsListLine(position)) {
            display.Print("\r\r");  // the end of this line, then an empty one
            display.Locate(display.CursorRow(), kWrappedColumn);
        }
        if (position < count) {
            display.Print(letter + ", ");
        } else if (count == 1) {
            display.Print(letter + "\r");
        } else {
            display.Print("and " + letter);
        }
    }
}

}  // namespace darv
