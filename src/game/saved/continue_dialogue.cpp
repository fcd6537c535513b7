/*
 * Runs the dialogue that picks a saved game and loads it. Each pass of ContinueOnce scans the
 * disk, lists the letters found, waits for one and parses its file. A failure at the scan, the
 * read or the parse goes through AfterDiskError, whose answer either starts a new pass or gives up
 * for a new game. ContinueGame repeats passes until one ends in a loaded game or a new one.
 */
#include "game/saved/disk_dialogues.h"

#include <optional>
#include <string>

#include "game/saved/dialogue_texts.h"
#include "game/saved/disk_error_trap.h"
#include "game/saved/game_letters.h"
#include "platform/keyboard.h"

namespace darv {
namespace {

// Where one pass of the dialogue, from the directory search on, leads.
struct ContinueStep {
    // The game member carries meaning with Loaded alone; the other kinds leave it at its default.
    enum class Kind { ScanAgain, NewGame, Loaded } kind;
    SavedGame game{};
};

ContinueStep AfterDiskError(DiskDialogueServices& services, DiskError error) {
    return {DiskErrorTrap(services, DiskAction::ContinuingGame, error) == TrapAnswer::Retry
                ? ContinueStep::Kind::ScanAgain
                : ContinueStep::Kind::NewGame};
}

// The choice of a listed game: its letter, or nothing after Escape.
std::optional<char> AwaitSelection(DiskDialogueServices& services, const std::string& gameLetters) {
    Adapter& display = services.screen.Display();
    display.PrintAt(15, 1, disk_texts::kSelectGame);
    display.PrintAt(16, 1, disk_texts::kOrEscapeForNew);
    for (;;) {
        const std::string& key = services.keys.WaitKey();
        // Escape is tested first, by key code, so it leaves before the message rows are touched.
        if (services.keys.FirstCode() == keys::kEscape) return std::nullopt;
        // Wipes an earlier refusal from row 20 before the new key is judged; after a wrong key the
        // message is printed again.
        display.PrintAt(20, 1, disk_texts::kSelectionBlanks);
        // A key of two characters never names a game.
        if (key.size() == 1 && gameLetters.find(key[0]) != std::string::npos) return key[0];
        display.PrintAt(20, 1, disk_texts::kInvalidSelection);
        display.PrintAt(21, 1, disk_texts::kEscapeForNew);
    }
}

ContinueStep ContinueOnce(DiskDialogueServices& services) {
    const DiskResult<std::string> scanned = ScanGameFiles(services);
    if (const auto* error = std::get_if<DiskError>(&scanned)) {
        return AfterDiskError(services, *error);
    }
    // A reference into scanned, which lives until the function returns, so the letters stay valid
    // through the selection.
    const std::string& gameLetters = std::get<std::string>(scanned);
    Adapter& display = services.screen.Display();
    display.ClearScreen();
    display.PrintAt(1, 1, disk_texts::kGamesAvailable);
    ListGameLetters(display, gameLetters);

    const std::optional<char> letter = AwaitSelection(services, gameLetters);
    if (!letter) return {ContinueStep::Kind::NewGame};
    const DiskResult<std::string> contents =
        services.disk.Read(GameFileName(*letter), kGameFileMaxBytes);
    if (const auto* error = std::get_if<DiskError>(&contents)) {
        return AfterDiskError(services, *error);
    }
    // A damaged file is a disk error like any other; nothing of it is used.
    const std::optional<SavedGame> game = ParseSavedGame(std::get<std::string>(contents));
    // Reported as Other and not FileNotFound, so the trap shows its disk error dialogue rather
    // than the one for no games.
    if (!game) return AfterDiskError(services, DiskError::Other);
    return {ContinueStep::Kind::Loaded, *game};
}

}  // namespace

ContinueExit ContinueGame(DiskDialogueServices& services) {
    for (;;) {
        const ContinueStep step = ContinueOnce(services);
        switch (step.kind) {
            case ContinueStep::Kind::ScanAgain:
                // Continues the for loop, not the switch: a retry searches the directory again, so
                // the list reflects the disk as it is now.
                continue;
            case ContinueStep::Kind::NewGame:
                return {ContinueExit::Kind::NewGame};
            case ContinueStep::Kind::Loaded:
                return {ContinueExit::Kind::Loaded, step.game};
        }
    }
}

}  // namespace darv
