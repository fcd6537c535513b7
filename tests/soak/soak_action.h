#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/headless/session.h"

namespace darv {

// One random step of a soak: a key, a joystick reading or press, a printer or
// disk that starts or stops failing, or the window closed.
struct SoakAction {
    enum class Kind { Type, Key, Stick, Press, Printer, Disk, Close };
    Kind kind = Kind::Type;
    std::string argument;  // the character, key name, or "A 10 -20", "fault", "full"

    // The same step as a darvscript line, so that a failure can be replayed.
    std::string ScriptLine() const;
    void ApplyTo(HeadlessSession& session) const;
    bool IsKey() const { return kind == Kind::Type || kind == Kind::Key; }
};

// What a soak may send. The board editor (F4) makes any position possible,
// so a soak that checks the pieces of its saved games leaves it out.
struct SoakKeys {
    bool editor = true;
    bool endProgram = true;  // Ctrl+E and closing the window
};

// Mostly the keys of move entry and the dialogues (file letters, row digits,
// the answers Y N C W B E and the piece letters, F1..F10, Esc, Enter), now
// and then Ctrl+R, Ctrl+E, a joystick, and printer and disk failures.
SoakAction RandomSoakAction(std::mt19937_64& random, const SoakKeys& keys);

// Now and then a whole save (F9, a key at the diskette prompt, a letter A..E,
// P to replace a game there, C to go on), so that the game's board is read
// back often; empty most times.
std::vector<SoakAction> RandomSave(std::mt19937_64& random);

}  // namespace darv
