/*
 * Answers which state follows a state and the event its work ended in, as a pure function: the
 * caller keeps the current state and feeds each event in. NextState switches on the state and
 * hands move entry and the two ways out of the program to helpers. An empty result marks a pair
 * outside the table, and Restart and EndProgram give it for every event.
 */
#include "twoplayer/darv2_states.h"

namespace darv {
namespace {

using S = Darv2State;
using E = Darv2Event;

std::optional<S> LeaveProgram(E event) {
    if (event == E::RestartChosen) return S::Restart;
    if (event == E::EndChosen) return S::EndProgram;
    return std::nullopt;
}

// All but a refusal pass through TurnStart, which looks for mate or stalemate again; a refusal
// stays in PlayerMove, so the turn is not begun anew.
std::optional<S> PlayerMoveNext(E event) {
    switch (event) {
        case E::MoveMade:
        case E::MoveTakenBack:
        case E::EnterAgain:
            return S::TurnStart;
        case E::MoveRefused:
            return S::PlayerMove;
        case E::GameOver:
            return S::EndGame;
        default:
            return LeaveProgram(event);
    }
}

}  // namespace

std::optional<Darv2State> NextState(Darv2State state, Darv2Event event) {
    switch (state) {
        case S::Title:
            if (event == E::NewGameChosen) return S::NewGame;
            if (event == E::ContinueChosen) return S::ContinueGame;
            return std::nullopt;
        case S::ContinueGame:
            if (event == E::NewGameChosen) return S::NewGame;
            if (event == E::GameLoaded) return S::TurnStart;
            return LeaveProgram(event);
        case S::NewGame:
            if (event == E::BoardDrawn) return S::TurnStart;
            return std::nullopt;
        case S::TurnStart:
            if (event == E::TurnBegun) return S::PlayerMove;
            if (event == E::GameOver) return S::EndGame;
            return std::nullopt;
        case S::PlayerMove:
            return PlayerMoveNext(event);
        case S::EndGame:
            return LeaveProgram(event);
        case S::Restart:
        case S::EndProgram:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace darv
