#pragma once

#include <string>
#include <vector>

#include "platform/adapter/adapter.h"

namespace darv {

// What the screen shows, as far as a pointer needs to know it: the text of
// every row, and whether the picture is the graphics screen (the board).
struct ScreenText {
    std::vector<std::string> rows;  // row 1 first, each as wide as the mode
    bool graphics = false;

    static ScreenText Of(const Adapter& adapter);

    int Columns() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    // The character code at a cell (both from 1); a blank off the screen.
    char At(int row, int column) const;
    // True when the text at the cell begins with `text`.
    bool Shows(int row, int column, std::string_view text) const;
};

}  // namespace darv
