#pragma once

#include <array>
#include <functional>

#include "input/key_reader.h"

namespace darv {

// What one function key does at the point where it is read. A command either
// returns (the interrupted key wait goes on) or ends move entry by throwing
// EndMoveEntry with the step the turn cycle takes next.
using FunctionKeyCommand = std::function<void()>;

// Commands of F1..F10; an empty entry starts nothing.
using FunctionKeyTable = std::array<FunctionKeyCommand, 10>;

// Thrown by a command that ends move entry; EnterMove catches it and returns
// with nextStep set (0 make no move now, 1 the computer moves next, 2 enter
// again).
struct EndMoveEntry {
    int nextStep;
};

// Thrown where typed entry goes back to the start of its square entry: by
// Escape, and by the commands that continue in the board editor's square
// entry (entering the editor, clearing the board). EnterMove catches it.
struct RestartSquareEntry {};

// TakeScanCode, then the table's command for scanCode - 58. Extended keys
// outside F1..F10 (cursor keys, Alt combinations, F11 and above) start
// nothing.
void DispatchFunctionKey(KeyReader& keys, const FunctionKeyTable& table);

}  // namespace darv
