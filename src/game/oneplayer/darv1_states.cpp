/*
 * Works as a pure transition table for the one-player main loop: NextState takes the current state
 * and the event its work returned, and gives the state that follows. It keeps no data, so the same
 * pair gives the same answer every time. The human turn has its own helper because it produces the
 * widest range of events, and that helper falls back on AnywhereNext. An empty result means the
 * pair has no transition.
 */
#include "game/oneplayer/darv1_states.h"

namespace darv {
namespace {

using S = Darv1State;
using E = Darv1Event;

// Events with the same meaning wherever they come from.
std::optional<S> AnywhereNext(E event) {
    switch (event) {
        case E::GameOver:
            return S::EndGame;
        case E::RestartChosen:
            return S::Restart;
        case E::EndChosen:
            return S::EndProgram;
        default:
            return std::nullopt;
    }
}

std::optional<S> HumanTurnNext(E event) {
    switch (event) {
        case E::PersonMoved:
        case E::OtherSideMoves:
            return S::ComputerTurn;
        case E::OpeningReplyMade:
            // The fixed reply already stands on the board, so ComputerTurn and its search are
            // skipped and the move goes straight to being shown.
            return S::AfterComputerMoveMade;
        case E::MoveRefused:
        case E::EnterAgain:
            return S::HumanTurn;
        case E::SelfPlayStarted:
            // Goes through the state that picks the mover; EngineToMove from there starts the
            // search.
            return S::AfterComputerMove;
        default:
            return AnywhereNext(event);
    }
}

}  // namespace

std::optional<Darv1State> NextState(Darv1State state, Darv1Event event) {
    switch (state) {
        case S::Title:
            if (event == E::NewGameChosen) return S::NewGame;
            if (event == E::ContinueChosen) return S::ContinueGame;
            return std::nullopt;
        case S::ContinueGame:
            if (event == E::NewGameChosen) return S::NewGame;
            if (event == E::GameLoaded) return S::HumanTurn;
            // The test lets just these two events through: AnywhereNext would also turn GameOver
            // into EndGame, which this dialogue has no use for.
            if (event == E::RestartChosen || event == E::EndChosen) return AnywhereNext(event);
            return std::nullopt;
        case S::NewGame:
            if (event == E::PersonTakesWhite) return S::AfterComputerMove;
            if (event == E::PersonTakesBlack) return S::ComputerTurn;
            return std::nullopt;
        case S::ComputerTurn:
            if (event == E::ComputerMoved) return S::AfterComputerMoveMade;
            if (event == E::MoveTakenBack) return S::HumanTurn;
            if (event == E::GameOver) return S::EndGame;
            return std::nullopt;
        case S::AfterComputerMoveMade:
            if (event == E::MoveShown) return S::AfterComputerMove;
            if (event == E::GameOver) return S::EndGame;
            return std::nullopt;
        case S::AfterComputerMove:
            if (event == E::PersonToMove) return S::HumanTurn;
            if (event == E::EngineToMove) return S::ComputerTurn;
            return std::nullopt;
        case S::HumanTurn:
            return HumanTurnNext(event);
        case S::EndGame:
            if (event == E::RestartChosen) return S::Restart;
            if (event == E::EndChosen) return S::EndProgram;
            return std::nullopt;
        case S::Restart:
        case S::EndProgram:
            // Last states: no event leads out of them.
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace darv
