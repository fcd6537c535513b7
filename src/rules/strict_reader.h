#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace darv {

// Whether a strict chess program opens a game that starts from this FEN text. Such a reader
// takes only a position that could stand in a game of chess: one king of each side, no pawn on
// the first or last rank, at most 16 pieces and 8 pawns a side, the side not to move not in
// check, at most two pieces giving check and never two along one line through the king, castling
// rights only where king and rook stand at home, an en passant square only behind a pawn that
// has just stepped two squares, and both move counters. Nothing when it accepts the position;
// otherwise what it refuses, in a few words.
std::optional<std::string> StrictReaderRefusal(std::string_view fen);

}  // namespace darv
