#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace darv::testing {

// One game of a PGN file as a reader takes it: its tags, its moves in SAN, the time comments
// and the result that closes the move text.
struct PgnGame {
    std::map<std::string, std::string> tags;
    std::vector<std::string> moves;
    std::vector<std::string> comments;
    std::string result;
};

// Every game of the file; a line that fits nowhere ends the reading with a message in error.
std::vector<PgnGame> ReadPgnFile(std::string_view text, std::string& error);

// Replays the game on the rules' chess position, from its FEN or the starting position: every
// move must be the one legal move its SAN names, with "+" and "#" where the other side is in check
// or mated, and the result must fit the final position (a win only after mate, a draw or "*"
// only where the side to move still has a move, unless stalemated). Empty when it all holds,
// else what went wrong. The start must be a position that a strict chess program accepts.
// finalPlacement, when given, receives the first field of the final position's FEN.
std::string CheckPgnGame(const PgnGame& game, std::string* finalPlacement = nullptr);

}  // namespace darv::testing
