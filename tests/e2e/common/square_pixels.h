#pragma once

#include <string_view>

#include "platform/adapter/adapter.h"

namespace darv::testing {

// The middle of a board square named as the screen names it ("E2"): file
// letters from the left, row digits from the bottom, 30 x 24 pixels each.
inline Point SquareCentre(std::string_view name) {
    const int file = name[0] - 'A' + 1;
    const int row = name[1] - '0';
    return {(file - 1) * 30 + 15, (8 - row) * 24 + 12};
}

}  // namespace darv::testing
