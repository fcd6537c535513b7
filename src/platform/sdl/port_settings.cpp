/*
 * Builds a screenshot's file name from a date and time, zero-padded so that names sort by time.
 */
#include "platform/sdl/port_settings.h"

#include <cstdio>

namespace darv {

std::string ScreenshotName(int year, int month, int day, int hour, int minute, int second) {
    char name[64];
    std::snprintf(name, sizeof name, "darvolt-%04d%02d%02d-%02d%02d%02d.png", year, month, day,
                  hour, minute, second);
    return name;
}

}  // namespace darv
