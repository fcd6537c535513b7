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
enum class SaveStep { ScanAgain, BackToGame, Saved };

SaveStep AfterDiskError(DiskDialogueServices& services, DiskError error) {
    return DiskErrorTrap(services, DiskAction::SavingGame, error) == TrapAnswer::Retry
               ? SaveStep::ScanAgain
               : SaveStep::BackToGame;
}

bool IsNameLetter(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z';
}

// The name prompt: a letter A..Z, or nothing after Escape.
std::optional<char> AwaitName(DiskDialogueServices& services) {
    Adapter& display = services.screen.Display();
    display.PrintAt(12, 1, disk_texts::kEnterName);
    display.PrintAt(25, 1, disk_texts::kReturnToGame);
    for (;;) {
        const std::string& key = services.keys.WaitKey();
        if (services.keys.FirstCode() == keys::kEscape) return std::nullopt;
        if (IsNameLetter(key)) return key[0];
    }
}

// The warning before an existing game is replaced: Saved means proceed.
SaveStep AwaitReplaceAnswer(DiskDialogueServices& services, char letter) {
    services.screen.PlayWarningTone();
    Adapter& display = services.screen.Display();
    display.PrintAt(16, 1,
                    std::string(disk_texts::kExistingFile) + letter +
                        std::string(disk_texts::kExistingFileEnd));
    display.PrintAt(17, 1, disk_texts::kWillBeReplaced);
    display.PrintAt(19, 1, disk_texts::kProceedOrRename);
    for (;;) {
        const std::string& key = services.keys.WaitKey();
        if (key == "P") return SaveStep::Saved;
        if (key == "R") return SaveStep::ScanAgain;
        if (services.keys.FirstCode() == keys::kEscape) return SaveStep::BackToGame;
    }
}

// From the directory search to the file written (Saved) or another way out.
SaveStep SaveOnce(DiskDialogueServices& services, const SavedGame& game) {
    Adapter& display = services.screen.Display();
    const DiskResult<std::string> scanned = ScanGameFiles(services);
    std::string gameLetters;
    if (const auto* error = std::get_if<DiskError>(&scanned)) {
        // No game file yet: the cleared screen shows only the name prompt.
        if (*error != DiskError::FileNotFound) return AfterDiskError(services, *error);
    } else {
        gameLetters = std::get<std::string>(scanned);
        display.ClearScreen();
        display.PrintAt(1, 1, disk_texts::kGameFilesOnDisk);
        ListGameLetters(display, gameLetters);
    }

    const std::optional<char> letter = AwaitName(services);
    if (!letter) return SaveStep::BackToGame;
    if (gameLetters.find(*letter) != std::string::npos) {
        if (const SaveStep answer = AwaitReplaceAnswer(services, *letter);
            answer != SaveStep::Saved) {
            return answer;
        }
    }

    const std::string name = GameFileName(*letter);
    display.PrintAt(25, 1, std::string(disk_texts::kWriting) + name);
    // The disk writes beside an existing file and renames, so a failure here
    // leaves the game that was there whole.
    if (const DiskError error = services.disk.Write(name, SavedGameText(game));
        error != DiskError::None) {
        return AfterDiskError(services, error);
    }
    return SaveStep::Saved;
}

SaveExit AwaitContinueOrQuit(DiskDialogueServices& services) {
    Adapter& display = services.screen.Display();
    for (;;) {
        display.ClearScreen();
        display.PrintAt(2, 1, disk_texts::kContinueOrQuit);
        const std::string& key = services.keys.WaitKey();
        if (key == "Q") return SaveExit::EndProgram;
        if (key == "C") return SaveExit::BackToGame;
    }
}

}  // namespace

SaveExit PrepareSave(DiskDialogueServices& services, const SavedGame& game) {
    services.screen.ClearLegendLine();
    services.screen.ShowDiskettePrompt();
    services.keys.WaitKey();
    for (;;) {
        switch (SaveOnce(services, game)) {
            case SaveStep::ScanAgain:
                continue;
            case SaveStep::BackToGame:
                return SaveExit::BackToGame;
            case SaveStep::Saved:
                return AwaitContinueOrQuit(services);
        }
    }
}

}  // namespace darv
