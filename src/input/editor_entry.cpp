// The board editor's piece entry: after a square has been typed, a colour
// letter (W, B, or E for an empty square) and for W and B a piece letter.

#include "input/entry_texts.h"
#include "input/move_entry.h"
#include "rules/board.h"
#include "screen/texts.h"

namespace darv {
namespace {

// The keys are read in capitals: P N B R Q K, the letters of the pieces' kinds.
std::optional<PieceCode> PieceOfLetter(char letter) {
    const PieceCode kind = KindOfLetter(letter);
    if (kind == 0 || letter < 'A' || letter > 'Z') return std::nullopt;
    return kind;
}

}  // namespace

std::optional<MoveEntry::EntryEnd> MoveEntry::EditSquare(int file, int row) {
    Adapter& display = platform_.display;
    auto show = [&](int column, char letter) {
        display.PrintAt(entry::kSquaresRow, column, std::string(1, letter));
    };
    EditorColour colour = EditorColour::White;
    for (;;) {
        display.PrintAt(entry::kSquaresRow, editor::kEqualsColumn, editor::kEquals);
        const EntryKey key = ReadEntryKey(editor::kColourMarker);
        if (key.stop) return key.stop;
        if (key.key == 'E') {
            show(editor::kColourColumn, key.key);
            host_->PlaceEditedPiece(file, row, std::nullopt);
            display.PrintAt(entry::kSquaresRow, entry::kPanelColumn, texts::blankField);
            return std::nullopt;
        }
        if (key.key == 'W' || key.key == 'B') {
            show(editor::kColourColumn, key.key);
            colour = key.key == 'W' ? EditorColour::White : EditorColour::Black;
            break;
        }
        ShowInvalid();
    }
    for (;;) {
        const EntryKey key = ReadEntryKey(editor::kPieceMarker);
        if (key.stop) return key.stop;
        if (const std::optional<PieceCode> magnitude = PieceOfLetter(key.key)) {
            show(editor::kPieceColumn, key.key);
            host_->PlaceEditedPiece(file, row, EditedPiece{colour, *magnitude});
            display.PrintAt(entry::kSquaresRow, entry::kPanelColumn, texts::blankField);
            return std::nullopt;
        }
        ShowInvalid();
    }
}

}  // namespace darv
