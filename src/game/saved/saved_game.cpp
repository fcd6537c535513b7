/*
 * Converts a SavedGame to the text of a game file and back. Writer and reader walk the squares in
 * the same order, files outside and rows inside, then take the same four closing numbers, so a
 * change to one needs the same change in the other. The reader hands back a game only after every
 * check has passed.
 */
#include "game/saved/saved_game.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/text/basic_numbers.h"
#include "rules/position.h"

namespace darv {
namespace {

constexpr std::size_t kSquareCount = 64;
constexpr std::size_t kNumberCount = kSquareCount + 4;
constexpr std::string_view kLineEnd = "\r\n";

// An item read into an integer field: whole and within 16 bits, or damaged.
std::optional<std::int16_t> WholeNumber(double value) {
    // NaN differs from its own truncation and an infinity fails the range test, so neither reaches
    // the cast, which is undefined for values out of range.
    if (value != std::trunc(value) || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace

std::string GameFileName(char letter) {
    return std::string(kGameFilePattern.substr(0, kGameFilePattern.size() - 1)) + letter;
}

std::string SavedGameText(const SavedGame& game) {
    std::string text;
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            text += FormatInteger(game.board.At(row, file));
            text += kLineEnd;
        }
    }
    // No separator is added here; the gaps that the reader needs between these numbers have to
    // come from the formatting functions.
    text += FormatInteger(game.humanColour);
    text += FormatInteger(game.level);
    text += FormatSingle(game.stopScore);
    text += FormatInteger(game.lastNumber);
    text += kLineEnd;
    return text;
}

std::optional<SavedGame> ParseSavedGame(std::string_view text) {
    const std::optional<std::vector<double>> numbers = ParseLeadingNumbers(text, kNumberCount);
    if (!numbers) return std::nullopt;

    SavedGame game{};
    auto item = numbers->begin();
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            const std::optional<std::int16_t> code = WholeNumber(*item++);
            if (!code) return std::nullopt;
            game.board.At(row, file) = *code;
        }
    }
    if (!BoardIsConsistent(game.board)) return std::nullopt;

    // Each read moves item on, so these four lines must keep the order in which SavedGameText
    // writes the numbers.
    const std::optional<std::int16_t> humanColour = WholeNumber(*item++);
    const std::optional<std::int16_t> level = WholeNumber(*item++);
    const auto stopScore = static_cast<float>(*item++);
    const std::optional<std::int16_t> lastNumber = WholeNumber(*item++);
    if (!humanColour || (*humanColour != 1 && *humanColour != -1)) return std::nullopt;
    if (!level || *level < 1 || *level > 4) return std::nullopt;
    // A number too large for a float, such as 1e39, is infinite after the cast and is refused
    // here.
    if (!std::isfinite(stopScore) || !lastNumber) return std::nullopt;
    game.humanColour = *humanColour;
    game.level = *level;
    game.stopScore = stopScore;
    game.lastNumber = *lastNumber;
    return game;
}

}  // namespace darv
