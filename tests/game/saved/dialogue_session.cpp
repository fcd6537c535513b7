/*
 * Runs the two dialogues as programs inside a headless session and gives tests their screen, files
 * and results. The constructor registers both programs as lambdas that hold this, so a rig must
 * stay where it was built. Start, Type and Key each run the program up to its next key wait or its
 * end, and the exit it stored can be read after that.
 */
#include "dialogue_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "input/key_reader.h"
#include "rules/position.h"
#include "screen/game_screen.h"
#include "screen/screen_profile.h"

namespace darv::testing {
namespace {

// Binary mode keeps the \r\n line ends that tests compare byte for byte. A file that cannot be
// opened gives an empty string, which is why FileContents checks for existence first.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace

SavedGame FirstMoveAsWhiteAtLevel4() {
    SavedGame game;
    SetUpInitialPosition(game.board);
    game.humanColour = 1;
    game.level = 4;
    game.stopScore = 999;
    game.lastNumber = kOnePlayerLastNumber;
    return game;
}

std::string ReadFixture(std::string_view name) {
    return Contents(std::filesystem::path(DARV_FIXTURES_DIR) / "saved" / name);
}

DialogueRig::DialogueRig(HeadlessOptions options)
    : gameToSave(FirstMoveAsWhiteAtLevel4()),
      session(std::move(options),
              ProgramRegistry{
                  {"SAVE",
                   [this](Platform& platform) {
                       GameScreen screen{platform, profiles::kOnePlayer, 1, 45};
                       screen.SetSoundOn(false);
                       // The dialogue starts from graphics mode, so the 40-column text mode a save
                       // test expects at the first prompt must come from the dialogue itself.
                       platform.display.SetGraphicsMode();
                       KeyReader keys{platform.keyboard};
                       DiskDialogueServices services{screen, keys, platform.disk};
                       saveExit = PrepareSave(services, gameToSave);
                       return 0;
                   }},
                  {"CONTINUE",
                   [this](Platform& platform) {
                       GameScreen screen{platform, profiles::kOnePlayer, 1, 45};
                       platform.display.SetTextMode(40);
                       KeyReader keys{platform.keyboard};
                       DiskDialogueServices services{screen, keys, platform.disk};
                       continueExit = ContinueGame(services);
                       return 0;
                   }},
              }) {}

void DialogueRig::Start(std::string_view program) {
    ASSERT_TRUE(session.Start(program));
    // A program that ends without waiting for a key fails here, but the assertion leaves only
    // Start, not the calling test.
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
}

WaitResult DialogueRig::Type(std::string_view characters) {
    session.Type(characters);
    return session.Wait();
}

WaitResult DialogueRig::Key(std::string_view name) {
    EXPECT_TRUE(session.Key(name)) << name;
    return session.Wait();
}

std::map<int, std::string> DialogueRig::Shown() const {
    std::map<int, std::string> rows;
    const std::vector<std::string> screen = session.Screen();
    for (std::size_t i = 0; i < screen.size(); ++i) {
        std::string row = screen[i];
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased. For "  A " it gives 2, and the text is cut from index 3.
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty()) rows[static_cast<int>(i) + 1] = row;
    }
    return rows;
}

void DialogueRig::PutFile(std::string_view name, std::string_view contents) {
    // The temporary stream closes at the end of the statement, so the contents are in the file
    // before the program runs on.
    std::ofstream(session.DiskDir() / name, std::ios::binary) << contents;
}

std::optional<std::string> DialogueRig::FileContents(std::string_view name) const {
    const std::filesystem::path path = session.DiskDir() / name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    return Contents(path);
}

std::vector<std::string> DialogueRig::DiskEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(session.DiskDir())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator has no fixed order; sorting lets tests compare with a plain list.
    std::ranges::sort(names);
    return names;
}

}  // namespace darv::testing
