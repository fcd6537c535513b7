#include "platform/sdl/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace darv {
namespace {

constexpr int kRate = 48000;

std::vector<float> RenderSeconds(ToneSynth& synth, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    // In buffers, as the audio device asks for them.
    for (std::size_t start = 0; start < samples.size(); start += 1024) {
        const std::size_t count = std::min<std::size_t>(1024, samples.size() - start);
        synth.Render(std::span<float>{samples.data() + start, count});
    }
    return samples;
}

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Sign changes per second, twice the frequency of a square wave.
double Frequency(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
    }
    return changes / 2.0 / (static_cast<double>(to - from) / kRate);
}

TEST(ToneSynth, PlaysEachToneForItsDurationAtItsFrequency) {
    ToneSynth synth{kRate};
    synth.SetAmplitude(0.5);
    EXPECT_EQ(synth.Push(500, 0.25), 1u);
    EXPECT_EQ(synth.Push(0, 0.25), 2u);  // a rest
    EXPECT_EQ(synth.Push(1000, 0.25), 3u);
    const auto samples = RenderSeconds(synth, 1.0);

    EXPECT_NEAR(Frequency(samples, 1000, 11000), 500, 5);
    EXPECT_NEAR(Peak(samples, 1000, 11000), 0.5, 0.05);
    EXPECT_EQ(Peak(samples, 12000 + 400, 24000), 0.0f);  // the rest, after the fade
    EXPECT_NEAR(Frequency(samples, 25000, 35000), 1000, 10);
    EXPECT_EQ(Peak(samples, 36000 + 400, 48000), 0.0f);  // the queue ran dry
    EXPECT_EQ(synth.FinishedThrough(), 3u);
    EXPECT_TRUE(synth.Idle());
}

TEST(ToneSynth, ReportsToneByToneWhatHasBeenPlayed) {
    ToneSynth synth{kRate};
    synth.Push(440, 0.1);
    synth.Push(440, 0.1);
    RenderSeconds(synth, 0.05);
    EXPECT_EQ(synth.FinishedThrough(), 0u);
    RenderSeconds(synth, 0.1);
    EXPECT_EQ(synth.FinishedThrough(), 1u);
    RenderSeconds(synth, 0.1);
    EXPECT_EQ(synth.FinishedThrough(), 2u);
}

TEST(ToneSynth, StartsAndStopsWithoutClicks) {
    ToneSynth synth{kRate};
    synth.SetAmplitude(1.0);
    RenderSeconds(synth, 0.05);  // let the volume settle
    synth.Push(3000, 0.05);
    synth.Push(37, 0.2);  // the refusal tone: long flat stretches between hard edges
    synth.Push(0, 0.05);
    const auto samples = RenderSeconds(synth, 0.4);

    // Out of silence the level rises over the first few milliseconds.
    EXPECT_LT(Peak(samples, 0, 10), 0.1f);
    EXPECT_LT(Peak(samples, 0, 48), 0.4f);
    EXPECT_GT(Peak(samples, 200, 400), 0.9f);
    // Into the rest it falls the same way, under a straight ramp to zero.
    const std::size_t restStart = static_cast<std::size_t>(0.25 * kRate);
    const double fadeSamples = ToneSynth::kFadeSeconds * kRate;
    for (std::size_t i = restStart; i < restStart + 200; ++i) {
        const double ramp = std::max(0.0, 1.0 - (i - restStart) / fadeSamples);
        EXPECT_LE(std::abs(samples[i]), ramp + 0.01) << i;
    }
    EXPECT_GT(std::abs(samples[restStart]), 0.9f);
    EXPECT_EQ(Peak(samples, restStart + 200, samples.size()), 0.0f);
    // Square-wave edges are spread over a couple of samples, not one jump of 2.
    for (std::size_t i = 1; i < restStart; ++i) {
        ASSERT_LT(std::abs(samples[i] - samples[i - 1]), 1.5f) << i;
    }
}

TEST(ToneSynth, FrequenciesOutsideHearingSoundAsSilenceButTakeTheirTime) {
    ToneSynth synth{kRate};
    synth.SetAmplitude(0.5);
    synth.Push(10, 0.1);
    synth.Push(25000, 0.1);
    synth.Push(440, 0.1);
    const auto samples = RenderSeconds(synth, 0.3);
    EXPECT_EQ(Peak(samples, 0, 9600), 0.0f);
    EXPECT_GT(Peak(samples, 9600 + 500, 14400), 0.4f);
    EXPECT_EQ(synth.FinishedThrough(), 3u);
}

TEST(ToneSynth, VolumeChangesGlide) {
    ToneSynth synth{kRate};
    synth.SetAmplitude(0.5);
    synth.Push(100, 1.0);
    auto samples = RenderSeconds(synth, 0.1);
    synth.SetAmplitude(0.0);  // muted in the middle of a tone
    samples = RenderSeconds(synth, 0.1);
    EXPECT_GT(Peak(samples, 0, 10), 0.3f);
    EXPECT_LT(Peak(samples, 4000, 4800), 0.01f);
}

}  // namespace
}  // namespace darv
