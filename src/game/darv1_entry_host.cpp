/*
 * Passes the requests of move entry on to the game's clock and commands, keeping no state but the
 * reference to the game, which must outlive it.
 */
#include "game/darv1_entry_host.h"

#include "game/darv1_game.h"

namespace darv {

void Darv1EntryHost::StartMoveClock() {
    game_.clock.StartMoveClock();
}

void Darv1EntryHost::ShowMoveClock() {
    game_.clock.ShowMoveClock();
}

void Darv1EntryHost::TickMoveClock() {
    game_.clock.TickMoveClock();
}

const FunctionKeyTable& Darv1EntryHost::FunctionKeys(InputMode mode) {
    // Only EditSquare selects the editor's keys; every other mode gets the normal table.
    return mode == InputMode::EditSquare ? game_.commands.EditorTable()
                                         : game_.commands.NormalTable();
}

void Darv1EntryHost::EditSquare(int file, int row) {
    game_.commands.EditSquare(file, row);
}

}  // namespace darv
