/*
 * Scales through two lookup tables, one per axis, that give the source column or row for each
 * pixel of the placed picture. Place builds them and has to come first. Scale reads them forwards,
 * from window pixel to source pixel; TargetArea searches them backwards, from a source area to the
 * window pixels showing it. TargetArea and WholeArea also clip to the target, which gives the kind
 * of area that Scale requires.
 */
#include "platform/picture/picture_scaler.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace darv {
namespace {

// The first and one-past-the-last index whose sample lies in [first, end):
// the samples never decrease, so the indices form one run.
std::pair<int, int> SampleRun(const std::vector<int>& samples, int first, int end) {
    // For 3 source pixels on 7 window pixels the samples are 0,0,1,1,1,2,2, so source range [1, 2)
    // gives the run [2, 5).
    const auto begin = std::lower_bound(samples.begin(), samples.end(), first);
    const auto stop = std::lower_bound(begin, samples.end(), end);
    return {static_cast<int>(begin - samples.begin()), static_cast<int>(stop - samples.begin())};
}

std::optional<PixelRect> Clipped(int left, int top, int right, int bottom, int width, int height) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    if (left >= right || top >= bottom) return std::nullopt;
    return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace

std::vector<int> NearestSamples(int sourceLength, int targetLength) {
    // A target length of zero or less gives an empty table, and the loop with its division is
    // never entered.
    std::vector<int> samples(static_cast<std::size_t>(std::max(targetLength, 0)));
    const std::int64_t doubledTarget = 2 * static_cast<std::int64_t>(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        // The last index gives (2 * target - 1) * source / (2 * target), which stays below the
        // source length, so no sample points past the source.
        samples[i] =
            static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * sourceLength / doubledTarget);
    }
    return samples;
}

void PictureScaler::Place(const PixelRect& picture, int sourceWidth, int sourceHeight) {
    // Compares with the previous placement, so the members may be overwritten only after both
    // checks. A picture that merely moves keeps its tables.
    if (sourceWidth != sourceWidth_ || picture.width != picture_.width) {
        sourceColumn_ = NearestSamples(sourceWidth, picture.width);
    }
    if (sourceHeight != sourceHeight_ || picture.height != picture_.height) {
        sourceRow_ = NearestSamples(sourceHeight, picture.height);
    }
    picture_ = picture;
    sourceWidth_ = sourceWidth;
    sourceHeight_ = sourceHeight;
}

std::optional<PixelRect> PictureScaler::TargetArea(const PixelRect& source, int targetWidth,
                                                   int targetHeight) const {
    const auto [left, right] = SampleRun(sourceColumn_, source.x, source.x + source.width);
    const auto [top, bottom] = SampleRun(sourceRow_, source.y, source.y + source.height);
    // When scaling down, some source pixels are shown nowhere: 4 pixels on 2 give samples 1 and 3,
    // so source pixel 0 has an empty run.
    if (left >= right || top >= bottom) return std::nullopt;
    return Clipped(picture_.x + left, picture_.y + top, picture_.x + right, picture_.y + bottom,
                   targetWidth, targetHeight);
}

std::optional<PixelRect> PictureScaler::WholeArea(int targetWidth, int targetHeight) const {
    return Clipped(picture_.x, picture_.y, picture_.x + picture_.width,
                   picture_.y + picture_.height, targetWidth, targetHeight);
}

void PictureScaler::Scale(const std::uint32_t* source, const PixelTarget& target,
                          const PixelRect& area) const {
    assert(area.x >= std::max(0, picture_.x) && area.y >= std::max(0, picture_.y));
    assert(area.x + area.width <= std::min(target.width, picture_.x + picture_.width));
    assert(area.y + area.height <= std::min(target.height, picture_.y + picture_.height));
    // Tables count from the picture's own edge: with the picture at x = -10 and the area at 0,
    // reading starts at entry 10.
    const int firstColumn = area.x - picture_.x;
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * sizeof(std::uint32_t);
    const std::uint32_t* previousOut = nullptr;
    // No source row is -1, so the first row is always scaled and previousOut is set before any
    // copy.
    int previousRow = -1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const int row = sourceRow_[y - picture_.y];
        std::uint32_t* out =
            target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitchPixels + area.x;
        // Window rows that show the same source row are copies of the first.
        if (row == previousRow) {
            std::memcpy(out, previousOut, rowBytes);
            continue;
        }
        const std::uint32_t* in = source + static_cast<std::ptrdiff_t>(row) * sourceWidth_;
        for (int x = 0; x < area.width; ++x) out[x] = in[sourceColumn_[firstColumn + x]];
        previousRow = row;
        previousOut = out;
    }
}

}  // namespace darv
