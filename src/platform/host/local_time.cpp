/*
 * Reads the host's clock afresh on each call, breaks it down into local time and either formats
 * the fields as text or scales them to timer ticks.
 */
#include "platform/host/local_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/clock.h"

namespace darv {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

}  // namespace

std::string ScreenshotName(int year, int month, int day, int hour, int minute, int second) {
    char name[64];
    std::snprintf(name, sizeof name, "darvolt-%04d%02d%02d-%02d%02d%02d.png", year, month, day,
                  hour, minute, second);
    return name;
}

std::string LocalScreenshotName() {
    const std::tm local = LocalTime(std::time(nullptr));
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar numbers.
    return ScreenshotName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec);
}

std::string LocalTimeOfDay() {
    const std::tm local = LocalTime(std::time(nullptr));
    char text[40];  // room for any int, though each field has two digits
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59));
    return text;
}

std::uint32_t LocalTickCount() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::tm local = LocalTime(whole);
    // to_time_t may round up instead of truncating, which makes this negative; the clamp below
    // then counts it as 0.
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
    // A leap second at 23:59:60 would give 86400; the cap holds it at 86399, so the count stays
    // within the day.
    const int seconds =
        std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, kSecondsPerDay - 1);
    // The cast drops the part tick: 10.5 seconds after midnight give 191.
    return static_cast<std::uint32_t>((seconds + std::clamp(fraction, 0.0, 0.999)) *
                                      kTicksPerSecond);
}

}  // namespace darv
