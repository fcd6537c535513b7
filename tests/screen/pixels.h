#pragma once

#include <set>
#include <utility>

#include "platform/adapter/adapter.h"

namespace darv::testing {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the graphics screen in the given colour.
inline PixelSet PixelsOfColour(const Adapter& display, int colour) {
    PixelSet pixels;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (display.PixelAt(x, y) == colour) pixels.insert({x, y});
        }
    }
    return pixels;
}

// The colours of a rectangle, corners inclusive, row by row.
inline std::vector<int> Area(const Adapter& display, int x0, int y0, int x1, int y1) {
    std::vector<int> colours;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) colours.push_back(display.PixelAt(x, y));
    }
    return colours;
}

}  // namespace darv::testing
