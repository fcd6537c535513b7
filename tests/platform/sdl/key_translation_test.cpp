/*
 * Checks how a key press is sorted: into bytes for the game, into a command for the port, or into
 * neither, so that its character comes as typed text. The tests build an SDL_Keysym with Key, pass
 * it to TranslateKeyDown and check the parts of the KeyAction, where swallowText says that text
 * from the same press is to be dropped. TextReachesGame makes a similar choice from the modifiers
 * alone.
 */
#include "platform/sdl/key_translation.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace darv {
namespace {

// The position stays unknown unless a test gives one, so the other cases rest on the key code and
// modifiers only.
SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
               SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    key.scancode = scancode;
    return key;
}

TEST(TranslateKeyDown, GameKeysInThePcForms) {
    // Function keys count up from a base for each modifier: plain ones from 59, so F10 is 59 + 9 =
    // 68, shifted ones from 84, and those with Ctrl from 94, so Ctrl+F10 is 103. Ctrl with a
    // letter gives its place in the alphabet, from 1 for A to 0x1A for Z. Ctrl+Left has a code of
    // its own, but Shift+Right is the same as Right.
    const std::pair<SDL_Keysym, std::string> cases[] = {
        {Key(SDLK_RETURN), "\r"},
        {Key(SDLK_KP_ENTER), "\r"},
        {Key(SDLK_ESCAPE), "\x1B"},
        {Key(SDLK_BACKSPACE), "\b"},
        {Key(SDLK_TAB), "\t"},
        {Key(SDLK_TAB, KMOD_LSHIFT), keys::Extended(15)},
        {Key(SDLK_r, KMOD_LCTRL), std::string(1, keys::kCtrlR)},
        {Key(SDLK_e, KMOD_RCTRL), std::string(1, keys::kCtrlE)},
        {Key(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT), std::string(1, keys::kCtrlS)},
        {Key(SDLK_a, KMOD_LCTRL), "\x01"},
        {Key(SDLK_z, KMOD_LCTRL), "\x1A"},
        {Key(SDLK_F1), keys::Extended(59)},
        {Key(SDLK_F10), keys::Extended(68)},
        {Key(SDLK_F1, KMOD_LSHIFT), keys::Extended(84)},
        {Key(SDLK_F10, KMOD_LCTRL), keys::Extended(103)},
        {Key(SDLK_UP), keys::Extended(keys::kScanUp)},
        {Key(SDLK_LEFT), keys::Extended(keys::kScanLeft)},
        {Key(SDLK_RIGHT), keys::Extended(keys::kScanRight)},
        {Key(SDLK_DOWN), keys::Extended(keys::kScanDown)},
        {Key(SDLK_HOME), keys::Extended(keys::kScanHome)},
        {Key(SDLK_END), keys::Extended(keys::kScanEnd)},
        {Key(SDLK_PAGEUP), keys::Extended(keys::kScanPageUp)},
        {Key(SDLK_PAGEDOWN), keys::Extended(keys::kScanPageDown)},
        {Key(SDLK_INSERT), keys::Extended(keys::kScanInsert)},
        {Key(SDLK_DELETE), keys::Extended(keys::kScanDelete)},
        {Key(SDLK_LEFT, KMOD_LCTRL), keys::Extended(115)},
        {Key(SDLK_RIGHT, KMOD_LSHIFT), keys::Extended(keys::kScanRight)},
        // The keypad without Num Lock is the cursor block.
        {Key(SDLK_KP_4), keys::Extended(keys::kScanLeft)},
        {Key(SDLK_KP_9), keys::Extended(keys::kScanPageUp)},
        {Key(SDLK_KP_PERIOD), keys::Extended(keys::kScanDelete)},
    };
    for (const auto& [key, expected] : cases) {
        const KeyAction action = TranslateKeyDown(key);
        EXPECT_EQ(action.gameKey, expected) << SDL_GetKeyName(key.sym) << " mod " << key.mod;
        EXPECT_EQ(action.command, PortCommand::None) << SDL_GetKeyName(key.sym);
    }
}

// In the first case the key code wins: A gives 1, where the Q position would give 17. In the
// second, 0x043A is outside the Latin letters, so position R counts, the 18th letter, 0x12.
TEST(TranslateKeyDown, CtrlLetterFollowsTheLayoutAndFallsBackToThePosition) {
    // On a French layout the key in the Q position types A.
    EXPECT_EQ(TranslateKeyDown(Key(SDLK_a, KMOD_LCTRL, SDL_SCANCODE_Q)).gameKey, "\x01");
    // A Cyrillic layout gives no Latin letter: the position decides.
    EXPECT_EQ(TranslateKeyDown(Key(0x043A, KMOD_LCTRL, SDL_SCANCODE_R)).gameKey, "\x12");
    EXPECT_TRUE(TranslateKeyDown(Key(SDLK_r, KMOD_LCTRL)).swallowText);
}

TEST(TranslateKeyDown, CharactersAreLeftToTheTypedText) {
    for (SDL_Keycode sym : {SDLK_a, SDLK_e, SDLK_1, SDLK_SPACE, SDLK_KP_4, SDLK_KP_PLUS}) {
        // Keypad 4 types a digit only with Num Lock on; without it the key is Left, as in the
        // first test.
        const Uint16 mod = sym == SDLK_KP_4 ? KMOD_NUM : KMOD_NONE;
        const KeyAction action = TranslateKeyDown(Key(sym, mod));
        EXPECT_EQ(action.gameKey, "") << SDL_GetKeyName(sym);
        EXPECT_FALSE(action.swallowText) << SDL_GetKeyName(sym);
    }
}

TEST(TranslateKeyDown, AltCombinationsAndF11F12BelongToThePort) {
    // The last two rows have no command, and still neither a game key nor text may come of them:
    // with Alt held, nothing falls through to the game.
    const std::pair<SDL_Keysym, PortCommand> cases[] = {
        {Key(SDLK_RETURN, KMOD_LALT), PortCommand::ToggleFullscreen},
        {Key(SDLK_KP_ENTER, KMOD_RALT), PortCommand::ToggleFullscreen},
        {Key(SDLK_F11), PortCommand::ToggleFullscreen},
        {Key(SDLK_F12), PortCommand::Screenshot},
        {Key(SDLK_m, KMOD_LALT), PortCommand::ToggleMute},
        {Key(SDLK_EQUALS, KMOD_LALT | KMOD_LSHIFT), PortCommand::VolumeUp},
        {Key(SDLK_KP_PLUS, KMOD_LALT), PortCommand::VolumeUp},
        {Key(SDLK_MINUS, KMOD_LALT), PortCommand::VolumeDown},
        {Key(SDLK_F4, KMOD_LALT), PortCommand::None},
        {Key(SDLK_x, KMOD_LALT), PortCommand::None},
    };
    for (const auto& [key, command] : cases) {
        const KeyAction action = TranslateKeyDown(key);
        EXPECT_EQ(action.command, command) << SDL_GetKeyName(key.sym);
        EXPECT_EQ(action.gameKey, "") << SDL_GetKeyName(key.sym);
        EXPECT_TRUE(action.swallowText) << SDL_GetKeyName(key.sym);
    }
    // Ctrl or Alt keeps typed text from the game, whichever side it is on. Shift, Num Lock and
    // Caps Lock only choose the character, so they let it pass.
    EXPECT_FALSE(TextReachesGame(KMOD_LALT));
    EXPECT_FALSE(TextReachesGame(KMOD_RCTRL));
    EXPECT_TRUE(TextReachesGame(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_NUM | KMOD_CAPS)));
}

}  // namespace
}  // namespace darv
