#include "launcher/display_dialogue.h"

#include <string>

#include "launcher/preferences_file.h"
#include "platform/keyboard.h"
#include "screen/display_setup.h"

namespace darv {

namespace {

constexpr char kLeftArrow = 27;  // the adapter's glyphs for codes 27 and 26
constexpr char kRightArrow = 26;
// The right arrow moves the picture only from 40 up, so it stops at 39.
constexpr int kRightArrowFrom = 40;

// The value of the key as a digit; any key that is not one counts as 0.
int DigitValue(const std::string& key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
    return 0;
}

void StartFromStandardPosition(Launcher& launcher) {
    launcher.settings.horizontalSync = kStandardHorizontalSync;
    WriteSyncRegister(launcher.platform.display, LowByte(launcher.settings.horizontalSync));
}

// 0 black-and-white or 1 colour; the keys 2 to 9 ask again.
void AskColourDisplay(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    for (;;) {
        StartFromStandardPosition(launcher);
        display.ClearScreen();
        display.PrintAt(10, 4, "PRESS <0> - FOR BLACK/WHITE, OR,");
        display.PrintAt(12, 10, "<1> - FOR COLOR TV/MONITOR");
        const int value = DigitValue(launcher.keys.WaitKey());
        if (value <= 1) {
            launcher.settings.colourDisplay = static_cast<std::int16_t>(value);
            return;
        }
    }
}

void ShowAdjustmentScreen(Adapter& display) {
    display.ClearScreen();
    display.PrintAt(2, 4,
                    std::string("PRESS <") + kLeftArrow + "> OR <" + kRightArrow +
                        "> KEYS UNTIL\r"
                        "   TEST LINE BEGINS WITH `1' AND\r"
                        "   ENDS WITH `0' CENTERED ON SCREEN");
    display.PrintAt(16, 4, "WHEN ADJUSTED,");
    display.PrintAt(17, 1, "    1. INSURE THE `DARVOLT' DISKETTE IS");
    display.PrintAt(18, 7, "READY AND NOT WRITE PROTECTED");
    display.PrintAt(19, 1, "    2. THEN, PRESS <ENTER>");
}

// The arrows move the picture until Enter, between 45 (the left arrow's
// limit) and 39: kept as the launcher has always had it, one step further
// to the right than the right arrow's own test suggests.
void AdjustPicture(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    ShowAdjustmentScreen(display);
    std::int16_t& sync = launcher.settings.horizontalSync;
    sync = kStandardHorizontalSync;
    display.PrintAt(12, 1, "1234567890123456789012345678901234567890");
    for (;;) {
        const std::string& key = launcher.keys.Poll();
        if (key.empty()) {
            launcher.keys.Idle();
        } else if (key.size() == 1 && key[0] == keys::kEnter) {
            return;
        } else if (key == keys::Extended(keys::kScanLeft)) {
            if (sync < kStandardHorizontalSync) WriteSyncRegister(display, LowByte(++sync));
        } else if (key == keys::Extended(keys::kScanRight)) {
            if (sync >= kRightArrowFrom) WriteSyncRegister(display, LowByte(--sync));
        }
    }
}

}  // namespace

DiskError RunDisplayDialogue(Launcher& launcher) {
    AskColourDisplay(launcher);
    AdjustPicture(launcher);
    const DiskError failure = WritePreferences(launcher.platform.disk, launcher.settings);
    if (failure != DiskError::None) return failure;
    ApplyDisplaySettings(launcher.platform, launcher.settings);
    return DiskError::None;
}

}  // namespace darv
