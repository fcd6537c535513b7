#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/display_settings.h"
#include "platform/disk.h"

namespace darv {

inline constexpr std::string_view kPreferencesFile = "DARVOLT.PRF";
// The most the preferences are read of: the launcher writes two numbers in nine bytes, and a
// file that is larger by far is damaged (a pipe, a device, a padded file).
inline constexpr std::size_t kPreferencesMaxBytes = 256;

// One line of two numbers in numeric output, colourDisplay then
// horizontalSync: " 1  45 " and carriage return, line feed.
std::string FormatPreferences(const DisplaySettings& settings);

// The first two numbers of the file, separated by blanks, commas or line
// ends, each rounded to a whole number and taken as it stands. Nothing when
// the file holds fewer than two numbers, a first or second item that is not
// a number, or a value outside the 16-bit range.
std::optional<DisplaySettings> ParsePreferences(std::string_view text);

// A file that is there but cannot be understood reads as DiskError::Other.
DiskResult<DisplaySettings> ReadPreferences(Disk& disk);
DiskError WritePreferences(Disk& disk, const DisplaySettings& settings);

}  // namespace darv
