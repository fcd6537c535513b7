// A saved game written over an older one, with each step of the write failing
// in turn, through both game programs: the disk-error dialogue comes, the
// older game stays whole, a retry once the disk is sound saves the new game
// complete, and the game goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/all_programs.h"
#include "failing_file_calls.h"
#include "game/saved/saved_game.h"
#include "platform/headless/session.h"

namespace darv {
namespace {

struct SaveFaultCase {
    const char* program;
    NamedFailure fault;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class SavedGameFaults : public ::testing::TestWithParam<SaveFaultCase> {
protected:
    SavedGameFaults() : session_(Options(), AllPrograms()) {}

    HeadlessOptions Options() {
        HeadlessOptions options;
        options.tickLowByte = 7;
        options.fileCalls = &calls_;
        return options;
    }

    WaitResult Type(std::string_view keys) {
        session_.Type(keys);
        return session_.Wait();
    }
    WaitResult Press(std::string_view name) {
        EXPECT_TRUE(session_.Key(name));
        return session_.Wait();
    }

    bool IsOnePlayer() const { return std::string_view(GetParam().program) == "DARV1"; }

    // The title, and for the one-player program level 1 with White.
    void StartGame() {
        ASSERT_EQ(Type(" "), WaitResult::Waiting);
        if (IsOnePlayer()) {
            ASSERT_EQ(Type("1"), WaitResult::Waiting);
            ASSERT_EQ(Type("y"), WaitResult::Waiting);
        }
    }

    // F9, the diskette prompt and the name; the replace warning answered with P.
    void SaveAs(char letter, bool replacing) {
        ASSERT_EQ(Press("F9"), WaitResult::Waiting);
        ASSERT_EQ(Type(" "), WaitResult::Waiting);
        ASSERT_EQ(Type(std::string(1, letter)), WaitResult::Waiting);
        if (replacing) {
            ASSERT_EQ(Text(17, 1, 16), "will be REPLACED");
            ASSERT_EQ(Type("p"), WaitResult::Waiting);
        }
    }

    std::string Text(int row, int column, int count) const {
        return session_.Text(row, column, count);
    }
    std::string GameFile() const { return ReadFile(session_.DiskDir() / "DARVOLT.GMA"); }

    FailingFileCalls calls_;
    HeadlessSession session_;
};

TEST_P(SavedGameFaults, KeepTheOlderGameAndGoOnInTheDialogue) {
    ASSERT_TRUE(session_.Start(GetParam().program));
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    StartGame();
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    SaveAs('a', false);
    ASSERT_EQ(Text(2, 1, 33), "<C> - Continue game or <Q> - Quit");
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    const std::string older = GameFile();
    ASSERT_TRUE(ParseSavedGame(older).has_value());

    // One more move, then the save over the older game fails at the step.
    ASSERT_EQ(Type(IsOnePlayer() ? "d2d4" : "e7e5"), WaitResult::Waiting);
    calls_.Fail(GetParam().fault.failure);
    SaveAs('a', true);
    EXPECT_EQ(Text(2, 1, 10), "DISK ERROR");
    EXPECT_EQ(GameFile(), older);
    EXPECT_EQ(Entries(session_.DiskDir()), std::vector<std::string>{"DARVOLT.GMA"});

    // A retry on the failing disk fails alike; once it is sound, it saves.
    ASSERT_EQ(Type("r"), WaitResult::Waiting);
    ASSERT_EQ(Type("a"), WaitResult::Waiting);
    ASSERT_EQ(Type("p"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 10), "DISK ERROR");
    EXPECT_EQ(GameFile(), older);
    calls_.Fail({});
    ASSERT_EQ(Type("r"), WaitResult::Waiting);
    ASSERT_EQ(Type("a"), WaitResult::Waiting);
    ASSERT_EQ(Type("p"), WaitResult::Waiting);
    ASSERT_EQ(Text(2, 1, 33), "<C> - Continue game or <Q> - Quit");
    const std::string newer = GameFile();
    EXPECT_NE(newer, older);
    EXPECT_TRUE(ParseSavedGame(newer).has_value());
    EXPECT_EQ(Entries(session_.DiskDir()), std::vector<std::string>{"DARVOLT.GMA"});

    // And the game goes on.
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    EXPECT_FALSE(session_.Ended());
    EXPECT_NE(Text(2, 1, 33), "<C> - Continue game or <Q> - Quit");
}

TEST_P(SavedGameFaults, EscapeFromTheDiskErrorGoesBackToTheGameWithTheOlderGameKept) {
    ASSERT_TRUE(session_.Start(GetParam().program));
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    StartGame();
    SaveAs('a', false);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    const std::string older = GameFile();
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    calls_.Fail(GetParam().fault.failure);
    SaveAs('a', true);
    EXPECT_EQ(Text(2, 1, 10), "DISK ERROR");
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    EXPECT_FALSE(session_.Ended());
    EXPECT_EQ(GameFile(), older);
    EXPECT_EQ(Entries(session_.DiskDir()), std::vector<std::string>{"DARVOLT.GMA"});
}

std::vector<SaveFaultCase> AllCases() {
    std::vector<SaveFaultCase> cases;
    for (const char* program : {"DARV1", "DARV2"}) {
        for (const NamedFailure& fault : EveryWriteStep()) cases.push_back({program, fault});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStep, SavedGameFaults, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<SaveFaultCase>& param) {
                             return std::string(param.param.program) + "_" + param.param.fault.name;
                         });

}  // namespace
}  // namespace darv
