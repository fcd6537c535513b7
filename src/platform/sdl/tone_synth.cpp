#include "platform/sdl/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace darv {
namespace {

// Polynomial band-limited step: smooths the jump of a square wave over the
// sample on either side, which removes most of its aliasing.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

constexpr double kAmplitudeGlide = 0.005;

bool Audible(double frequencyHz) {
    return frequencyHz >= ToneSynth::kLowestHz && frequencyHz <= ToneSynth::kHighestHz;
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate) : sampleRate_(sampleRate) {}

std::uint64_t ToneSynth::Push(double frequencyHz, double durationSeconds) {
    const auto samples =
        static_cast<std::int64_t>(std::llround(std::max(durationSeconds, 0.0) * sampleRate_));
    queue_.push_back({++pushed_, Audible(frequencyHz) ? frequencyHz : 0.0, samples});
    return pushed_;
}

float ToneSynth::NextSample(double frequencyHz, bool audible) {
    if (audible) lastFrequencyHz_ = frequencyHz;
    const double fadeStep = 1.0 / (kFadeSeconds * sampleRate_);
    level_ = audible ? std::min(1.0, level_ + fadeStep) : std::max(0.0, level_ - fadeStep);
    // Volume changes glide over a few milliseconds instead of jumping.
    shownAmplitude_ += (amplitude_ - shownAmplitude_) * kAmplitudeGlide;
    if (level_ == 0.0) {
        phase_ = 0.0;  // the next tone starts on a fresh period
        return 0.0f;
    }
    const double dt = lastFrequencyHz_ / sampleRate_;
    double value = phase_ < 0.5 ? 1.0 : -1.0;
    value += PolyBlep(phase_, dt);
    value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value * level_ * shownAmplitude_);
}

void ToneSynth::RetireFinished() {
    while (!queue_.empty() && queue_.front().samplesLeft <= 0) {
        finished_ = queue_.front().number;
        queue_.pop_front();
    }
}

void ToneSynth::Render(std::span<float> samples) {
    if (Idle()) {
        shownAmplitude_ = amplitude_;  // nothing sounds, so the volume may jump
        std::fill(samples.begin(), samples.end(), 0.0f);
        return;
    }
    for (float& sample : samples) {
        RetireFinished();
        if (queue_.empty()) {
            sample = NextSample(0.0, false);
            continue;
        }
        Tone& tone = queue_.front();
        sample = NextSample(tone.frequencyHz, tone.frequencyHz > 0.0);
        --tone.samplesLeft;
    }
    RetireFinished();
}

}  // namespace darv
