/*
 * Opens an SDL audio device and feeds it from a tone synthesiser that two threads share. The
 * caller's thread queues tones, asks for progress and sets the amplitude under the device lock,
 * while SDL's audio thread renders samples through Callback. The synthesiser exists exactly as
 * long as the device is open, so a non-zero device number is the test made before using it. Volume
 * and mute are kept apart from the device and applied again at each opening.
 */
#include "platform/sdl/audio_output.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/audio_drivers.h"

namespace darv {
namespace {

constexpr int kSampleRate = 48000;
// About 21 ms a buffer: few wake-ups of the audio thread, short enough that a
// tone starts without a noticeable delay.
constexpr Uint16 kBufferSamples = 1024;
// A full-volume square wave at half of full scale is loud enough.
constexpr double kFullVolumeAmplitude = 0.5;

// Locks the audio thread out while the queue is changed.
class AudioLock {
public:
    // SDL does not run the callback while the device is locked, so the lock should be held only
    // briefly.
    explicit AudioLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
    ~AudioLock() { SDL_UnlockAudioDevice(device_); }

private:
    SDL_AudioDeviceID device_;
};

std::vector<std::string> OfferedDrivers() {
    const int count = SDL_GetNumAudioDrivers();
    std::vector<std::string> drivers;
    drivers.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
    return drivers;
}

bool AlsaMayPlay() {
    std::vector<std::filesystem::path> configurations{"/etc/asound.conf"};
    if (const char* home = SDL_getenv("HOME"); home != nullptr && *home != '\0') {
        configurations.push_back(std::filesystem::path(home) / ".asoundrc");
    }
    return AlsaCanPlay("/dev/snd", configurations);
}

}  // namespace

AudioOutput::AudioOutput(int volumePercent) : volumePercent_(std::clamp(volumePercent, 0, 100)) {}

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open() {
    // A second call keeps the open device and its queue.
    if (device_ != 0) return true;
    // A driver the user names is taken as SDL takes it.
    if (const char* named = SDL_getenv("SDL_AUDIODRIVER"); named != nullptr && *named != '\0') {
        return OpenWithDriver(nullptr);
    }
    for (const std::string& driver : AudioDriversToTry(OfferedDrivers(), AlsaMayPlay())) {
        if (OpenWithDriver(driver.c_str())) return true;
    }
    return false;
}

bool AudioOutput::OpenWithDriver(const char* driver) {
    // The hint is needed only while the subsystem starts; resetting it afterwards keeps this
    // choice from carrying over to a later start.
    if (driver != nullptr) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &AudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from the request. SDL converts the rest, so Callback can rely
    // on mono float samples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        // Balances the successful start above, so that the next driver in the list can be started
        // afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A newly opened device is paused. The synthesiser, built for the rate actually obtained, and
    // its amplitude must be in place before the unpausing below, because Callback uses synth_
    // unchecked.
    synth_.emplace(obtained.freq);
    ApplyAmplitude();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Close() {
    if (device_ == 0) return;
    // Closing comes first: once it returns the callback no longer runs, and the synthesiser can be
    // destroyed.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    synth_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<AudioOutput*>(self);
    // SDL gives the length in bytes; 4096 bytes are 1024 float samples.
    output.synth_->Render(std::span<float>{reinterpret_cast<float*>(stream),
                                           static_cast<std::size_t>(length) / sizeof(float)});
}

std::uint64_t AudioOutput::Push(double frequencyHz, double durationSeconds) {
    if (device_ == 0) return 0;
    const AudioLock lock{device_};
    // The lock is released only after the result has been obtained.
    return synth_->Push(frequencyHz, durationSeconds);
}

std::uint64_t AudioOutput::FinishedThrough() {
    if (device_ == 0) return 0;
    const AudioLock lock{device_};
    return synth_->FinishedThrough();
}

void AudioOutput::SetVolume(int percent) {
    volumePercent_ = std::clamp(percent, 0, 100);
    ApplyAmplitude();
}

void AudioOutput::SetMuted(bool muted) {
    muted_ = muted;
    ApplyAmplitude();
}

void AudioOutput::ApplyAmplitude() {
    // Without a device the stored volume and mute simply wait for OpenWithDriver to apply them.
    if (device_ == 0) return;
    const AudioLock lock{device_};
    // A volume of 25 gives 0.5 * 25 / 100 = 0.125. Muting leaves the volume itself unchanged, so
    // unmuting restores it.
    synth_->SetAmplitude(muted_ ? 0.0 : kFullVolumeAmplitude * volumePercent_ / 100.0);
}

}  // namespace darv
