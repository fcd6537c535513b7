/*
 * Gives a program its keyboard, clock, speaker and program start in the page. Keyboard, clock and
 * speaker wait through one shared pump, so the browser gets its turn while a program waits for a
 * key, a pause or a sound.
 */
#include "platform/web/web_services.h"

#include <algorithm>

#include "platform/host/local_time.h"
#include "platform/web/page_bridge.h"

namespace darv {
namespace {

// The speaker's loudness, a quarter of full scale as the window starts.
constexpr double kVolume = 0.25;

}  // namespace

std::string WebKeyboard::Poll() {
    if (!pump_.HasKey()) pump_.PollSoon();
    return pump_.PopKey();
}

void WebKeyboard::Idle() {
    if (!pump_.HasKey()) pump_.WaitForUser();
}

void WebKeyboard::IdleFor(double quietSeconds) {
    if (!pump_.HasKey()) pump_.WaitForUser(quietSeconds);
}

std::string WebClock::TimeOfDay() {
    return LocalTimeOfDay();
}

std::uint32_t WebClock::TickCount() {
    return LocalTickCount();
}

double WebClock::SteadySeconds() {
    return page::Now();
}

void WebClock::Sleep(double seconds) {
    // A pause of zero or less still gives the pump a turn.
    if (seconds <= 0.0) {
        pump_.PollSoon();
        return;
    }
    pump_.WaitUntil(page::Now() + seconds);
}

void WebSpeaker::Tone(double frequencyHz, double durationTicks) {
    Note(frequencyHz, durationTicks / kTicksPerSecond, false);
}

void WebSpeaker::Note(double frequencyHz, double durationSeconds, bool background) {
    durationSeconds = std::max(durationSeconds, 0.0);
    // A note starts when the queue ends, or now if it has run dry: with the queue ending at 10.0,
    // a note of 0.25 s ends at 10.25 when asked for at 9.5, and at 12.25 when asked for at 12.0.
    queueEndSeconds_ = std::max(queueEndSeconds_, page::Now()) + durationSeconds;
    // A muted note is sent as a rest of the same length, so muting leaves the timing alone.
    page::PlayNote(muted_ ? 0.0 : frequencyHz, durationSeconds, kVolume);
    if (!background) pump_.WaitUntil(queueEndSeconds_);
}

StartError WebPrograms::Start(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    if (!registry_.contains(upper)) return StartError::NotFound;
    throw ProgramSwitch{std::move(upper)};
}

}  // namespace darv
