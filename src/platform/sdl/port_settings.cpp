#include "platform/sdl/port_settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace darv {
namespace {

std::optional<int> WholeNumber(const char* text, int lowest, int highest) {
    if (text == nullptr) return std::nullopt;
    const std::string_view view{text};
    int value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc{} || end != view.data() + view.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

}  // namespace

PortSettings ReadPortSettings(const char* scale, const char* fullscreen, const char* volume) {
    PortSettings settings;
    settings.scale = WholeNumber(scale, 1, 16).value_or(settings.scale);
    settings.fullscreen = WholeNumber(fullscreen, 0, 1).value_or(0) == 1;
    settings.volumePercent = WholeNumber(volume, 0, 100).value_or(settings.volumePercent);
    return settings;
}

PortSettings PortSettingsFromEnvironment() {
    return ReadPortSettings(std::getenv("DARVOLT_SCALE"), std::getenv("DARVOLT_FULLSCREEN"),
                            std::getenv("DARVOLT_VOLUME"));
}

std::string ScreenshotName(int year, int month, int day, int hour, int minute, int second) {
    char name[64];
    std::snprintf(name, sizeof name, "darvolt-%04d%02d%02d-%02d%02d%02d.png", year, month, day,
                  hour, minute, second);
    return name;
}

}  // namespace darv
