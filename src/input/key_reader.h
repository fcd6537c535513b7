#pragma once

#include <deque>
#include <string>

#include "platform/adapter/adapter.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"

namespace darv {

// The program's one view of the keyboard: the last key read and the scan code
// taken from it. A click or a tap on the picture reads as the keys that the
// screen shows under it (KeysForPointer), when no typed key is waiting.
class KeyReader {
public:
    explicit KeyReader(Keyboard& keyboard) : keyboard_(keyboard) {}
    // `pointer` may be null: a backend without one.
    KeyReader(Keyboard& keyboard, Pointer* pointer, const Adapter& display)
        : keyboard_(keyboard), pointer_(pointer), display_(&display) {}

    // Polls once without waiting; lastKey is "" when nothing was waiting.
    // Throws ProgramClosed once the window has been closed.
    const std::string& Poll();
    // Polls until a key arrives (idling in between), then UpperCaseKey.
    const std::string& WaitKey();
    // A single letter a..z becomes upper case; everything else stays.
    void UpperCaseKey();
    // scanCode := the code of the last character of lastKey; lastKey := "".
    int TakeScanCode();
    // The program has nothing to do until the user acts.
    void Idle() { keyboard_.Idle(); }
    // The same, when the program itself has nothing to do for `quietSeconds`.
    void IdleFor(double quietSeconds) { keyboard_.IdleFor(quietSeconds); }

    const std::string& lastKey() const { return lastKey_; }
    int scanCode() const { return scanCode_; }
    bool IsExtended() const { return keys::IsExtended(lastKey_); }
    // The code of the first character, 0 when no key or an extended key.
    int FirstCode() const;

private:
    // The keys of the oldest click that means any; "" when none does.
    std::string TakePointedKey();

    Keyboard& keyboard_;
    Pointer* pointer_ = nullptr;
    const Adapter* display_ = nullptr;
    // The keys of a click after its first: a square's row digit after its file letter.
    std::deque<std::string> pointed_;
    std::string lastKey_;
    int scanCode_ = 0;
};

}  // namespace darv
