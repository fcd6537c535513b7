#pragma once

#include <optional>

namespace darv {

// The states of the two-player program's main loop. The side to move is a
// record of its own (TwoPlayers::sideToMove), as both sides take the same
// turn.
enum class Darv2State {
    Title,         // start-up and the opening screen
    NewGame,       // the board drawn for a new game, White to move
    ContinueGame,  // the saved-game dialogue after C at the title
    TurnStart,     // the clock of the side to move starts; a side without a move ends it
    PlayerMove,    // move entry, the verdict and the acceptance sequence
    EndGame,       // the end message and the restart and end keys
    Restart,       // last state: the hand-off values written back, start-up again
    EndProgram,    // last state: the screen cleared, the program ends
};

enum class Darv2Event {
    NewGameChosen,   // space at the title; Escape or a new game in the saved-game dialogue
    ContinueChosen,  // C at the title
    GameLoaded,      // a saved game is on the board
    BoardDrawn,      // the new game's board is on the screen
    TurnBegun,
    MoveMade,       // the move was accepted and made: the other side moves
    MoveRefused,    // the same side enters again, the clock running on
    MoveTakenBack,  // Escape took the last move back: its player moves again
    EnterAgain,     // INP, R>B, R>W, a save that goes back to the game
    GameOver,       // mate, stalemate or draw: endMessage is set
    RestartChosen,  // Ctrl+R
    EndChosen,      // Ctrl+E, Q after a save
};

// The state that follows a state's event; nothing for an event the state
// cannot produce.
std::optional<Darv2State> NextState(Darv2State state, Darv2Event event);

}  // namespace darv
