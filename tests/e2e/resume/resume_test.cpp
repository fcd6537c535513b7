// The game in progress, kept after every move in DARVOLT.RSM, taken up by a program started
// afresh on the same diskette: it goes on at the prompt where the game stood, with the same
// screen, the same board pixels and the same record, as if it had never been interrupted.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "apps/all_programs.h"
#include "common/pgn_files.h"
#include "platform/headless/session.h"
#include "platform/host/scratch_directory.h"

namespace darv {
namespace {

using testing::FileText;
using testing::ScratchDirectory;

constexpr std::string_view kSnapshot = "DARVOLT.RSM";
constexpr std::string_view kRecordFile = "DARVOLT.PGN";

HeadlessOptions KeptOn(const std::filesystem::path& disk, bool resume, double thinking = 0) {
    HeadlessOptions options;
    options.diskDir = disk;
    options.tickLowByte = 7;
    options.minimumThinkingSeconds = thinking;
    options.snapshots = {.keep = true, .resume = resume};
    return options;
}

// One program on the headless machine, driven by keys: words are typed, names in capitals
// with a "+" or of more than one letter ("F2", "CTRL+E", "ESC") are pressed, PAUSE lets the
// person think for two and a half seconds.
class Program {
public:
    Program(HeadlessOptions options, std::string_view name)
        : session_(std::move(options), AllPrograms()) {
        EXPECT_TRUE(session_.Start(name));
        EXPECT_EQ(session_.Wait(), WaitResult::Waiting);
    }

    WaitResult Keys(std::string_view keys) {
        WaitResult result = WaitResult::Waiting;
        while (!keys.empty()) {
            const std::size_t end = keys.find(' ');
            const std::string_view key = keys.substr(0, end);
            if (key == "PAUSE") {
                session_.Run(2.5);  // the person thinks
            } else if (key.starts_with('F') || key.starts_with("CTRL") || key == "ESC") {
                EXPECT_TRUE(session_.Key(key)) << key;
            } else {
                session_.Type(key == "SPACE" ? " " : key);
            }
            result = session_.Wait();
            keys = end == std::string_view::npos ? "" : keys.substr(end + 1);
        }
        return result;
    }

    std::vector<int> Pixels() const {
        std::vector<int> pixels;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) pixels.push_back(session_.PixelAt(x, y));
        }
        return pixels;
    }

    HeadlessSession session_;
};

void ExpectSameScreen(const Program& wentOn, const Program& resumed, std::string_view when) {
    EXPECT_EQ(resumed.session_.Screen(), wentOn.session_.Screen()) << when;
    EXPECT_TRUE(resumed.Pixels() == wentOn.Pixels()) << when << ": the pixels differ";
    EXPECT_EQ(resumed.session_.GameRecord(), wentOn.session_.GameRecord()) << when;
}

void CopySnapshot(const ScratchDirectory& from, const ScratchDirectory& to) {
    to.WriteFile(kSnapshot, from.ReadFile(kSnapshot));
}

struct ResumeCase {
    const char* title;
    const char* program;
    const char* before;  // the keys up to the moment the program is lost
    const char* after;   // the keys that both then go on with
    // The launcher's findings for the first program: a black-and-white display, the picture
    // moved; the program started afresh finds none and takes them from the snapshot.
    bool launcherFindings = false;
};

class ResumeTest : public ::testing::TestWithParam<ResumeCase> {};

