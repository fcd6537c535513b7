/*
 * Closes the finished game's record with its result, then turns the person's choice on the end
 * screen into the event that restarts or ends the program.
 */
#include "game/core/end_of_game.h"
#include "game/oneplayer/darv1_turns.h"

namespace darv {

namespace {

// Any text other than the mate and stalemate messages counts as a draw.
GameEnd EndOf(std::string_view endMessage) {
    if (endMessage == end_messages::kMate) return GameEnd::Mate;
    if (endMessage == end_messages::kStalemate) return GameEnd::Stalemate;
    return GameEnd::Draw;
}

}  // namespace

Darv1Event EndGame(Darv1Game& program) {
    program.game.inProgress.Finish(program.game, EndOf(program.game.EndMessage()));
    const EndChoice choice =
        ShowEndOfGame(program.game, end_messages::kMate, /*eraseThinkingFigure=*/true);
    return choice == EndChoice::Restart ? Darv1Event::RestartChosen : Darv1Event::EndChosen;
}

void EndProgram(Darv1Game& program) {
    program.game.platform.display.ClearScreen();
}

}  // namespace darv
