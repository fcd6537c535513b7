/*
 * Runs one attempt at entering a move and reports how it ended. EnterMove stores the host, then
 * repeats the typed or joystick entry until one returns EndEntry. The typed path reads file and
 * row keys through ReadEntryKey, which ticks the move clock and handles control and function keys
 * while it waits. An early end travels upward in the stop field, so callers test stop before using
 * the value. host_ must be set before a key is read.
 */
#include "input/move_entry.h"

#include "input/entry_texts.h"
#include "screen/texts.h"

namespace darv {

MoveEntry::MoveEntry(Platform& platform, GameScreen& screen, KeyReader& keys, const Board& board,
                     const MoveFound& moveFound, CursorProfile cursor)
    : platform_(platform),
      screen_(screen),
      keys_(keys),
      board_(board),
      moveFound_(moveFound),
      cursor_(cursor),
      entryPrompt_(entry::kMovePrompt) {}

EntryOutcome MoveEntry::EnterMove(MoveEntryHost& host) {
    host_ = &host;
    // moveFound is the new-turn mark: a refused move leaves it at None, so the
    // attempt that follows keeps the clock running.
    if (moveFound_ != MoveFound::None) host.StartMoveClock();
    host.ShowMoveClock();
    screen_.ClearMessagePanel();
    screen_.ShowCurrentLegendPage();
    platform_.display.PrintAt(entry::kDeviceRow, entry::kPanelColumn, entry::kInputLabel);

    bool typed = !joystickInput_;
    if (typed) ShowTypedEntryFrame();
    for (;;) {
        const EntryEnd end = typed ? TypedSquareEntry() : JoystickEntry();
        if (end.kind == CommandResult::Kind::EndEntry) {
            if (end.outcome == EntryOutcome::MoveEntered) host.ShowMoveClock();
            return end.outcome;
        }
        // Escape, or a command that continues in the editor's square entry;
        // the editor works with typed squares only.
        typed = true;
    }
}

void MoveEntry::EnterBoardEditor() {
    entryPrompt_ = entry::kChangePrompt;
    ShowEntryPrompt();
    // ReadEntryKey passes this mode to FunctionKeys at each function key, so the editor's table
    // applies from the next one, and the next completed from-square goes to EditSquare.
    inputMode_ = InputMode::EditSquare;
}

void MoveEntry::ShowTypedEntryFrame() {
    entryPrompt_ = InBoardEditor() ? entry::kChangePrompt : entry::kMovePrompt;
    ShowEntryPrompt();
    platform_.display.PrintAt(entry::kDeviceRow, entry::kDeviceColumn, entry::kKeyboard);
}

// Places in the squares row are offsets from the panel column: 0 and 2 for the from-square, 3 for
// the arrow, 4 and 6 for the to-square. E2 to E4 is stored as file 5, row 2, file 5, row 4.
MoveEntry::EntryEnd MoveEntry::TypedSquareEntry() {
    Adapter& display = platform_.display;
    for (;;) {
        display.PrintAt(entry::kSquaresRow, entry::kPanelColumn, texts::blankField);
        const Coordinate file = ReadFileKey(0);
        if (file.stop) return *file.stop;
        if (file.value == 0) continue;  // an invalid from-file starts the square again
        const Coordinate row = ReadRowKey(2);
        if (row.stop) return *row.stop;
        // Replaces an INVALID message left by a wrong row digit, since ReadRowKey does not restore
        // the prompt itself.
        ShowEntryPrompt();
        entered_.originFile = file.value;
        entered_.originRow = row.value;
        if (InBoardEditor()) {
            if (const std::optional<EntryEnd> end = EditSquare(file.value, row.value)) return *end;
            continue;
        }
        // Checked before the to-square is asked for. A refusal leaves the new from-square in
        // entered_ with the target fields unchanged. At takes the row first, then the file.
        if (!host_->MayMoveFrom(board_.At(row.value, file.value))) {
            return CommandResult::EndEntry(EntryOutcome::FromSquareRefused);
        }

        display.PrintAt(entry::kSquaresRow, entry::kPanelColumn + 3,
                        std::string(1, entry::kRightArrow));
        Coordinate targetFile;
        // A wrong letter here asks again for the to-file only, so the from-square already typed is
        // kept.
        do {
            targetFile = ReadFileKey(4);
            if (targetFile.stop) return *targetFile.stop;
        } while (targetFile.value == 0);
        const Coordinate targetRow = ReadRowKey(6);
        if (targetRow.stop) return *targetRow.stop;
        entered_.targetFile = targetFile.value;
        entered_.targetRow = targetRow.value;
        return CommandResult::EndEntry(EntryOutcome::MoveEntered);
    }
}

MoveEntry::Coordinate MoveEntry::ReadFileKey(int marker) {
    const EntryKey key = ReadEntryKey(marker);
    if (key.stop) return {.stop = key.stop};
    // Runs before the letter is checked, so an invalid first key counts too, and the host may be
    // told more than once in one attempt.
    if (marker == 0 && !InBoardEditor()) host_->MoveBegun();
    if (key.key < 'A' || key.key > 'H') {
        ShowInvalid();
        return {};
    }
    platform_.display.PrintAt(entry::kSquaresRow, entry::kPanelColumn + marker,
                              std::string(1, key.key));
    ShowEntryPrompt();
    // 'E' - 'A' + 1 gives 5. Valid files start at 1, which leaves 0 free to mean an invalid
    // letter.
    return {.value = key.key - 'A' + 1, .stop = std::nullopt};
}

MoveEntry::Coordinate MoveEntry::ReadRowKey(int marker) {
    for (;;) {
        const EntryKey key = ReadEntryKey(marker);
        if (key.stop) return {.stop = key.stop};
        if (key.key >= '1' && key.key <= '8') {
            platform_.display.PrintAt(entry::kSquaresRow, entry::kPanelColumn + marker,
                                      std::string(1, key.key));
            return {.value = key.key - '0', .stop = std::nullopt};
        }
        ShowInvalid();
    }
}

std::optional<MoveEntry::EntryEnd> MoveEntry::TakeControlKey() {
    switch (keys_.FirstCode()) {
        case keys::kEscape:
            if (host_->TakeBackOnEscape()) return CommandResult::EndEntry(EntryOutcome::TakenBack);
            return CommandResult::RestartSquareEntry();
        case keys::kCtrlR:
            return CommandResult::EndEntry(EntryOutcome::Restart);
        case keys::kCtrlE:
            return CommandResult::EndEntry(EntryOutcome::End);
        default:
            return std::nullopt;
    }
}

MoveEntry::EntryKey MoveEntry::ReadEntryKey(int marker) {
    markerColumn_ = marker;
    Adapter& display = platform_.display;
    display.PrintAt(entry::kMarkerRow, entry::kPanelColumn, texts::blankField);
    display.PrintAt(entry::kMarkerRow, entry::kPanelColumn + markerColumn_,
                    std::string(1, entry::kUpArrow));
    for (;;) {
        // The clock ticks before each poll, and the idle that follows is told how long the clock's
        // display will stay unchanged.
        host_->TickMoveClock();
        if (keys_.Poll().empty()) {
            keys_.IdleFor(host_->MoveClockQuietSeconds());
            continue;
        }
        keys_.UpperCaseKey();
        if (const std::optional<EntryEnd> end = TakeControlKey()) return {.stop = end};
        if (keys_.IsExtended()) {
            const CommandResult result =
                DispatchFunctionKey(keys_, host_->FunctionKeys(inputMode_));
            // Resume keeps waiting at the same marker; any other result ends the wait and travels
            // up through stop.
            if (result.kind != CommandResult::Kind::Resume) return {.stop = result};
            continue;
        }
        return {.key = keys_.lastKey()[0], .stop = std::nullopt};
    }
}

void MoveEntry::ShowEntryPrompt() {
    platform_.display.PrintAt(entry::kPromptRow, entry::kPanelColumn, entry::kEnter);
    platform_.display.PrintAt(entry::kPromptWordRow, entry::kPanelColumn, entryPrompt_);
}

void MoveEntry::ShowInvalid() {
    platform_.display.PrintAt(entry::kPromptRow, entry::kPanelColumn, entry::kInvalid);
    platform_.display.PrintAt(entry::kPromptWordRow, entry::kPanelColumn, entry::kReEnter);
    screen_.PlayRefusalTone();
}

}  // namespace darv
