#pragma once

#include <cassert>
#include <string_view>

#include "rules/board.h"
#include "rules/position.h"

namespace darv::testing {

// A board drawn as eight rows, row 8 first, files 1..8 left to right; blanks between rows are
// ignored. Upper case letters (P N B R Q K) are the person's pieces, lower case the computer's,
// '.' an empty square. The board is taken as it stands: nothing is turned.
inline Board BoardFromDiagram(std::string_view diagram) {
    Board board = EmptyBoard();
    int square = 0;
    for (char c : diagram) {
        if (c == ' ' || c == '\n') continue;
        assert(square < 64);
        const int row = 8 - square / 8;
        const int file = 1 + square % 8;
        PieceCode code = KindOfLetter(c);
        if (code == 0) {
            assert(c == '.');
            code = piece::kEmpty;
        }
        if (c >= 'a' && c <= 'z') code = static_cast<PieceCode>(-code);
        board.At(row, file) = code;
        ++square;
    }
    assert(square == 64);
    return board;
}

}  // namespace darv::testing
