#pragma once

#include <string>
#include <vector>

namespace darv::testing {

// What the printer log's bytes say: the move lines as "p E2-E4" (the piece
// letter, lower case for White), and the diagram after the last move, row 8
// first, each row as 8 letters ('-' for an empty square).
std::vector<std::string> LoggedMoves(const std::string& printerBytes);
std::vector<std::string> LastDiagram(const std::string& printerBytes);

}  // namespace darv::testing
