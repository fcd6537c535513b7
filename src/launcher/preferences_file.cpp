#include "launcher/preferences_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/text/basic_numbers.h"

namespace darv {

namespace {

constexpr std::string_view kSeparators = " ,\t\r\n";
constexpr char kEndOfFileMark = '\x1A';

// The next item after the separators in front of it; empty at the end.
std::string_view NextItem(std::string_view& text) {
    const std::size_t start = text.find_first_not_of(kSeparators);
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    const std::string_view item = text.substr(start, end - start);
    text.remove_prefix(end);
    return item;
}

// An item read into a 16-bit integer: rounded half away from zero.
std::optional<std::int16_t> IntegerItem(std::string_view item) {
    if (item.empty()) return std::nullopt;
    const auto numbers = ParseNumbers(item);
    if (!numbers || numbers->size() != 1) return std::nullopt;
    const double rounded = std::round(numbers->front());
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

std::string FormatPreferences(const DisplaySettings& settings) {
    return FormatInteger(settings.colourDisplay) + FormatInteger(settings.horizontalSync) + "\r\n";
}

std::optional<DisplaySettings> ParsePreferences(std::string_view text) {
    text = text.substr(0, text.find(kEndOfFileMark));
    const auto colourDisplay = IntegerItem(NextItem(text));
    const auto horizontalSync = IntegerItem(NextItem(text));
    if (!colourDisplay || !horizontalSync) return std::nullopt;
    return DisplaySettings{*colourDisplay, *horizontalSync};
}

DiskResult<DisplaySettings> ReadPreferences(Disk& disk) {
    auto contents = disk.Read(kPreferencesFile, kPreferencesMaxBytes);
    if (const auto* failure = std::get_if<DiskError>(&contents)) return *failure;
    const auto settings = ParsePreferences(std::get<std::string>(contents));
    if (!settings) return DiskError::Other;
    return *settings;
}

DiskError WritePreferences(Disk& disk, const DisplaySettings& settings) {
    return disk.Write(kPreferencesFile, FormatPreferences(settings));
}

}  // namespace darv
