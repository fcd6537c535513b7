#pragma once

#include <string>

#include "platform/keyboard.h"

namespace darv {

// The program's one view of the keyboard: the last key read and the scan code
// taken from it.
class KeyReader {
public:
    explicit KeyReader(Keyboard& keyboard) : keyboard_(keyboard) {}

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

    const std::string& lastKey() const { return lastKey_; }
    int scanCode() const { return scanCode_; }
    bool IsExtended() const { return keys::IsExtended(lastKey_); }
    // The code of the first character, 0 when no key or an extended key.
    int FirstCode() const;

private:
    Keyboard& keyboard_;
    std::string lastKey_;
    int scanCode_ = 0;
};

}  // namespace darv
