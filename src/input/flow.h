#pragma once

namespace darv {

// The states of a game program's main loop. The position of the program in
// this cycle is the side to move; there is no other record of whose turn it is.
enum class Flow {
    StartUp,
    NewGame,
    ComputerTurn,
    AfterComputerMoveMade,
    AfterComputerMove,
    HumanTurn,
    ScanGameFiles,
    EndGame,
    EndProgram,
};

// Thrown where control goes to another state and does not come back: a
// refusal that restarts move entry, Ctrl+R, Ctrl+E, the take-back, a
// dialogue's exits. Only the main loop catches it.
struct GoTo {
    Flow state;
};

}  // namespace darv
