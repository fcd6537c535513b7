/*
 * Narrows SDL's list of audio drivers to those worth trying, keeping its order, and checks the
 * file system for signs that ALSA can play.
 */
#include "platform/sdl/audio_drivers.h"

#include <string_view>
#include <system_error>

namespace darv {

std::vector<std::string> AudioDriversToTry(const std::vector<std::string>& offered,
                                           bool alsaCanPlay) {
    std::vector<std::string> drivers;
    for (const std::string& driver : offered) {
        if (driver == "disk" || driver == "dummy") continue;
        if (!alsaCanPlay && (driver == "alsa" || driver == "sndio")) continue;
        drivers.push_back(driver);
    }
    return drivers;
}

bool AlsaCanPlay(const std::filesystem::path& deviceFolder,
                 const std::vector<std::filesystem::path>& configurations) {
    std::error_code error;
    for (const std::filesystem::path& configuration : configurations) {
        // Existence is enough; the configuration's content is not read. A failed check counts as
        // absent.
        if (std::filesystem::exists(configuration, error)) return true;
    }
    // A missing or unreadable folder sets the error, which ends the loop and gives false.
    for (std::filesystem::directory_iterator entry{deviceFolder, error}, end;
         !error && entry != end; entry.increment(error)) {
        // For example pcmC0D0p; a name ending in c is a capture device.
        const std::string name = entry->path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with('p')) return true;
    }
    return false;
}

}  // namespace darv
