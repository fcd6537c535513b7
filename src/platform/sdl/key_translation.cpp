/*
 * Turns one SDL key press into a string for the game, a command for the port, or nothing.
 * TranslateKeyDown tests the special cases before the plain ones and the first match wins, with
 * helpers settling the Alt, cursor and Ctrl groups. Keys that print are left unanswered, because
 * their text arrives as a separate event; swallowText tells the event pump to discard that text
 * when the press was dealt with here. No state is kept between calls.
 */
#include "platform/sdl/key_translation.h"

#include "platform/keyboard.h"

namespace darv {
namespace {

// Added to the plain scan code: with F1 at 59 the offset is 25, so Shift+F10 gives 68 + 25 = 93.
constexpr int kShiftFunctionOffset = 84 - keys::kScanF1;  // Shift+F1 is 84
constexpr int kCtrlFunctionOffset = 94 - keys::kScanF1;   // Ctrl+F1 is 94
constexpr int kScanShiftTab = 15;

KeyAction Game(std::string key, bool swallowText = false) {
    return {std::move(key), PortCommand::None, swallowText};
}
KeyAction Character(int code, bool swallowText = false) {
    return Game(std::string(1, static_cast<char>(code)), swallowText);
}
// KeyQueue::Push ignores the empty gameKey, so even with PortCommand::None the press leaves
// nothing in the queue.
KeyAction Port(PortCommand command) {
    return {"", command, true};
}

// The layout's letter of the key, or of its position when the layout gives none.
int LetterOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<int>(key.sym - SDLK_a);
    // On a Cyrillic layout, for instance, sym lies outside a..z and the key's position decides.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return key.scancode - SDL_SCANCODE_A;
    }
    return -1;
}

// Scan codes of the cursor block; Ctrl changes some of them as on a PC.
int NavigationScan(SDL_Keycode sym, bool numLock, bool ctrl) {
    struct Entry {
        SDL_Keycode key;
        SDL_Keycode keypad;
        int scan;
        int ctrlScan;
    };
    static constexpr Entry kEntries[] = {
        {SDLK_HOME, SDLK_KP_7, keys::kScanHome, 119},
        {SDLK_UP, SDLK_KP_8, keys::kScanUp, 0},
        {SDLK_PAGEUP, SDLK_KP_9, keys::kScanPageUp, 132},
        {SDLK_LEFT, SDLK_KP_4, keys::kScanLeft, 115},
        {SDLK_RIGHT, SDLK_KP_6, keys::kScanRight, 116},
        {SDLK_END, SDLK_KP_1, keys::kScanEnd, 117},
        {SDLK_DOWN, SDLK_KP_2, keys::kScanDown, 0},
        {SDLK_PAGEDOWN, SDLK_KP_3, keys::kScanPageDown, 118},
        {SDLK_INSERT, SDLK_KP_0, keys::kScanInsert, 0},
        {SDLK_DELETE, SDLK_KP_PERIOD, keys::kScanDelete, 0},
    };
    for (const Entry& entry : kEntries) {
        // With Num Lock on, the keypad types digits instead.
        if (sym == entry.key || (sym == entry.keypad && !numLock)) {
            // Ctrl+Left gives 115, while Ctrl+Up has 0 in the table and keeps its plain scan code.
            return ctrl && entry.ctrlScan != 0 ? entry.ctrlScan : entry.scan;
        }
    }
    return 0;
}

KeyAction AltCombination(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Port(PortCommand::ToggleFullscreen);
        case SDLK_m:
            return Port(PortCommand::ToggleMute);
        case SDLK_PLUS:
        // The key symbol ignores Shift, so a plus typed as Shift and = arrives as SDLK_EQUALS.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return Port(PortCommand::VolumeUp);
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Port(PortCommand::VolumeDown);
        default:
            // Other Alt presses are consumed without effect.
            return Port(PortCommand::None);
    }
}

KeyAction CtrlCombination(const SDL_Keysym& key) {
    // LetterOf counts from 0, so Ctrl+C becomes 3.
    if (const int letter = LetterOf(key); letter >= 0) return Character(1 + letter, true);
    switch (key.sym) {
        case SDLK_LEFTBRACKET:
            return Character(keys::kEscape, true);
        case SDLK_BACKSLASH:
            return Character(28, true);
        case SDLK_RIGHTBRACKET:
            return Character(29, true);
        case SDLK_6:
            return Character(30, true);
        case SDLK_MINUS:
            return Character(31, true);
        case SDLK_2:
            return Game(keys::Extended(3), true);  // the NUL character
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Character(10, true);
        case SDLK_BACKSPACE:
            return Character(127, true);
        default:
            return {"", PortCommand::None, true};
    }
}

}  // namespace

KeyAction TranslateKeyDown(const SDL_Keysym& key) {
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool numLock = (key.mod & KMOD_NUM) != 0;

    if (key.sym == SDLK_F11) return Port(PortCommand::ToggleFullscreen);
    if (key.sym == SDLK_F12) return Port(PortCommand::Screenshot);
    // Settled before the function and cursor keys, so Alt+F1 or Ctrl+Alt+Left yields no game key.
    if (alt) return AltCombination(key.sym);

    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        // SDL's codes for F1 to F10 are consecutive: F3 gives 59 + 2 = 61. Ctrl outranks Shift
        // when both are held.
        const int scan = keys::kScanF1 + static_cast<int>(key.sym - SDLK_F1);
        if (ctrl) return Game(keys::Extended(scan + kCtrlFunctionOffset));
        if (shift) return Game(keys::Extended(scan + kShiftFunctionOffset));
        return Game(keys::Extended(scan));
    }
    // Must come before the Ctrl branch, which would swallow Ctrl+Left as an unknown combination.
    if (const int scan = NavigationScan(key.sym, numLock, ctrl); scan != 0) {
        return Game(keys::Extended(scan));
    }
    if (ctrl) return CtrlCombination(key);
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Character(keys::kEnter);
        case SDLK_ESCAPE:
            return Character(keys::kEscape);
        case SDLK_BACKSPACE:
            return Character(keys::kBackspace);
        case SDLK_TAB:
            return shift ? Game(keys::Extended(kScanShiftTab)) : Character(keys::kTab);
        default:
            // An unmodified letter lands here: nothing is queued and swallowText stays false, so
            // its text event delivers it.
            return {};
    }
}

bool TextReachesGame(SDL_Keymod modifiers) {
    // Shift is not tested, as its effect is already in the text.
    return (modifiers & (KMOD_CTRL | KMOD_ALT)) == 0;
}

}  // namespace darv
