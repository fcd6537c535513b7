#pragma once

#include <SDL.h>

#include <string>

namespace darv {

// The port's own keys, handled by the window and never seen by the game.
enum class PortCommand { None, ToggleFullscreen, Screenshot, ToggleMute, VolumeUp, VolumeDown };

// What one key press means. Characters are not decided here: they come from
// the text-input events, in the case and layout the user typed.
struct KeyAction {
    std::string gameKey;  // one character or the two-character extended form; "" for none
    PortCommand command = PortCommand::None;
    // The press must not also arrive as a typed character (Ctrl and Alt
    // combinations, the port's keys).
    bool swallowText = false;
};

// Translates a key press as a PC keyboard reports it: Enter 13, Escape 27,
// Backspace 8, Tab 9, Ctrl+letter 1..26 (by the letter of the layout), F1..F10
// as 0 and 59..68 (Shift, Ctrl: 84.., 94..), the cursor block and the keypad
// without Num Lock as their scan codes. Alt combinations, F11 and F12 are the
// port's.
KeyAction TranslateKeyDown(const SDL_Keysym& key);

// Whether text typed while these modifiers are held belongs to the game.
bool TextReachesGame(SDL_Keymod modifiers);

}  // namespace darv
