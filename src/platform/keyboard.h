#pragma once

#include <string>

namespace darv {

// Keys as a PC keyboard reports them: an ordinary key is one character; a key
// without a character code is two characters, code 0 and the scan code.
namespace keys {
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kSpace = 32;
inline constexpr char kCtrlE = 5;
inline constexpr char kCtrlR = 18;
inline constexpr char kCtrlS = 19;
constexpr char Ctrl(char letter) {
    return static_cast<char>(letter & 0x1F);
}

inline constexpr int kScanF1 = 59;  // F1..F10 are 59..68
inline constexpr int kScanF10 = 68;
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;

inline std::string Extended(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}
inline bool IsExtended(const std::string& key) {
    return key.size() == 2 && key[0] == '\0';
}
}  // namespace keys

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Never waits: "" when no key is waiting, else one key in the form above.
    virtual std::string Poll() = 0;
    // The program has nothing to do until the user acts. A window backend
    // blocks here for a few milliseconds (presenting the picture if it
    // changed); the headless backend hands control to the test.
    virtual void Idle() = 0;
    // Idle, when the program itself has nothing to do for `quietSeconds`
    // either: a backend that wakes the program for its own clocks may let it
    // sleep that long. A backend that blocks only briefly anyway just idles.
    virtual void IdleFor(double /*quietSeconds*/) { Idle(); }
    // The user has closed the program's window (or its session): no key
    // will come any more, and the program should end as with Ctrl+E.
    virtual bool Closed() const { return false; }
};

}  // namespace darv
