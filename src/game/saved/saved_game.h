#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/board.h"

namespace darv {

// What a game file holds: the 64 playing squares as Board holds them (the
// person's pieces positive, his back row as row 1) and the four numbers of
// the last line. Castling rights, en passant and the draw histories are not
// kept: a continued game starts them afresh.
struct SavedGame {
    Board board;                 // the frame stays 0
    std::int16_t humanColour{};  // +1 while the person (the positive side) plays White
    std::int16_t level{};        // 1..4
    float stopScore{};
    // The one-player program writes -1; the two-player program its side to move.
    std::int16_t lastNumber{};

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// What each program writes where the other program's numbers stand: the
// one-player program ends the last line with -1; the two-player program,
// which has no levels, writes level 4 and stopScore 2.5 before its side to
// move. Either program continues the other's games.
inline constexpr std::int16_t kOnePlayerLastNumber = -1;
inline constexpr std::int16_t kTwoPlayerLevel = 4;
inline constexpr float kTwoPlayerStopScore = 2.5f;

// The games are kept in "DARVOLT.GMA" to "DARVOLT.GMZ"; the directory search
// finds every name with one more character after "DARVOLT.GM".
inline constexpr std::string_view kGameFilePattern = "DARVOLT.GM?";
std::string GameFileName(char letter);

// The most a game file is read of: the programs write some 450 bytes, and a
// file that is larger by far is damaged (a pipe, a device, a padded file).
inline constexpr std::size_t kGameFileMaxBytes = 4096;

// The file's bytes: 65 lines ending in CR LF, numbers as numeric output writes
// them; lines 1..64 the squares by files (file 1 rows 1..8 first), line 65
// humanColour, level, stopScore and lastNumber. stopScore must be finite.
std::string SavedGameText(const SavedGame& game);

// Reads the 68 numbers of a game file (blanks, commas and line ends separate
// them; anything after them is not read). nullopt for a damaged file: fewer
// numbers, an item that is not a number, a square or number that is not
// whole, a square code outside the piece table, humanColour other than +1 or
// -1, a level outside 1..4 or a stopScore that single precision cannot hold.
// Any board of valid codes is accepted, kings or not.
std::optional<SavedGame> ParseSavedGame(std::string_view text);

}  // namespace darv
