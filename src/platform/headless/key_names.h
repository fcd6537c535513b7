#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace darv {

// The key a name stands for, in the keyboard's one- or two-character form:
// ENTER ESC SPACE TAB BACKSPACE, F1..F10, UP DOWN LEFT RIGHT HOME END PGUP
// PGDN INS DEL and CTRL+A..CTRL+Z, in any letter case. nullopt otherwise.
std::optional<std::string> KeyForName(std::string_view name);

}  // namespace darv
