/*
 * Checks how a key press reported by a browser becomes either text for the game or a command for
 * the page. A press is parsed from one string into a BrowserKey and then translated into an action
 * with both fields. The two tables cover the two outcomes, and each asserts that the other field
 * stays empty, so that a press never does both.
 */
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace darv {
namespace {

// Builds the message form that ParseBrowserKey reads: the key's name, a line break, then one
// letter per modifier. Key("E", "cs") passes "E\ncs", which is Ctrl and Shift with E.
BrowserKey Key(const std::string& key, std::string_view modifiers = "") {
    return ParseBrowserKey(key + "\n" + std::string(modifiers));
}

TEST(TranslateBrowserKey, GameKeysInThePcForms) {
    // Function keys count up from a base that depends on the modifier: F1 is 59 and F10 is 59 + 9
    // = 68, while Shift+F1 starts again at 84. Ctrl with a character gives its control code, so
    // "[" (0x5B) becomes 0x1B, the same as Escape.
    const std::pair<BrowserKey, std::string> cases[] = {
        {Key("e"), "e"},
        {Key("E", "s"), "E"},
        {Key(" "), " "},
        {Key("<", "s"), "<"},
        {Key("Enter"), "\r"},
        {Key("Escape"), "\x1B"},
        {Key("Backspace"), "\b"},
        {Key("Tab"), "\t"},
        {Key("Tab", "s"), keys::Extended(15)},
        {Key("r", "c"), std::string(1, keys::kCtrlR)},
        {Key("E", "cs"), std::string(1, keys::kCtrlE)},
        {Key("s", "c"), std::string(1, keys::kCtrlS)},
        {Key("[", "c"), "\x1B"},
        {Key("Enter", "c"), "\n"},
        {Key("F1"), keys::Extended(59)},
        {Key("F10"), keys::Extended(68)},
        {Key("F1", "s"), keys::Extended(84)},
        {Key("F10", "c"), keys::Extended(103)},
        {Key("ArrowUp"), keys::Extended(keys::kScanUp)},
        {Key("ArrowLeft"), keys::Extended(keys::kScanLeft)},
        {Key("ArrowRight", "c"), keys::Extended(116)},
        {Key("Home"), keys::Extended(keys::kScanHome)},
        {Key("Delete"), keys::Extended(keys::kScanDelete)},
    };
    for (const auto& [key, expected] : cases) {
        const BrowserKeyAction action = TranslateBrowserKey(key);
        EXPECT_EQ(action.gameKey, expected) << key.key;
        EXPECT_EQ(action.command, PageCommand::None) << key.key;
    }
}

TEST(TranslateBrowserKey, ThePagesOwnKeysAndKeysOfNoUse) {
    // Alt+X has no command, yet it must not reach the game as a plain x.
    const std::pair<BrowserKey, PageCommand> cases[] = {
        {Key("F11"), PageCommand::ToggleFullscreen},
        {Key("Enter", "a"), PageCommand::ToggleFullscreen},
        {Key("F12"), PageCommand::Screenshot},
        {Key("m", "a"), PageCommand::ToggleMute},
        {Key("x", "a"), PageCommand::None},
        {Key("Shift", "s"), PageCommand::None},
        {Key("Control", "c"), PageCommand::None},
        {Key("F13"), PageCommand::None},
        {Key("Dead"), PageCommand::None},
        {Key("\xC3\xA9"), PageCommand::None},  // a character no PC keyboard types
    };
    for (const auto& [key, expected] : cases) {
        const BrowserKeyAction action = TranslateBrowserKey(key);
        EXPECT_EQ(action.command, expected) << key.key;
        EXPECT_EQ(action.gameKey, "") << key.key;
    }
}

}  // namespace
}  // namespace darv
