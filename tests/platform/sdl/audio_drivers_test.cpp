/*
 * Checks which SDL audio drivers are tried and in what order, and how files show whether ALSA can
 * play. AlsaCanPlay is given its device folder and configuration files as arguments, so a folder
 * made for the test can take the place of the real ones.
 */
#include "platform/sdl/audio_drivers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace darv {
namespace {

const std::vector<std::string> kOffered{"pulseaudio", "alsa", "sndio", "pipewire",
                                        "dsp",        "disk", "dummy"};

TEST(AudioDriversToTry, AlsaAndItsUsersOnlyWhenAlsaCanPlay) {
    // The offered order is kept. The disk and dummy drivers are left out either way, since neither
    // makes a sound.
    EXPECT_EQ(AudioDriversToTry(kOffered, true),
              (std::vector<std::string>{"pulseaudio", "alsa", "sndio", "pipewire", "dsp"}));
    EXPECT_EQ(AudioDriversToTry(kOffered, false),
              (std::vector<std::string>{"pulseaudio", "pipewire", "dsp"}));
    EXPECT_TRUE(AudioDriversToTry({}, true).empty());
}

class AlsaCanPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removed first as well as last, because a run that was broken off may have left files
        // behind.
        folder_ = std::filesystem::path(::testing::TempDir()) / "alsa_can_play";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "snd");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void Touch(const std::filesystem::path& file) { std::ofstream{folder_ / file}; }

    std::filesystem::path folder_;
};

TEST_F(AlsaCanPlayTest, APlaybackDeviceOrAConfigurationCounts) {
    const std::filesystem::path snd = folder_ / "snd";
    const std::filesystem::path asoundrc = folder_ / ".asoundrc";
    EXPECT_FALSE(AlsaCanPlay(folder_ / "missing", {asoundrc}));
    // A capture device, the control and the timer play nothing.
    Touch("snd/pcmC0D0c");
    Touch("snd/controlC0");
    Touch("snd/timer");
    EXPECT_FALSE(AlsaCanPlay(snd, {asoundrc}));
    // The last letter tells the direction: p for playback, c for capture.
    Touch("snd/pcmC0D0p");
    EXPECT_TRUE(AlsaCanPlay(snd, {}));
    // One existing configuration file is enough, even with no device folder. Any file will do, so
    // the empty timer file serves as one.
    EXPECT_TRUE(AlsaCanPlay(folder_ / "missing", {folder_ / "nothing", folder_ / "snd/timer"}));
}

}  // namespace
}  // namespace darv
