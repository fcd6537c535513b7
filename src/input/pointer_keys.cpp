#include "input/pointer_keys.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "input/entry_texts.h"
#include "platform/keyboard.h"
#include "screen/layout.h"

namespace darv {
namespace {

using Keys = std::vector<std::string>;

// Characters of the display's own set.
constexpr char kUpArrow = 24;
constexpr char kRightArrow = 26;
constexpr char kLeftArrow = 27;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = Upper(c);
    return upper;
}

// The key that a name between angle brackets stands for; `offset` is where
// in the name the pointer is, for names that offer a choice ("Y/N").
std::optional<std::string> NamedKey(std::string_view name, int offset) {
    const std::string upper = UpperCase(name);
    if (upper == "SPACE BAR" || upper == "SPACE") return std::string(1, keys::kSpace);
    if (upper == "ENTER") return std::string(1, keys::kEnter);
    if (upper == "ESC") return std::string(1, keys::kEscape);
    if (upper.size() == 6 && upper.starts_with("CTRL+") && IsUpper(upper[5])) {
        return std::string(1, keys::Ctrl(upper[5]));
    }
    if (upper.size() == 1) {
        if (upper[0] == kLeftArrow) return keys::Extended(keys::kScanLeft);
        if (upper[0] == kRightArrow) return keys::Extended(keys::kScanRight);
        if (IsUpper(upper[0]) || IsDigit(upper[0])) return upper;
        return std::nullopt;
    }
    // A choice of single keys, "Y/N": the one pointed at.
    if (upper.find('/') != std::string::npos && offset >= 0 &&
        offset < static_cast<int>(upper.size())) {
        const char c = upper[static_cast<std::size_t>(offset)];
        const bool alone = (offset == 0 || upper[static_cast<std::size_t>(offset - 1)] == '/') &&
                           (offset + 1 == static_cast<int>(upper.size()) ||
                            upper[static_cast<std::size_t>(offset + 1)] == '/');
        if (alone && (IsUpper(c) || IsDigit(c))) return std::string(1, c);
    }
    return std::nullopt;
}

// The stretch of non-blank characters around index `at` of a row.
struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last
};
Word WordAround(const std::string& row, std::size_t at) {
    Word word{at, at};
    while (word.begin > 0 && row[word.begin - 1] != ' ') --word.begin;
    while (word.end < row.size() && row[word.end] != ' ') ++word.end;
    return word;
}

// A key in angle brackets whose word (the brackets and what is joined to
// them, "<R>-RETRY", "OR,<ESC>") holds index `at` of the row.
std::optional<std::string> BracketedKeyAt(const std::string& row, std::size_t at) {
    for (std::size_t open = row.find('<'); open != std::string::npos;
         open = row.find('<', open + 1)) {
        const std::size_t close = row.find('>', open + 1);
        if (close == std::string::npos) break;
        if (row.find('<', open + 1) < close) continue;  // a '<' on its own
        const Word word{WordAround(row, open).begin, WordAround(row, close).end};
        if (at < word.begin || at >= word.end) continue;
        const int offset = static_cast<int>(at) - static_cast<int>(open + 1);
        return NamedKey(std::string_view(row).substr(open + 1, close - open - 1), offset);
    }
    return std::nullopt;
}

// "3-SLF", "10-INP", "3-SLF(OFF)": a function key's number and its label.
std::optional<std::string> FunctionKeyLabel(std::string_view word) {
    const std::size_t dash = word.find('-');
    if (dash == 0 || dash > 2 || dash + 1 >= word.size() || !IsUpper(word[dash + 1])) {
        return std::nullopt;
    }
    int number = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (!IsDigit(word[i])) return std::nullopt;
        number = number * 10 + (word[i] - '0');
    }
    if (number < 1 || number > 10) return std::nullopt;
    return keys::Extended(keys::kScanF1 + number - 1);
}

// "1-(beginner)" gives its digit; in "1-4" each digit gives itself.
std::optional<std::string> DigitLabel(std::string_view word, std::size_t offset) {
    if (word.size() < 3 || !IsDigit(word[0]) || word[1] != '-') return std::nullopt;
    if (word[2] == '(' || offset == 0) return std::string(1, word[0]);
    if (IsDigit(word[2]) && word.size() == 3 && offset == 2) return std::string(1, word[2]);
    return std::nullopt;
}

// A key that the screen shows where the pointer is.
std::optional<std::string> KeyShownAt(const ScreenText& screen, int row, int column) {
    const std::string& text = screen.rows[static_cast<std::size_t>(row - 1)];
    const auto at = static_cast<std::size_t>(column - 1);
    if (text[at] == ' ') return std::nullopt;
    if (auto key = BracketedKeyAt(text, at)) return key;
    const Word word = WordAround(text, at);
    const std::string_view shown = std::string_view(text).substr(word.begin, word.end - word.begin);
    if (row == layout::kLegendRow) {
        if (auto key = FunctionKeyLabel(shown)) return key;
    }
    return DigitLabel(shown, at - word.begin);
}

