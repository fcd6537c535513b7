#pragma once

#include <string>

#include "game/core/game.h"

namespace darv {

// How the one-player program names its games and players in the game record.
inline constexpr std::string_view kPersonName = "Player";

inline std::string ComputerName(int level) {
    return "Computer level " + std::to_string(level);
}

// A new game record from the board as it stands: the event names the level, the person's
// colour is the Player's.
inline void BeginDarv1Record(Game& game, int level, Colour toMove) {
    const bool personWhite = PositiveSide(game) == Colour::White;
    game.recorder.Begin(game.board, game.humanColour, toMove,
                        {.event = "DARV1 level " + std::to_string(level),
                         .white = personWhite ? std::string(kPersonName) : ComputerName(level),
                         .black = personWhite ? ComputerName(level) : std::string(kPersonName)});
}

}  // namespace darv
