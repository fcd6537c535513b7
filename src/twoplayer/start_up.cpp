/*
 * Does the work of the states at both ends of a two-player game: the title, a new or a loaded
 * game, and the end message. Each function returns the event that the state table turns into the
 * next state. The game and the two players' record are shared through Darv2Game. NewGame and
 * ContinueGame both settle the side to move before they begin the game record, which is given that
 * side.
 */
#include "game/core/end_of_game.h"
#include "game/core/shared_commands.h"
#include "game/core/title_screen.h"
#include "game/saved/disk_dialogues.h"
#include "twoplayer/darv2_turns.h"
#include "twoplayer/end_texts.h"

namespace darv {

namespace {

void BeginDarv2Record(Darv2Game& program) {
    Game& game = program.game;
    game.recorder.Begin(game.board, game.humanColour, program.players.sideToMove,
                        {.event = "DARV2", .white = "White", .black = "Black"});
}

// The kind of end is told from the message text alone, so whatever ends a game must set one of the
// shared constants. Any other text counts as a draw.
GameEnd EndOf(std::string_view endMessage) {
    if (endMessage == two_player_end::kMate) return GameEnd::Mate;
    if (endMessage == end_messages::kStalemate) return GameEnd::Stalemate;
    return GameEnd::Draw;
}

// The program's own joystick probe: joystick A answers with a reading above
// 0; joystick B counts only when A has answered.
void ProbeJoysticks(Darv2Game& program) {
    Joystick& joystick = program.game.platform.joystick;
    const bool stickA = joystick.Read(Stick::A).horizontal > 0;
    program.game.entry.SetJoystickInput(stickA);
    // The && keeps joystick B from being read at all when A gave no reading above 0.
    program.players.joystickBPresent = stickA && joystick.Read(Stick::B).horizontal > 0;
}

}  // namespace

Darv2Event StartUp(Darv2Game& program) {
    Game& game = program.game;
    game.screen.ResetDisplay();
    ProbeJoysticks(program);
    game.screen.SetHorizontalSync();
    ShowTitleScreen(game.platform.display);
    return AwaitTitleChoice(game.keys) == TitleChoice::NewGame ? Darv2Event::NewGameChosen
                                                               : Darv2Event::ContinueChosen;
}

Darv2Event NewGame(Darv2Game& program) {
    Game& game = program.game;
    game.screen.DrawBoardScreen(game.board, game.shown, game.humanColour);
    program.players.sideToMove = Colour::White;
    BeginDarv2Record(program);
    return Darv2Event::BoardDrawn;
}

Darv2Event ContinueGame(Darv2Game& program) {
    const std::optional<SavedGame> saved = ContinueSavedGame(program.game);
    // Without a saved game the dialogue leads to a new game, and neither the side to move nor the
    // record is touched here.
    if (!saved) return Darv2Event::NewGameChosen;
    // The level and stopScore of the file are read and never used.
    program.players.sideToMove = SideToMoveOf(saved->lastNumber);
    BeginDarv2Record(program);
    return Darv2Event::GameLoaded;
}

Darv2Event EndGame(Darv2Game& program) {
    // The finished game is closed with its result before the end screen waits for a key, so both
    // choices, restart and end, find it closed.
    program.game.inProgress.Finish(program.game, EndOf(program.game.EndMessage()));
    // There is no thinking figure to erase.
    const EndChoice choice =
        ShowEndOfGame(program.game, two_player_end::kMate, /*eraseThinkingFigure=*/false);
    return choice == EndChoice::Restart ? Darv2Event::RestartChosen : Darv2Event::EndChosen;
}

}  // namespace darv
