// DARVOLT.PRF written over an older one, with each step of the write failing
// in turn, through the launcher's display dialogue: the disk-error dialogue
// comes, the older settings stay whole, R reads them again and a save on a
// sound disk writes the new ones complete; Escape ends the launcher with the
// older file kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/all_programs.h"
#include "failing_file_calls.h"
#include "launcher/preferences_file.h"
#include "platform/headless/session.h"
#include "scratch_directory.h"

namespace darv {
namespace {

using testing::ScratchDirectory;

// A black-and-white display with the picture two steps to the right.
constexpr std::string_view kOlderSettings = " 0  43 \r\n";

class PreferencesFaults : public ::testing::TestWithParam<NamedFailure> {
protected:
    PreferencesFaults() : session_(Options(), AllPrograms()) {}

    HeadlessOptions Options() {
        disk_.WriteFile(kPreferencesFile, kOlderSettings);
        HeadlessOptions options;
        options.diskDir = disk_.path();
        options.fileCalls = &calls_;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(session_.Start("DARVOLT"));
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
        ASSERT_EQ(Text(18, 5, 13), "- B/W Display");
    }

    WaitResult Press(std::string_view name) {
        EXPECT_TRUE(session_.Key(name));
        return session_.Wait();
    }

    // The display dialogue from the title: colour display, standard position.
    void SaveColourSettings() {
        ASSERT_EQ(Press("CTRL+S"), WaitResult::Waiting);
        session_.Type("1");
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
        ASSERT_EQ(Press("ENTER"), WaitResult::Waiting);
    }

    std::string Text(int row, int column, int count) const {
        return session_.Text(row, column, count);
    }

    ScratchDirectory disk_;
    FailingFileCalls calls_;
    HeadlessSession session_;
};

TEST_P(PreferencesFaults, KeepTheOlderSettingsAndGoOnInTheDialogue) {
    calls_.Fail(GetParam().failure);
    SaveColourSettings();
    EXPECT_EQ(Text(1, 1, 12), "  DISK ERROR");
    EXPECT_EQ(disk_.ReadFile(kPreferencesFile), kOlderSettings);
    EXPECT_EQ(disk_.Entries(), std::vector<std::string>{std::string(kPreferencesFile)});

    // R reads the older settings again; once the disk is sound, the new ones are saved.
    calls_.Fail({});
    session_.Type("r");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    EXPECT_EQ(Text(18, 5, 13), "- B/W Display");
    SaveColourSettings();
    EXPECT_EQ(Text(18, 5, 15), "- Color Display");
    EXPECT_EQ(ParsePreferences(disk_.ReadFile(kPreferencesFile)), (DisplaySettings{1, 45}));
    EXPECT_EQ(disk_.Entries(), std::vector<std::string>{std::string(kPreferencesFile)});
}

TEST_P(PreferencesFaults, EscapeFromTheDiskErrorEndsTheLauncherWithTheOlderSettingsKept) {
    calls_.Fail(GetParam().failure);
    SaveColourSettings();
    EXPECT_EQ(Text(1, 1, 12), "  DISK ERROR");
    EXPECT_EQ(Press("ESC"), WaitResult::Ended);
    EXPECT_EQ(disk_.ReadFile(kPreferencesFile), kOlderSettings);
    EXPECT_EQ(disk_.Entries(), std::vector<std::string>{std::string(kPreferencesFile)});
}

INSTANTIATE_TEST_SUITE_P(EachStep, PreferencesFaults, ::testing::ValuesIn(EveryWriteStep()),
                         [](const ::testing::TestParamInfo<NamedFailure>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace darv
