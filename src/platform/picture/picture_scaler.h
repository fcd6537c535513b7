#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/picture/picture_layout.h"

namespace darv {

// A block of 32-bit window pixels that the scaler writes into.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitchPixels = 0;
    int width = 0;
    int height = 0;
};

// Nearest-neighbour scaling of the picture into its place in the window.
// Every window pixel shows the source pixel under its centre, so a pixel's
// value depends on its position alone: redrawing a part of the picture gives
// exactly what redrawing all of it gives there, without seams.
class PictureScaler {
public:
    // Where the picture goes and how large its source is; the sample tables
    // are built again only when either changed.
    void Place(const PixelRect& picture, int sourceWidth, int sourceHeight);

    // The window pixels, inside a target of the given size, that show any of
    // the source area; nothing when none of them is in the target.
    std::optional<PixelRect> TargetArea(const PixelRect& source, int targetWidth,
                                        int targetHeight) const;
    // The whole picture as far as it lies inside the target.
    std::optional<PixelRect> WholeArea(int targetWidth, int targetHeight) const;

    // Writes the window pixels of the area (inside the target and the picture)
    // from a source of the placed size, row by row.
    void Scale(const std::uint32_t* source, const PixelTarget& target, const PixelRect& area) const;

private:
    PixelRect picture_;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    std::vector<int> sourceColumn_;  // per window column of the picture
    std::vector<int> sourceRow_;     // per window row of the picture
};

// The source pixel under the centre of each of `targetLength` pixels that
// show `sourceLength` pixels: ((2i + 1) * source) / (2 * target).
std::vector<int> NearestSamples(int sourceLength, int targetLength);

}  // namespace darv
