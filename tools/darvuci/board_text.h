#pragma once

#include <string>

#include "tools/darvuci/uci_position.h"

namespace darv {

// Eight lines from rank 8 down to rank 1, a FEN letter or '.' per square, then "Fen: " and the
// position's FEN; every line ends with a newline.
std::string BoardText(const UciPosition& position);

}  // namespace darv
