/*
 * Compares two frames row by row and widens one set of inclusive bounds with each row that
 * differs.
 */
#include "platform/picture/changed_area.h"

#include <algorithm>
#include <cassert>

namespace darv {

std::optional<PixelRect> ChangedArea(const Frame& before, const Frame& after) {
    assert(before.width == after.width && before.height == after.height);
    const int width = after.width;
    // Starts past the last column, so that the first differing row always lowers it.
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < after.height; ++y) {
        const auto rowStart = static_cast<std::ptrdiff_t>(y) * width;
        const auto* old = before.rgb.data() + rowStart;
        const auto* now = after.rgb.data() + rowStart;
        if (std::equal(old, old + width, now)) continue;
        if (top < 0) top = y;
        bottom = y;
        // Neither scan needs a bounds check, since the row is known to hold a difference.
        int first = 0;
        while (old[first] == now[first]) ++first;
        int last = width - 1;
        while (old[last] == now[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return std::nullopt;
    // Both edges are inclusive: columns 3 to 5 make a width of 3.
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace darv
