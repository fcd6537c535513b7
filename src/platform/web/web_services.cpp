#include "platform/web/web_services.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/web/page_bridge.h"

namespace darv {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
// The speaker's loudness, a quarter of full scale as the window starts.
constexpr double kVolume = 0.25;

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

}  // namespace

std::string WebKeyboard::Poll() {
    if (!pump_.HasKey()) pump_.PollSoon();
    return pump_.PopKey();
}

void WebKeyboard::Idle() {
    if (!pump_.HasKey()) pump_.WaitForUser();
}

std::string WebClock::TimeOfDay() {
    const std::tm local = LocalTime(std::time(nullptr));
    char text[40];  // room for any int, though each field has two digits
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59));
    return text;
}

std::uint32_t WebClock::TickCount() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::tm local = LocalTime(whole);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
    const int seconds =
        std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, kSecondsPerDay - 1);
    return static_cast<std::uint32_t>((seconds + std::clamp(fraction, 0.0, 0.999)) *
                                      kTicksPerSecond);
}

double WebClock::SteadySeconds() {
    return page::Now();
}

void WebClock::Sleep(double seconds) {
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
    queueEndSeconds_ = std::max(queueEndSeconds_, page::Now()) + durationSeconds;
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
