#pragma once

#include <string_view>

namespace darv {

// The final words of a two-player game, nine characters each; a stalemate
// ends it with the one-player program's "STALEMATE".
namespace two_player_end {
inline constexpr std::string_view kMate = "  MATE   ";
inline constexpr std::string_view kDraw = "  DRAW   ";
}  // namespace two_player_end

}  // namespace darv