// The game is lost at a move prompt: one program goes on, another one starts with the snapshot
// taken there; both show the same and keep the same record, move after move, and both write
// the whole game once when it is left.
TEST_P(ResumeTest, GoesOnAsIfNeverInterrupted) {
    const ResumeCase& c = GetParam();
    ScratchDirectory kept;
    ScratchDirectory taken;
    HeadlessOptions first = KeptOn(kept.path(), false);
    if (c.launcherFindings) first.handoff = {.colourDisplay = 0, .horizontalSync = 43};
    Program wentOn(first, c.program);
    ASSERT_EQ(wentOn.Keys(c.before), WaitResult::Waiting);
    CopySnapshot(kept, taken);
    Program resumed(KeptOn(taken.path(), true), c.program);
    ExpectSameScreen(wentOn, resumed, "taken up");

    ASSERT_EQ(wentOn.Keys(c.after), WaitResult::Waiting);
    ASSERT_EQ(resumed.Keys(c.after), WaitResult::Waiting);
    ExpectSameScreen(wentOn, resumed, "after the next moves");

    ASSERT_EQ(wentOn.Keys("CTRL+E"), WaitResult::Ended);
    ASSERT_EQ(resumed.Keys("CTRL+E"), WaitResult::Ended);
    EXPECT_EQ(taken.ReadFile(kRecordFile), kept.ReadFile(kRecordFile));
    EXPECT_NE(kept.ReadFile(kRecordFile), "");
    // A game left is no longer in progress.
    EXPECT_EQ(taken.ReadFile(kSnapshot), "");
    EXPECT_EQ(kept.ReadFile(kSnapshot), "");
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, ResumeTest,
    ::testing::Values(
        ResumeCase{"Darv1AsWhite", "DARV1", "SPACE 2 Y e2e4 PAUSE g1f3", "f1c4 PAUSE e1g1 d2d3"},
        ResumeCase{"Darv1AsBlackWithSwitchesAndLabels", "DARV1", "SPACE 1 N e2e4 F1 F5 F2 F8 g1f3",
                   "d2d3 b1c3"},
        ResumeCase{"Darv1AfterARefusal", "DARV1", "SPACE 1 Y e2e4 a1a5 SPACE", "d2d4 g1f3"},
        ResumeCase{"Darv1OnABlackAndWhiteDisplay", "DARV1", "SPACE 2 Y d2d4", "c2c4", true},
        ResumeCase{"Darv2", "DARV2", "SPACE e2e4 PAUSE e7e5 g1f3", "b8c6 f1c4 PAUSE g8f6 e1g1"},
        ResumeCase{"Darv2OnABlackAndWhiteDisplay", "DARV2", "SPACE d2d4", "d7d5", true},
        ResumeCase{"Darv2AfterEnPassantChance", "DARV2", "SPACE e2e4 a7a6 e4e5 d7d5", "e5d6 c7d6"}),
    [](const ::testing::TestParamInfo<ResumeCase>& param) { return param.param.title; });

// Lost while the computer thinks: the program started afresh thinks again and makes the same
// move, from the same random numbers.
TEST(ResumeWhileThinking, TheComputerMakesTheSameMove) {
    ScratchDirectory kept;
    ScratchDirectory taken;
    Program wentOn(KeptOn(kept.path(), false, 5.0), "DARV1");
    ASSERT_EQ(wentOn.Keys("SPACE 3 Y e2e4 d2d4"), WaitResult::Waiting);
    wentOn.session_.Type("g1f3");
    wentOn.session_.Run(1.0);
    CopySnapshot(kept, taken);
    EXPECT_NE(taken.ReadFile(kSnapshot).find("\nturn ComputerTurn\n"), std::string::npos);
    ASSERT_EQ(wentOn.session_.Wait(), WaitResult::Waiting);
    Program resumed(KeptOn(taken.path(), true, 5.0), "DARV1");
    ExpectSameScreen(wentOn, resumed, "the computer's move");
}

