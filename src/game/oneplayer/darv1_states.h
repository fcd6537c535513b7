#pragma once

#include <optional>

namespace darv {

// The states of the one-player program's main loop. The position of the
// program in this cycle is the side to move; there is no other record of
// whose turn it is.
enum class Darv1State {
    Title,                  // start-up and the title screen
    NewGame,                // the level and colour questions
    ContinueGame,           // the saved-game dialogue after C at the title
    ComputerTurn,           // the check test on the computer's king and its search
    AfterComputerMoveMade,  // the computer's move shown, tested and recorded
    AfterComputerMove,      // who moves next: the person, or the engine in self-play
    HumanTurn,              // move entry, the verdict and the acceptance sequence
    EndGame,                // the end message and the restart and end keys
    Restart,                // last state: the program starts afresh
    EndProgram,             // last state: the screen cleared, the program ends
};

// What the work of a state came to.
enum class Darv1Event {
    NewGameChosen,     // space at the title; Escape or a new game in the saved-game dialogue
    ContinueChosen,    // C at the title
    GameLoaded,        // a saved game is on the board
    PersonTakesWhite,  // Y
    PersonTakesBlack,  // N
    ComputerMoved,     // the search chose a move and made it
    MoveTakenBack,     // Escape during the search took the person's move back
    MoveShown,         // the computer's move is shown, tested and recorded
    PersonToMove,
    EngineToMove,      // self-play: the engine moves the next side
    PersonMoved,       // the person's move was accepted and made
    OpeningReplyMade,  // ... and answered at once by the fixed reply
    MoveRefused,       // the rules, or the from-square, refused the move
    OtherSideMoves,    // XCH, R>C
    EnterAgain,        // INP, R>P, a save that goes back to the game
    SelfPlayStarted,   // SLF during move entry
    GameOver,          // mate, stalemate or draw: endMessage is set
    RestartChosen,     // Ctrl+R
    EndChosen,         // Ctrl+E, Q after a save
};

// The state that follows a state's event; nothing for an event the state
// cannot produce.
std::optional<Darv1State> NextState(Darv1State state, Darv1Event event);

}  // namespace darv
