#pragma once

#include <string>

namespace darv {

// The port's settings, from DARVOLT_SCALE (the picture's starting factor,
// 1..16, default 4), DARVOLT_FULLSCREEN (1 starts fullscreen) and
// DARVOLT_VOLUME (0..100, default 25). Values that do not read as such keep
// the default.
struct PortSettings {
    int scale = 4;
    bool fullscreen = false;
    int volumePercent = 25;
};

PortSettings ReadPortSettings(const char* scale, const char* fullscreen, const char* volume);
PortSettings PortSettingsFromEnvironment();

// The name of a screenshot taken at the given local time:
// "darvolt-YYYYMMDD-HHMMSS.png".
std::string ScreenshotName(int year, int month, int day, int hour, int minute, int second);

}  // namespace darv
