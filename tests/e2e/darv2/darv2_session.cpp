/*
 * Turns a drawn board into the keystrokes that set it up in the program's own editor, so tests
 * start from positions the program accepted as typed input.
 */
#include "darv2_session.h"

#include <cctype>

namespace darv {

void Darv2Test::StartAt(const Picture& picture, bool blackToMove) {
    StartGame();
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Press("F3"), WaitResult::Waiting);
    std::string keys;
    for (int rowIndex = 0; rowIndex < 8; ++rowIndex) {
        int file = 0;
        for (char c : picture[rowIndex]) {
            // Blanks are skipped before the file is counted, so "r...k..." and "r . . . k . . ."
            // give the same keys: a8br, then e8bk.
            if (c == ' ') continue;
            ++file;
            if (c == '.') continue;
            const bool white = std::isupper(static_cast<unsigned char>(c)) != 0;
            keys += static_cast<char>('a' + file - 1);
            keys += static_cast<char>('0' + 8 - rowIndex);
            keys += white ? 'w' : 'b';
            keys += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    ASSERT_EQ(Type(keys), WaitResult::Waiting);
    ASSERT_EQ(Press(blackToMove ? "F4" : "F10"), WaitResult::Waiting);
}

}  // namespace darv
