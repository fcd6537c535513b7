#pragma once

#include <string>
#include <string_view>

namespace darv {

// The page's own keys, handled by the backend and never seen by the game.
enum class PageCommand { None, ToggleFullscreen, Screenshot, ToggleMute };

// One key press as the browser reports it: the key's value in the user's
// layout ("a", "F5", "ArrowLeft", "Enter") and the modifiers held.
struct BrowserKey {
    std::string key;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct BrowserKeyAction {
    std::string gameKey;  // one character or the two-character extended form; "" for none
    PageCommand command = PageCommand::None;
};

// Translates a key press as the window does it for a PC keyboard: printable
// characters as typed, Enter 13, Escape 27, Backspace 8, Tab 9, Ctrl+letter
// 1..26, F1..F10 as 0 and 59..68 (Shift, Ctrl: 84.., 94..), the cursor block
// as its scan codes. F11 and Alt+Enter toggle fullscreen, F12 takes a
// screenshot, Alt+M mutes; other Alt combinations do nothing.
BrowserKeyAction TranslateBrowserKey(const BrowserKey& key);

// Reads the page's record of a key press: the key, a line feed, then the
// held modifiers as letters ("s", "c", "a").
BrowserKey ParseBrowserKey(std::string_view record);

}  // namespace darv
