#include <gtest/gtest.h>

#include "input/fake_platform.h"
#include "input/key_reader.h"
#include "platform/adapter/adapter.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"

namespace darv::testing {
namespace {

// WaitKey upper-cases the letters a..z only; every other key, extended keys
// included, comes back as it was typed.
TEST(KeyReader, WaitKeyUpperCasesSingleLettersOnly) {
    const struct {
        std::string typed, read;
    } cases[] = {
        {"y", "Y"},
        {"a", "A"},
        {"z", "Z"},
        {"Q", "Q"},
        {"`", "`"},  // the codes around a..z stay
        {"{", "{"},
        {"7", "7"},
        {std::string(1, keys::kEscape), std::string(1, keys::kEscape)},
        {keys::Extended('a'), keys::Extended('a')},  // a scan code of 97 is no letter
    };
    FakeClock clock;
    FakeKeyboard keyboard{clock};
    KeyReader keys{keyboard};
    for (const auto& c : cases) {
        keyboard.queued.push_back(c.typed);
        EXPECT_EQ(keys.WaitKey(), c.read);
    }
}

TEST(KeyReader, WaitKeyIdlesUntilAKeyArrives) {
    FakeClock clock;
    FakeKeyboard keyboard{clock};
    KeyReader keys{keyboard};
    int idles = 0;
    keyboard.onIdle = [&] {
        if (++idles == 3) keyboard.Type("n");
        return true;
    };
    EXPECT_EQ(keys.WaitKey(), "N");
    EXPECT_EQ(idles, 3);
}

TEST(KeyReader, TakeScanCodeEmptiesLastKey) {
    FakeClock clock;
    FakeKeyboard keyboard{clock};
    KeyReader keys{keyboard};
    keyboard.queued.push_back(keys::Extended(keys::kScanF10));
    keys.Poll();
    EXPECT_TRUE(keys.IsExtended());
    EXPECT_EQ(keys.FirstCode(), 0) << "an extended key matches no control key";
    EXPECT_EQ(keys.TakeScanCode(), 68);
    EXPECT_EQ(keys.scanCode(), 68);
    EXPECT_EQ(keys.lastKey(), "");
}

// A click reads as the keys that the screen shows under it, when no typed key is waiting: a
// square during move entry as its file letter and then its row digit; a click that means
// nothing gives way to the next one.
TEST(KeyReader, ClicksReadAsTheKeysTheScreenShowsUnderThem) {
    Adapter display;
    display.SetGraphicsMode();
    display.PrintAt(8, 32, "ENTER   ");
    display.PrintAt(10, 32, "MOVE    ");
    display.PrintAt(13, 32, std::string(1, 24));  // the marker under the next square
    FakeClock clock;
    FakeKeyboard keyboard{clock};
    ClickQueue clicks;
    KeyReader keys{keyboard, &clicks, display};

    clicks.Push({316, 4});                  // the border beside the panel: no key
    clicks.Push({4 * 30 + 5, 6 * 24 + 5});  // E2
    keyboard.Type("x");
    EXPECT_EQ(keys.Poll(), "x") << "a typed key first";
    EXPECT_EQ(keys.Poll(), "E");
    keyboard.Type("y");
    EXPECT_EQ(keys.Poll(), "2") << "the rest of the click before a later key";
    EXPECT_EQ(keys.Poll(), "y");
    EXPECT_EQ(keys.Poll(), "");
    EXPECT_TRUE(clicks.Empty());
}

}  // namespace
}  // namespace darv::testing
