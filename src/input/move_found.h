#pragma once

#include <cstdint>

namespace darv {

// moveFound: whether validation found the entered move, doubling as the new-turn mark that
// move entry reads. Any value but None restarts the move clock when entry begins; a refused
// move leaves None, so that the next attempt keeps the clock running.
enum class MoveFound : std::int16_t {
    None = 0,      // a validation has begun, or a move has been refused
    Found = 1,     // the entered move is a generated move of its piece (the start value)
    NewTurn = 99,  // the other side has moved: the next entry begins a turn
};

}  // namespace darv
