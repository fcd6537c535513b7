#pragma once

namespace darv {

// How one move entry ended. The turn cycle of each program decides what
// follows each outcome; move entry knows nothing of the programs' states.
enum class EntryOutcome {
    MoveEntered,        // the squares are in Entered(): validate and make the move
    FromSquareRefused,  // the from-square holds no piece that may move: refuse it
    OtherSideMoves,     // a command hands the move to the other side (XCH, R>C)
    EnterAgain,         // a command asks for a fresh move entry (INP, R>P, a save)
    SelfPlayStarted,    // SLF: the engine takes over; no move was entered
    TakenBack,          // Escape took the last move back
    Restart,            // Ctrl+R
    End,                // Ctrl+E, or Q after a save
};

}  // namespace darv
