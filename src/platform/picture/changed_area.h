#pragma once

#include <optional>

#include "platform/adapter/adapter.h"
#include "platform/picture/picture_layout.h"

namespace darv {

// The smallest rectangle of source pixels that holds every difference between
// two frames of the same size; nothing when they are equal.
std::optional<PixelRect> ChangedArea(const Frame& before, const Frame& after);

}  // namespace darv
