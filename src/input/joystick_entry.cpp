#include <algorithm>
#include <cmath>

#include "input/entry_texts.h"
#include "input/move_entry.h"
#include "screen/layout.h"

namespace darv {
namespace {

// The cursor position for one axis reading: readings below 3 are mirrored.
// The scale factors are single precision, as the program's scale factors
// are, so every product that lands on a half (10 x 2.55 = 25.5, 50 x 2.55 =
// 127.5) is one and rounds up alike.
int CursorPosition(int reading, float scale, int limit) {
    const long position = std::lround(static_cast<float>(std::abs(reading - 3)) * scale);
    return static_cast<int>(std::min<long>(position, limit));
}

constexpr float kHorizontalScale = 2.55f;
constexpr float kVerticalScale = 2.2f;
constexpr int kCursorColours = 4;

// The cursor mark: a 2 x 2 block and a pixel beside it, with one more pixel
// below that in the two-player program.
constexpr Point kMarkOffsets[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {3, 0}, {3, 1}};

}  // namespace

MoveEntry::EntryEnd MoveEntry::JoystickEntry() {
    Joystick& joystick = platform_.joystick;
    for (;;) {
        ShowJoystickFrame();
        JoystickKey key = JoystickKey::Nothing;
        while (key != JoystickKey::Restart) {
            if (CountedButtonPressed()) {
                joystick.SetButtonLatching(false);
                screen_.Pause();
                RestoreUnderCursor();
                const int file = cursorX_ / layout::kSquareWidthPx + 1;
                const int row = 8 - cursorY_ / layout::kSquareHeightPx;
                if (inputMode_ == InputMode::PickTo) {
                    entered_.targetFile = file;
                    entered_.targetRow = row;
                    inputMode_ = InputMode::PickFrom;
                    return CommandResult::EndEntry(EntryOutcome::MoveEntered);
                }
                entered_.originFile = file;
                entered_.originRow = row;
                host_->MoveBegun();
                if (!host_->MayMoveFrom(board_.At(row, file))) {
                    return CommandResult::EndEntry(EntryOutcome::FromSquareRefused);
                }
                platform_.display.PrintAt(entry::kPromptWordRow, entry::kPanelColumn,
                                          entry::kToWord);
                // Time to let go of the button: a press now is not remembered.
                platform_.clock.Pause(cursor_.pauseAfterFromSquareLoops);
                inputMode_ = InputMode::PickTo;
                joystick.SetButtonLatching(true);
                continue;
            }
            if (const std::optional<EntryEnd> end = PollKeysDuringJoystickEntry(key)) return *end;
            if (key != JoystickKey::Restart) DrawCursorFrames();
        }
    }
}

void MoveEntry::ShowJoystickFrame() {
    // Only presses from now on count: a command that ended the last joystick
    // entry (XCH, INP, SLF) left latching on, and a press made since then,
    // or before Escape, must not pick a square at once.
    platform_.joystick.SetButtonLatching(false);
    platform_.joystick.SetButtonLatching(true);
    inputMode_ = InputMode::PickFrom;
    Adapter& display = platform_.display;
    display.PrintAt(entry::kPromptRow, entry::kPanelColumn, entry::kLocate);
    display.PrintAt(entry::kPromptWordRow, entry::kPanelColumn, entry::kFromWord);
    display.PrintAt(entry::kSquaresRow, entry::kPanelColumn, entry::kSquare);
    display.PrintAt(entry::kDeviceRow, entry::kDeviceColumn, entry::kJoystick);
}

// Both buttons are asked in every pass, so a press of the other stick's
// button is dropped rather than kept for later.
bool MoveEntry::CountedButtonPressed() {
    bool counted = false;
    for (Stick stick : {Stick::A, Stick::B}) {
        if (platform_.joystick.ButtonPressed(stick) && host_->ButtonCounts(stick)) counted = true;
    }
    return counted;
}

std::optional<MoveEntry::EntryEnd> MoveEntry::PollKeysDuringJoystickEntry(JoystickKey& key) {
    key = JoystickKey::Nothing;
    if (keys_.Poll().empty()) {
        host_->TickMoveClock();
        // The program waits for the user here too, between cursor frames.
        keys_.Idle();
        return std::nullopt;
    }
    if (const std::optional<EntryEnd> end = TakeControlKey()) {
        if (end->kind == CommandResult::Kind::EndEntry) return end;
        key = JoystickKey::Restart;  // Escape restarts the joystick entry
        return std::nullopt;
    }
    if (keys_.IsExtended()) {
        const CommandResult result = DispatchFunctionKey(keys_, host_->FunctionKeys(inputMode_));
        if (result.kind != CommandResult::Kind::Resume) return result;
    } else {
        host_->TickMoveClock();
    }
    return std::nullopt;
}

void MoveEntry::DrawCursorFrames() {
    for (int colour = 0; colour < kCursorColours; ++colour) {
        const StickReading reading = platform_.joystick.Read(host_->CursorStick());
        cursorX_ = CursorPosition(reading.horizontal, kHorizontalScale, cursor_.maxX);
        cursorY_ = CursorPosition(reading.vertical, kVerticalScale, cursor_.maxY);
        MarkCursor(colour);
        screen_.Pause();
        RestoreUnderCursor();
    }
}

void MoveEntry::MarkCursor(int colour) {
    Adapter& display = platform_.display;
    const int pixels = cursor_.markHasSixPixels ? 6 : 5;
    for (int i = 0; i < pixels; ++i) {
        const Point at{cursorX_ + kMarkOffsets[i].x, cursorY_ + kMarkOffsets[i].y};
        savedPixels_[i] = display.PixelAt(at.x, at.y);
    }
    for (int i = 0; i < pixels; ++i) {
        display.SetPixel(cursorX_ + kMarkOffsets[i].x, cursorY_ + kMarkOffsets[i].y, colour);
    }
}

void MoveEntry::RestoreUnderCursor() {
    Adapter& display = platform_.display;
    const int pixels = cursor_.markHasSixPixels ? 6 : 5;
    for (int i = 0; i < pixels; ++i) {
        display.SetPixel(cursorX_ + kMarkOffsets[i].x, cursorY_ + kMarkOffsets[i].y,
                         savedPixels_[i]);
    }
}

}  // namespace darv