// Lost during self-play: the program started afresh goes on playing both sides.
TEST(ResumeInSelfPlay, TheEngineGoesOnPlaying) {
    ScratchDirectory kept;
    ScratchDirectory taken;
    Program wentOn(KeptOn(kept.path(), false, 1.0), "DARV1");
    ASSERT_EQ(wentOn.Keys("SPACE 1 Y d2d4"), WaitResult::Waiting);
    wentOn.session_.Key("F3");
    wentOn.session_.Run(3.5);
    CopySnapshot(kept, taken);
    const std::string snapshot = taken.ReadFile(kSnapshot);
    ASSERT_NE(snapshot.find("\nselfplay 1 "), std::string::npos) << snapshot;
    const auto count = [](std::string_view text, std::string_view what) {
        std::size_t found = 0;
        for (std::size_t at = text.find(what); at != std::string_view::npos;
             at = text.find(what, at + 1)) {
            ++found;
        }
        return found;
    };
    // It plays on to the game's end, which the record file holds with every move.
    Program resumed(KeptOn(taken.path(), true, 1.0), "DARV1");
    const std::string record = taken.ReadFile(kRecordFile);
    EXPECT_GT(count(record, "{[%emt"), count(snapshot, "\nply ")) << record;
    EXPECT_EQ(count(record, "[Event "), 1u) << record;
}

// As the page does it when it is hidden or closed: the record as it would be written now, to
// the end of the record file and to the snapshot as written.
void WriteLikeThePage(const ScratchDirectory& disk, std::string_view earlier) {
    const std::string snapshot = disk.ReadFile(kSnapshot);
    const std::size_t block = snapshot.find("\npgn ");
    ASSERT_NE(block, std::string::npos);
    const std::size_t lines = snapshot.find('\n', block + 1) + 1;
    disk.WriteFile(kRecordFile, std::string(earlier) + snapshot.substr(lines));
    disk.WriteFile(kSnapshot, snapshot + "written " + snapshot.substr(block + 5));
}

// The unfinished game written by the page stands in the record file once, with its end, when
// the game is taken up after a reload or goes on in the same page (the tab came back).
TEST(ThePageWroteTheGame, TheGameStandsInTheRecordOnce) {
    const std::string earlier = "[Event \"an earlier game\"]\n\n*\n\n";
    const std::string before = "SPACE e2e4 e7e5 g1f3 b8c6";
    const std::string after = "f1b5 a7a6 CTRL+E";
    ScratchDirectory reference;
    Program wentOn(KeptOn(reference.path(), false), "DARV2");
    ASSERT_EQ(wentOn.Keys(before + ' ' + after), WaitResult::Ended);
    const std::string wholeGame = reference.ReadFile(kRecordFile);

    for (const bool reload : {true, false}) {
        ScratchDirectory disk;
        auto first = std::make_unique<Program>(KeptOn(disk.path(), false), "DARV2");
        ASSERT_EQ(first->Keys(before), WaitResult::Waiting);
        WriteLikeThePage(disk, earlier);
        if (reload) first = std::make_unique<Program>(KeptOn(disk.path(), true), "DARV2");
        ASSERT_EQ(first->Keys(after), WaitResult::Ended);
        EXPECT_EQ(disk.ReadFile(kRecordFile), earlier + wholeGame) << "reload " << reload;
    }
}

TEST(ResumeFromADamagedSnapshot, StartsAtTheTitleWithOneLine) {
    for (const char* program : {"DARV1", "DARV2"}) {
        ScratchDirectory disk;
        ScratchDirectory empty;
        disk.WriteFile(kSnapshot, "DARVOLT game in progress 1\nprogram DARV1\nturn Nowhere\n");
        ::testing::internal::CaptureStderr();
        Program started(KeptOn(disk.path(), true), program);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "DARVOLT.RSM: not a game in progress of " + std::string(program) +
                            "; a new game starts\n");
        Program fresh(KeptOn(empty.path(), false), program);
        EXPECT_EQ(started.session_.Screen(), fresh.session_.Screen()) << program;
        EXPECT_EQ(disk.ReadFile(kSnapshot), "") << program;
    }
}

// Without the setting (a window), no snapshot is written.
TEST(NoSnapshotKept, WithoutTheSetting) {
    ScratchDirectory disk;
    HeadlessOptions options;
    options.diskDir = disk.path();
    Program window(options, "DARV2");
    ASSERT_EQ(window.Keys("SPACE e2e4 e7e5"), WaitResult::Waiting);
    EXPECT_EQ(disk.Entries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace darv
