#include "input/screen_text.h"

namespace darv {

ScreenText ScreenText::Of(const Adapter& adapter) {
    ScreenText screen;
    screen.graphics = adapter.Mode() == VideoMode::Graphics;
    const int columns = adapter.Columns();
    screen.rows.reserve(kTextRows);
    for (int row = 1; row <= kTextRows; ++row) {
        std::string text(static_cast<std::size_t>(columns), ' ');
        for (int column = 1; column <= columns; ++column) {
            text[static_cast<std::size_t>(column - 1)] =
                static_cast<char>(adapter.CharacterAt(row, column));
        }
        screen.rows.push_back(std::move(text));
    }
    return screen;
}

char ScreenText::At(int row, int column) const {
    if (row < 1 || row > static_cast<int>(rows.size()) || column < 1 || column > Columns()) {
        return ' ';
    }
    return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

bool ScreenText::Shows(int row, int column, std::string_view text) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (At(row, column + static_cast<int>(i)) != text[i]) return false;
    }
    return true;
}

}  // namespace darv
