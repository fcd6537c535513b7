/*
 * Turns a key name into the string that the keyboard's poll would return. KeyForName puts the name
 * in upper case and tries the table, then CTRL with a letter, then the function keys; a name that
 * fits none of them gives nullopt.
 */
#include "platform/headless/key_names.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/headless/headless_programs.h"
#include "platform/keyboard.h"

namespace darv {

namespace {

// Exactly one of character and scanCode is used, and a character of 0 selects the scan code.
struct NamedKey {
    std::string_view name;
    char character;  // 0 for a key that sends a scan code
    int scanCode;
};

// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{"ENTER", keys::kEnter, 0},       NamedKey{"ESC", keys::kEscape, 0},
    NamedKey{"SPACE", keys::kSpace, 0},       NamedKey{"TAB", keys::kTab, 0},
    NamedKey{"BACKSPACE", keys::kBackspace, 0},
    NamedKey{"UP", 0, keys::kScanUp},         NamedKey{"DOWN", 0, keys::kScanDown},
    NamedKey{"LEFT", 0, keys::kScanLeft},     NamedKey{"RIGHT", 0, keys::kScanRight},
    NamedKey{"HOME", 0, keys::kScanHome},     NamedKey{"END", 0, keys::kScanEnd},
    NamedKey{"PGUP", 0, keys::kScanPageUp},   NamedKey{"PGDN", 0, keys::kScanPageDown},
    NamedKey{"INS", 0, keys::kScanInsert},    NamedKey{"DEL", 0, keys::kScanDelete},
};
// clang-format on

std::optional<std::string> FunctionKey(std::string_view name) {
    if (name.size() < 2 || name[0] != 'F') return std::nullopt;
    int number = 0;
    const auto* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data() + 1, end, number);
    // The whole rest must be a plain number from 1 to 10: F1X leaves a rest, F01 starts with a
    // zero, and F-1 parses but is below 1.
    if (error != std::errc{} || rest != end || name[1] == '0' || number < 1 || number > 10) {
        return std::nullopt;
    }
    // Relies on the scan codes of F1 to F10 being consecutive: F3 gives kScanF1 + 2.
    return keys::Extended(keys::kScanF1 + number - 1);
}

}  // namespace

std::optional<std::string> KeyForName(std::string_view name) {
    const std::string upper = UpperCaseName(name);
    for (const NamedKey& key : kNamedKeys) {
        if (key.name != upper) continue;
        return key.character != 0 ? std::string(1, key.character) : keys::Extended(key.scanCode);
    }
    // Five characters of prefix and one letter make six.
    if (upper.size() == 6 && upper.starts_with("CTRL+") && upper[5] >= 'A' && upper[5] <= 'Z') {
        return std::string(1, keys::Ctrl(upper[5]));
    }
    return FunctionKey(upper);
}

}  // namespace darv
