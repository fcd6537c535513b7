#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/saved/disk_dialogues.h"
#include "platform/headless/session.h"

namespace darv::testing {

// The saved-game dialogues run as two small programs on the headless
// machine, so that a test types keys, looks at the screen and the files and
// injects disk failures as it would with a game program:
//   SAVE      the game screen in graphics mode with sound off, then F9's
//             dialogue saving gameToSave
//   CONTINUE  the text screen, then key C's dialogue
// Each records how its dialogue ended and ends.
class DialogueRig {
public:
    explicit DialogueRig(HeadlessOptions options = {});

    // Starts the program and runs it to its first key wait.
    void Start(std::string_view program);
    // Types the keys (darvscript key names, or one character each when
    // typed) and runs the program until it waits again or ends.
    WaitResult Type(std::string_view characters);
    WaitResult Key(std::string_view name);

    // The screen as rows 1..25 with their text, blank rows left out and each
    // row cut after its last character.
    std::map<int, std::string> Shown() const;

    // Game files in the disk folder.
    void PutFile(std::string_view name, std::string_view contents);
    std::optional<std::string> FileContents(std::string_view name) const;
    std::vector<std::string> DiskEntries() const;

    SavedGame gameToSave;
    std::optional<SaveExit> saveExit;
    std::optional<ContinueExit> continueExit;
    HeadlessSession session;
};

class DialogueTest : public ::testing::Test, public DialogueRig {};

// The start position, the person as White at level 4: the game that the
// fixture file first_move_white_level4.gma holds.
SavedGame FirstMoveAsWhiteAtLevel4();
std::string ReadFixture(std::string_view name);

}  // namespace darv::testing
