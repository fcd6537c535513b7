#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/sdl/tone_synth.h"

namespace darv {

// The speaker's sound device: a queue of tones played by the audio thread.
// Without a device the tones are dropped and the caller keeps their timing.
class AudioOutput {
public:
    explicit AudioOutput(int volumePercent);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    // Tries SDL_AUDIODRIVER when the user names one, else the drivers that
    // can start without noise on the terminal (AudioDriversToTry), in turn.
    // False when none gives a device: the game goes on silent.
    bool Open();
    void Close();
    bool HasDevice() const { return device_ != 0; }

    // The tone's number; without a device 0.
    std::uint64_t Push(double frequencyHz, double durationSeconds);
    // The number of the last tone that has been sent to the device.
    std::uint64_t FinishedThrough();

    int Volume() const { return volumePercent_; }
    void SetVolume(int percent);
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);

private:
    // With the driver named, or SDL's own choice for nullptr.
    bool OpenWithDriver(const char* driver);
    static void Callback(void* self, Uint8* stream, int length);
    void ApplyAmplitude();

    SDL_AudioDeviceID device_ = 0;
    std::optional<ToneSynth> synth_;
    int volumePercent_;
    bool muted_ = false;
};

}  // namespace darv
