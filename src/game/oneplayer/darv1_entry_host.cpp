/*
 * Picks the function-key table for the input mode and gives the board editor the person's colour.
 */
#include "game/oneplayer/darv1_entry_host.h"

#include "game/core/shared_commands.h"

namespace darv {

const FunctionKeyTable& Darv1EntryHost::FunctionKeys(InputMode mode) {
    return mode == InputMode::EditSquare ? commands_.EditorTable() : commands_.NormalTable();
}

void Darv1EntryHost::PlaceEditedPiece(int file, int row, std::optional<EditedPiece> piece) {
    const EditorColour personsColour =
        game_.humanColour == 1 ? EditorColour::White : EditorColour::Black;
    // The prefix is needed: without it the name would find this method, which hides the shared
    // function.
    darv::PlaceEditedPiece(game_, file, row, piece, personsColour);
}

}  // namespace darv
