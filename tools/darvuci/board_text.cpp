/*
 * Builds the board's rows from the piece field of the FEN alone.
 */
#include "tools/darvuci/board_text.h"

namespace darv {

std::string BoardText(const UciPosition& position) {
    const std::string fen = ToFen(position);
    std::string text;
    std::string row;
    for (char c : fen.substr(0, fen.find(' '))) {
        if (c == '/') {
            text += row + '\n';
            row.clear();
        } else if (c >= '1' && c <= '8') {
            for (int i = 0; i < c - '0'; ++i) row += row.empty() ? "." : " .";
        } else {
            // The braces make a string of two characters; parentheses would repeat c 32 times.
            row += row.empty() ? std::string(1, c) : std::string{' ', c};
        }
    }
    // No '/' follows the last rank, so its row is still waiting here.
    text += row + '\n';
    return text + "Fen: " + fen + '\n';
}

}  // namespace darv
