#include "input/move_entry.h"

#include "input/entry_texts.h"
#include "input/flow.h"
#include "screen/texts.h"

namespace darv {

MoveEntry::MoveEntry(Platform& platform, GameScreen& screen, KeyReader& keys, const Board& board,
                     GameState& state, MoveEntryHost& host, CursorProfile cursor)
    : platform_(platform),
      screen_(screen),
      keys_(keys),
      board_(board),
      state_(state),
      host_(host),
      cursor_(cursor) {}

int MoveEntry::EnterMove() {
    // moveFound is the new-turn mark: a refused move leaves it at 0, so the
    // attempt that follows keeps the clock running.
    if (state_.moveFound != 0) host_.StartMoveClock();
    host_.ShowMoveClock();
    screen_.ClearMessagePanel();
    // Shows the page shown last: ShowLegendPage flips the page back.
    screen_.legendPage = -screen_.legendPage;
    screen_.ShowLegendPage();
    platform_.display.PrintAt(entry::kDeviceRow, entry::kPanelColumn, entry::kInputLabel);

    bool typed = joystickInput != 1;
    if (typed) ShowTypedEntryFrame();
    for (;;) {
        try {
            if (typed) {
                TypedSquareEntry();
            } else {
                JoystickEntry();
            }
            host_.ShowMoveClock();
            return nextStep;
        } catch (const RestartSquareEntry&) {
            // Escape, or a command that continues in the editor's square
            // entry; the editor works with typed squares only.
            typed = true;
        } catch (const EndMoveEntry& end) {
            nextStep = end.nextStep;
            return nextStep;
        }
    }
}

void MoveEntry::ShowTypedEntryFrame() {
    entryPrompt = entry::kMovePrompt;
    ShowEntryPrompt();
    platform_.display.PrintAt(entry::kDeviceRow, entry::kDeviceColumn, entry::kKeyboard);
}

void MoveEntry::TypedSquareEntry() {
    Adapter& display = platform_.display;
    for (;;) {
        display.PrintAt(entry::kSquaresRow, entry::kPanelColumn, texts::blankField);
        const int file = ReadFileKey(0);
        if (file == 0) continue;  // an invalid from-file starts the square again
        const int row = ReadRowKey(2);
        ShowEntryPrompt();
        entered_.originFile = file;
        entered_.originRow = row;
        if (inputMode == InputMode::EditSquare) {
            host_.EditSquare(file, row);
            continue;
        }
        if (!host_.MayMoveFrom(board_.At(row, file))) RefuseFromSquare();

        display.PrintAt(entry::kSquaresRow, entry::kPanelColumn + 3,
                        std::string(1, entry::kRightArrow));
        int targetFile = 0;
        while ((targetFile = ReadFileKey(4)) == 0) {
        }
        entered_.targetFile = targetFile;
        entered_.targetRow = ReadRowKey(6);
        return;
    }
}

// A file letter, shown on row 12 above the marker; 0 after ShowInvalid.
int MoveEntry::ReadFileKey(int marker) {
    const char key = ReadEntryKey(marker);
    if (marker == 0 && inputMode != InputMode::EditSquare) host_.MoveBegun();
    if (key < 'A' || key > 'H') {
        ShowInvalid();
        return 0;
    }
    platform_.display.PrintAt(entry::kSquaresRow, entry::kPanelColumn + marker,
                              std::string(1, key));
    ShowEntryPrompt();
    return key - 'A' + 1;
}

// A row digit, shown on row 12 above the marker; asks again until it is 1..8.
int MoveEntry::ReadRowKey(int marker) {
    for (;;) {
        const char key = ReadEntryKey(marker);
        if (key >= '1' && key <= '8') {
            platform_.display.PrintAt(entry::kSquaresRow, entry::kPanelColumn + marker,
                                      std::string(1, key));
            return key - '0';
        }
        ShowInvalid();
    }
}

bool MoveEntry::TakeControlKey() {
    switch (keys_.FirstCode()) {
        case keys::kEscape:
            host_.EscapePressed();
            return true;
        case keys::kCtrlR:
            throw GoTo{Flow::StartUp};
        case keys::kCtrlE:
            throw GoTo{Flow::EndProgram};
        default:
            return false;
    }
}

char MoveEntry::ReadEntryKey(int marker) {
    markerColumn = marker;
    Adapter& display = platform_.display;
    display.PrintAt(entry::kMarkerRow, entry::kPanelColumn, texts::blankField);
    display.PrintAt(entry::kMarkerRow, entry::kPanelColumn + markerColumn,
                    std::string(1, entry::kUpArrow));
    for (;;) {
        host_.TickMoveClock();
        if (keys_.Poll().empty()) {
            keys_.Idle();
            continue;
        }
        keys_.UpperCaseKey();
        if (TakeControlKey()) throw RestartSquareEntry{};
        if (keys_.IsExtended()) {
            DispatchFunctionKey(keys_, host_.FunctionKeys(inputMode));
            continue;
        }
        return keys_.lastKey()[0];
    }
}

}  // namespace darv