// A capital letter at the cell that is not part of a word.
std::optional<char> LoneLetterAt(const ScreenText& screen, int row, int column) {
    const char c = screen.At(row, column);
    if (!IsUpper(c) || IsUpper(screen.At(row, column - 1)) || IsUpper(screen.At(row, column + 1))) {
        return std::nullopt;
    }
    return c;
}

// The promotion prompt lists its pieces as "N,B,R" and "OR Q" in the panel:
// a click on one of those letters gives it.
std::optional<std::string> PromotionPieceAt(const ScreenText& screen, int row, int column) {
    using namespace entry;
    if (!screen.graphics || !screen.Shows(kPromptRow, kPanelColumn, "PROMOTE")) return std::nullopt;
    if (column < kPanelColumn) return std::nullopt;
    const auto letter = LoneLetterAt(screen, row, column);
    if (!letter || std::string_view("QRBN").find(*letter) == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(1, *letter);
}

// The saved-game dialogues list the letters of the games on the diskette
// ("A, C, and F") from row 3: a click on one of them gives it.
std::optional<std::string> ListedGameLetterAt(const ScreenText& screen, int row, int column) {
    if (screen.graphics || row < 3 || row > 11) return std::nullopt;
    if (!screen.Shows(1, 1, "GAME(S) AVAILABLE") &&
        !screen.Shows(1, 1, "GAME FILES on this disk")) {
        return std::nullopt;
    }
    const auto letter = LoneLetterAt(screen, row, column);
    if (!letter) return std::nullopt;
    return std::string(1, *letter);
}

// The key that a screen asking for any key, the space bar or Enter wants.
std::optional<std::string> AskedKey(const ScreenText& screen) {
    bool space = false;
    bool enter = false;
    for (const std::string& row : screen.rows) {
        const std::string upper = UpperCase(row);
        // "HIT ANY" / "KEY" and "PRESS" / "ANY KEY" stand on two rows of the panel.
        space = space || upper.find("ANY KEY") != std::string::npos ||
                upper.find("HIT ANY") != std::string::npos ||
                upper.find("<SPACE BAR>") != std::string::npos;
        enter = enter || upper.find("<ENTER>") != std::string::npos;
    }
    if (space) return std::string(1, keys::kSpace);
    if (enter) return std::string(1, keys::kEnter);
    return std::nullopt;
}

// Move entry or the board editor waits for the file letter of a square:
// its prompt (or the refusal of a key) stands in the panel, and the marker
// under the next character stands at the first place of a square.
bool AwaitsSquare(const ScreenText& screen) {
    using namespace entry;
    if (!screen.graphics) return false;
    const bool prompt = screen.Shows(kPromptRow, kPanelColumn, "ENTER") &&
                        (screen.Shows(kPromptWordRow, kPanelColumn, "MOVE") ||
                         screen.Shows(kPromptWordRow, kPanelColumn, "CHANGE"));
    const bool refusal = screen.Shows(kPromptRow, kPanelColumn, "INVALID,") &&
                         screen.Shows(kPromptWordRow, kPanelColumn, "RE-ENTER");
    if (!prompt && !refusal) return false;
    if (screen.At(kMarkerRow, kPanelColumn) == kUpArrow) return true;
    // The to-square's place, unless the editor asks for a piece's colour there.
    return screen.At(kMarkerRow, kPanelColumn + 4) == kUpArrow &&
           screen.At(kSquaresRow, editor::kEqualsColumn) != '=';
}

// The file letter and row digit of the square under the pixel, if any.
Keys SquareKeys(Point pixel) {
    using namespace layout;
    if (pixel.x >= kBoardWidthPx || pixel.y >= kBoardHeightPx) return {};
    const int file = pixel.x / kSquareWidthPx + 1;
    const int row = 8 - pixel.y / kSquareHeightPx;
    return {std::string(1, static_cast<char>('A' + file - 1)),
            std::string(1, static_cast<char>('0' + row))};
}

}  // namespace

std::vector<std::string> KeysForPointer(const ScreenText& screen, Point pixel) {
    if (pixel.x < 0 || pixel.y < 0) return {};
    const int row = pixel.y / kCellSize + 1;
    const int column = pixel.x / kCellSize + 1;
    if (row > static_cast<int>(screen.rows.size()) || column > screen.Columns()) return {};
    if (auto key = KeyShownAt(screen, row, column)) return {*key};
    if (auto key = PromotionPieceAt(screen, row, column)) return {*key};
    if (auto key = ListedGameLetterAt(screen, row, column)) return {*key};
    if (auto key = AskedKey(screen)) return {*key};
    if (AwaitsSquare(screen)) return SquareKeys(pixel);
    return {};
}

}  // namespace darv
