#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace darv {

// The audio drivers to try, in SDL's order, when the user has named none.
// The ALSA library prints its errors to the terminal, so the drivers that
// speak through it (alsa, and sndio without its server) are tried only when
// ALSA has something to play on; the drivers that play nowhere (disk,
// dummy) never are, as SDL itself does.
std::vector<std::string> AudioDriversToTry(const std::vector<std::string>& offered,
                                           bool alsaCanPlay);

// Whether ALSA has a playback device in the device folder (a pcmC*D*p node)
// or a configuration of its own that may name one elsewhere.
bool AlsaCanPlay(const std::filesystem::path& deviceFolder,
                 const std::vector<std::filesystem::path>& configurations);

}  // namespace darv
