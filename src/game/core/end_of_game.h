#pragma once

#include <string_view>

#include "game/core/game.h"
#include "input/key_reader.h"
#include "screen/game_screen.h"

namespace darv {

// The final words of a one-player game, nine characters each.
namespace end_messages {
inline constexpr std::string_view kMate = "   MATE  ";
inline constexpr std::string_view kStalemate = "STALEMATE";
inline constexpr std::string_view kDraw = "   DRAW  ";
}  // namespace end_messages

enum class EndSound { MateTune, RisingSweeps };

// The two keys that leave the end of a game.
enum class EndChoice { Restart, End };

// The end of a game: the tune or the sweeps (with sound on), the thinking
// figure erased where the program has one, endMessage flashed seven times
// over the board and left standing, then the restart and end keys: Ctrl+R
// and Ctrl+E; every other key is ignored.
EndChoice ShowEndOfGame(GameScreen& screen, KeyReader& keyReader, std::string_view endMessage,
                        EndSound sound, bool eraseThinkingFigure);

// The same for the game's endMessage: the mate tune when it is the program's
// mate text, the sweeps for every other end.
EndChoice ShowEndOfGame(Game& game, std::string_view mateMessage, bool eraseThinkingFigure);

}  // namespace darv
