#pragma once

#include <cstdint>

#include "platform/adapter/adapter.h"

namespace darv {

// One way of putting the adapter's picture into the window: the picture
// placed by LayOutPicture on the border colour, nearest-neighbour scaled.
class WindowPresenter {
public:
    virtual ~WindowPresenter() = default;

    // `whole` when what the window showed before can no longer be trusted
    // (exposed, resized, a mode change of the window).
    virtual void Present(const Frame& frame, std::uint32_t borderRgb, int shiftPixels,
                         bool whole) = 0;
    // The device lost what it held (textures, surfaces): built again at the
    // next present.
    virtual void Reset() = 0;
};

}  // namespace darv
