/*
 * Binds the one-player program's function keys to commands that work on the shared Darv1Game. A
 * command either returns to its caller or throws EndMoveEntry, whose number tells what follows the
 * abandoned move entry. Screen, board and state are updated before the throw, since nothing after
 * it runs.
 */
#include "game/settings_commands.h"

#include "game/darv1_game.h"
#include "game/level_prompt.h"
#include "game/shared_commands.h"
#include "platform/keyboard.h"
#include "rules/position.h"

namespace darv {

namespace {
// Index of a function key in a table: F1 is 0.
constexpr int F(int number) {
    return number - 1;
}
}  // namespace

// The commands capture this, so a copied object's tables would still call the original, which must
// outlive them.
SettingsCommands::SettingsCommands(Darv1Game& game) : game_(game) {
    normal_[F(1)] = [this] { SwitchSound(game_.screen); };
    normal_[F(2)] = [this] { ShowOtherLegendPage(game_.screen); };
    normal_[F(3)] = [this] { SwitchSelfPlay(); };
    normal_[F(4)] = [this] { EnterBoardEditor(); };
    normal_[F(5)] = [this] { SwitchPrinter(game_.screen, game_.printer); };
    normal_[F(6)] = [this] { ExchangeSides(); };
    normal_[F(7)] = [this] { ChangeLevel(); };
    normal_[F(8)] = [this] { game_.screen.ToggleCoordinates(); };
    normal_[F(9)] = [this] { SaveGame(); };
    normal_[F(10)] = [this] { SwitchInputDevice(game_.entry); };

    // These are copies, so the normal slots must be filled first. The slots left empty start
    // nothing during the search.
    selfPlay_[F(1)] = normal_[F(1)];
    selfPlay_[F(3)] = normal_[F(3)];
    selfPlay_[F(5)] = normal_[F(5)];
}

void SettingsCommands::SwitchSelfPlay() {
    GameScreen& screen = game_.screen;
    screen.ClearLegendLine();
    // Switching off only clears the flag and returns, without a throw, so the running search is
    // not cut short here.
    if (game_.state.selfPlay) {
        game_.state.selfPlay = false;
        screen.ShowSwitchState(Switch::SelfPlay, false);
        return;
    }
    screen.ClearMessagePanel();
    game_.state.selfPlay = true;
    // With coordinatesShown 1, ToggleCoordinates takes any labels away and
    // shows the current legend page again.
    screen.coordinatesShown = 1;
    screen.ShowSwitchState(Switch::SelfPlay, true);
    screen.ToggleCoordinates();
    throw EndMoveEntry{0};
}

void SettingsCommands::ExchangeSides() {
    GameScreen& screen = game_.screen;
    GameState& state = game_.state;
    screen.ClearLegendLine();
    screen.ClearMessagePanel();
    // Negation widens to int, hence the cast. The new colour and the turned board must both be in
    // place before the redraw, which uses them.
    state.humanColour = static_cast<std::int16_t>(-state.humanColour);
    RotateBoard(game_.board, game_.shown);
    screen.RedrawAllSquares(game_.board, game_.shown, state.humanColour);
    screen.DrawClockPanel(state.humanColour);
    // A pending opening reply and the take-back belong to the position before the exchange, so
    // both are dropped.
    state.openingReplyPending = 0;
    game_.takeBackAvailable = false;
    throw EndMoveEntry{1};
}

void SettingsCommands::ChangeLevel() {
    GameScreen& screen = game_.screen;
    KeyReader& keyReader = game_.keys;
    screen.ClearLegendLine();
    screen.ShowLevelQuestion(game_.state.level);
    do {
        keyReader.WaitKey();
    } while (keyReader.FirstCode() != keys::kEnter);
    screen.ShowLevelChoice();
    SetLevel(keyReader, game_.state, game_.random);
    screen.ClearLevelDialogue();
    if (screen.coordinatesShown == 1) {
        screen.coordinatesShown = 0;
        screen.ToggleCoordinates();
    } else {
        // ShowLegendPage moves to the other page, as the KEY command uses it, so the sign is
        // turned first to bring back the page shown before.
        screen.legendPage = -screen.legendPage;
        screen.ShowLegendPage();
    }
}

}  // namespace darv
