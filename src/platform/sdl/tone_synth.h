#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace darv {

// Sounds the speaker's queue of tones as a square wave. Edges are
// band-limited and every start and stop is faded over a few milliseconds, so
// nothing clicks. Not thread-safe: the audio output locks around it.
class ToneSynth {
public:
    // Frequencies outside what can be heard sound as silence.
    static constexpr double kLowestHz = 20.0;
    static constexpr double kHighestHz = 20000.0;
    static constexpr double kFadeSeconds = 0.003;

    explicit ToneSynth(int sampleRate);

    // Queues a tone; 0 Hz is a rest. Returns the tone's number (1, 2, ...).
    std::uint64_t Push(double frequencyHz, double durationSeconds);
    // The number of the last tone that has been fully rendered.
    std::uint64_t FinishedThrough() const { return finished_; }
    bool Idle() const { return queue_.empty() && level_ == 0.0; }
    // Peak amplitude, 0..1.
    void SetAmplitude(double amplitude) { amplitude_ = amplitude; }

    void Render(std::span<float> samples);

private:
    struct Tone {
        std::uint64_t number;
        double frequencyHz;  // 0 for silence
        std::int64_t samplesLeft;
    };

    float NextSample(double frequencyHz, bool audible);
    void RetireFinished();

    int sampleRate_;
    double amplitude_ = 0.0;
    double shownAmplitude_ = 0.0;
    std::deque<Tone> queue_;
    std::uint64_t pushed_ = 0;
    std::uint64_t finished_ = 0;
    double phase_ = 0.0;            // 0..1 through the current period
    double lastFrequencyHz_ = 0.0;  // keeps sounding while a tone fades out
    double level_ = 0.0;            // fade envelope, 0..1
};

}  // namespace darv
