#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter/adapter.h"

namespace darv {

// At most this many letters: the nine rows of three entries that the
// diskette's directory listing fills on the 40-column screen.
inline constexpr std::size_t kMaxGameLetters = 27;

// gameLetters from the names a directory search for the game files found, in
// their order: the last character of each name in capitals, as the diskette's
// directory shows them, sorted by character code. The search ends at a name
// whose last character is a blank, or after kMaxGameLetters letters.
std::string GameLettersOf(const std::vector<std::string>& names);

// c inserted before the first letter whose code is not below its own.
std::string InsertGameLetter(std::string letters, char c);

// The letters as a list from row 3, column 3: "A, B, and C", or "A" alone;
// letters 9, 17 and 25 start two rows further down at column 2.
void ListGameLetters(Adapter& display, std::string_view letters);

}  // namespace darv
