#include "game/saved/disk_error_trap.h"

#include "game/saved/dialogue_texts.h"
#include "game/saved/game_letters.h"
#include "platform/keyboard.h"

namespace darv {
namespace {

// The dialogues' text colours: light grey on black, black border.
void SetDialogueColours(Adapter& display) {
    display.SetTextColours(7, 0, 0);
}

TrapAnswer AwaitNoGamesAnswer(DiskDialogueServices& services) {
    Adapter& display = services.screen.Display();
    display.ClearScreen();
    display.PrintAt(1, 1, disk_texts::kNoGamesFound);
    display.PrintAt(3, 1, disk_texts::kEnterForNew);
    display.PrintAt(5, 1, disk_texts::kOrRetry);
    for (;;) {
        const std::string& key = services.keys.WaitKey();
        if (key == "R") return TrapAnswer::Retry;
        if (services.keys.FirstCode() == keys::kEnter) return TrapAnswer::GiveUp;
    }
}

TrapAnswer AwaitDiskErrorAnswer(DiskDialogueServices& services) {
    Adapter& display = services.screen.Display();
    display.ClearScreen();
    display.PrintAt(16, 1, disk_texts::kRetryOr);
    display.PrintAt(17, 7, disk_texts::kEscapeReturn);
    display.PrintAt(2, 1, disk_texts::kDiskError);
    for (;;) {
        const std::string& key = services.keys.WaitKey();
        if (key == "R") return TrapAnswer::Retry;
        if (services.keys.FirstCode() == keys::kEscape) return TrapAnswer::GiveUp;
    }
}

}  // namespace

DiskResult<std::string> ScanGameFiles(DiskDialogueServices& services) {
    Adapter& display = services.screen.Display();
    display.ClearScreen();
    // The names come from a directory search, so nothing is printed that the
    // colours would have to hide; they are the dialogues' colours afterwards.
    const DiskResult<std::vector<std::string>> names = services.disk.List(kGameFilePattern);
    SetDialogueColours(display);
    if (const auto* error = std::get_if<DiskError>(&names)) return *error;
    return GameLettersOf(std::get<std::vector<std::string>>(names));
}

TrapAnswer DiskErrorTrap(DiskDialogueServices& services, DiskAction diskAction, DiskError error) {
    SetDialogueColours(services.screen.Display());
    // A chosen file that has gone since the search counts as no game at all.
    if (error == DiskError::FileNotFound && diskAction == DiskAction::ContinuingGame) {
        return AwaitNoGamesAnswer(services);
    }
    return AwaitDiskErrorAnswer(services);
}

}  // namespace darv
