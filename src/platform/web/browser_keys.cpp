/*
 * Turns one key press of the browser into either the game's key string or a command for the page.
 * ParseBrowserKey splits the page's record into key name and modifiers; TranslateBrowserKey then
 * tries the page's own keys, Alt, function keys, the cursor block, Ctrl and plain keys in that
 * order, and the first match wins. A press that nothing claims gives an action with no game key
 * and no command. Nothing is kept between calls.
 */
#include "platform/web/browser_keys.h"

#include <array>

#include "platform/keyboard.h"

namespace darv {
namespace {

// Added to the plain scan code: with F1 at 59 the offset is 25, so Shift+F3 is 61 + 25 = 86.
constexpr int kShiftFunctionOffset = 84 - keys::kScanF1;  // Shift+F1 is 84
constexpr int kCtrlFunctionOffset = 94 - keys::kScanF1;   // Ctrl+F1 is 94
constexpr int kScanShiftTab = 15;

BrowserKeyAction Game(std::string key) {
    return {std::move(key), PageCommand::None};
}
BrowserKeyAction Character(int code) {
    return Game(std::string(1, static_cast<char>(code)));
}

// F1 to F10 by their names; 0 for any other key.
int FunctionNumber(std::string_view key) {
    // Two or three characters leave room for F1 to F10 and rule out the bare letter F, which is
    // typed text.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int number = 0;
    for (const char c : key.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 10 ? number : 0;
}

// Scan codes of the cursor block; Ctrl changes some of them as on a PC. The
// browser names a keypad key without Num Lock as the cursor key it stands for.
int NavigationScan(std::string_view key, bool ctrl) {
    struct Entry {
        std::string_view name;
        int scan;
        int ctrlScan;
    };
    static constexpr std::array<Entry, 10> kEntries{{
        {"Home", keys::kScanHome, 119},
        {"ArrowUp", keys::kScanUp, 0},
        {"PageUp", keys::kScanPageUp, 132},
        {"ArrowLeft", keys::kScanLeft, 115},
        {"ArrowRight", keys::kScanRight, 116},
        {"End", keys::kScanEnd, 117},
        {"ArrowDown", keys::kScanDown, 0},
        {"PageDown", keys::kScanPageDown, 118},
        {"Insert", keys::kScanInsert, 0},
        {"Delete", keys::kScanDelete, 0},
    }};
    for (const Entry& entry : kEntries) {
        // Zero in the Ctrl column means no code of its own: Ctrl+ArrowUp gives the plain ArrowUp
        // code, while Ctrl+Home gives 119.
        if (key == entry.name) return ctrl && entry.ctrlScan != 0 ? entry.ctrlScan : entry.scan;
    }
    return 0;
}

bool IsPrintable(std::string_view key) {
    // A letter outside ASCII arrives as several UTF-8 bytes and fails the length test.
    return key.size() == 1 && key[0] >= 32 && key[0] <= 126;
}

BrowserKeyAction AltCombination(std::string_view key) {
    if (key == "Enter") return {"", PageCommand::ToggleFullscreen};
    if (key == "m" || key == "M") return {"", PageCommand::ToggleMute};
    return {};
}

BrowserKeyAction CtrlCombination(std::string_view key) {
    if (IsPrintable(key)) {
        const char c = key[0];
        // Ctrl+C is 1 + 2 = 3; capitals give the same code, so Shift or Caps Lock makes no
        // difference.
        if (c >= 'a' && c <= 'z') return Character(1 + c - 'a');
        if (c >= 'A' && c <= 'Z') return Character(1 + c - 'A');
        switch (c) {
            case '[':
                return Character(keys::kEscape);
            case '\\':
                return Character(28);
            case ']':
                return Character(29);
            case '6':
                return Character(30);
            case '-':
                return Character(31);
            case '2':
                return Game(keys::Extended(3));  // the NUL character
            default:
                return {};
        }
    }
    if (key == "Enter") return Character(10);
    if (key == "Backspace") return Character(127);
    return {};
}

}  // namespace

BrowserKeyAction TranslateBrowserKey(const BrowserKey& key) {
    if (key.key == "F11") return {"", PageCommand::ToggleFullscreen};
    if (key.key == "F12") return {"", PageCommand::Screenshot};
    // Alt ends here whether or not it matches, so Alt+F4 or Alt+A gives the game nothing.
    if (key.alt) return AltCombination(key.key);

    if (const int number = FunctionNumber(key.key); number != 0) {
        const int scan = keys::kScanF1 + number - 1;
        if (key.ctrl) return Game(keys::Extended(scan + kCtrlFunctionOffset));
        if (key.shift) return Game(keys::Extended(scan + kShiftFunctionOffset));
        return Game(keys::Extended(scan));
    }
    // Must come before the Ctrl branch, which knows no cursor keys and would drop Ctrl+Home.
    if (const int scan = NavigationScan(key.key, key.ctrl); scan != 0) {
        return Game(keys::Extended(scan));
    }
    if (key.ctrl) return CtrlCombination(key.key);
    if (IsPrintable(key.key)) return Game(key.key);
    if (key.key == "Enter") return Character(keys::kEnter);
    if (key.key == "Escape") return Character(keys::kEscape);
    if (key.key == "Backspace") return Character(keys::kBackspace);
    if (key.key == "Tab") {
        return key.shift ? Game(keys::Extended(kScanShiftTab)) : Character(keys::kTab);
    }
    return {};
}

BrowserKey ParseBrowserKey(std::string_view record) {
    BrowserKey key;
    const std::size_t end = record.find('\n');
    key.key = std::string(record.substr(0, end));
    // Without a line feed the whole record is the key and no modifier is held.
    if (end == std::string_view::npos) return key;
    for (const char c : record.substr(end + 1)) {
        key.shift = key.shift || c == 's';
        key.ctrl = key.ctrl || c == 'c';
        key.alt = key.alt || c == 'a';
    }
    return key;
}

}  // namespace darv
