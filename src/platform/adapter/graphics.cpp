#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/adapter/adapter.h"
#include "platform/adapter/display_layout.h"

namespace darv {
namespace {

// The 320 x 200 picture fills a 4:3 screen, so a pixel is 5/6 as wide as it
// is tall and a round circle is 5/6 as high, in pixels, as it is wide.
constexpr int kAspectNumerator = 5;
constexpr int kAspectDenominator = 6;

}  // namespace

bool Adapter::OnScreen(int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

void Adapter::PutPixel(int x, int y, int colour) {
    const std::uint32_t offset = layout::PixelByte(x, y);
    const int shift = layout::PixelShift(x);
    const auto cleared = static_cast<std::uint8_t>(memory_[offset] & ~(3 << shift));
    WriteMemory(offset, static_cast<std::uint8_t>(cleared | ((colour & 3) << shift)));
}

int Adapter::PixelColour(int x, int y) const {
    return (memory_[layout::PixelByte(x, y)] >> layout::PixelShift(x)) & 3;
}

void Adapter::SetPixel(int x, int y, int colour) {
    pen_ = {x, y};
    if (mode_ == VideoMode::Graphics && OnScreen(x, y)) PutPixel(x, y, colour);
}

int Adapter::PixelAt(int x, int y) const {
    if (mode_ != VideoMode::Graphics || !OnScreen(x, y)) return 0;
    return PixelColour(x, y);
}

void Adapter::Line(int x0, int y0, int x1, int y1, int colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    for (;;) {
        SetPixel(x, y, colour);
        if (x == x1 && y == y1) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Adapter::Box(int x0, int y0, int x1, int y1, int colour) {
    Line(x0, y0, x1, y0, colour);
    Line(x1, y0, x1, y1, colour);
    Line(x1, y1, x0, y1, colour);
    Line(x0, y1, x0, y0, colour);
    pen_ = {x1, y1};
}

void Adapter::FilledBox(int x0, int y0, int x1, int y1, int colour) {
    pen_ = {x1, y1};
    if (mode_ != VideoMode::Graphics) return;
    const int left = std::max(std::min(x0, x1), 0);
    const int right = std::min(std::max(x0, x1), kScreenWidth - 1);
    const int top = std::max(std::min(y0, y1), 0);
    const int bottom = std::min(std::max(y0, y1), kScreenHeight - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) PutPixel(x, y, colour);
    }
}

void Adapter::Fill(int x, int y, int fillColour, int borderColour) {
    pen_ = {x, y};
    if (mode_ != VideoMode::Graphics || !OnScreen(x, y)) return;
    fillColour &= 3;
    borderColour &= 3;
    // Scanline fill: each stacked point seeds one horizontal run; the rows
    // above and below the run get one seed for each stretch they can pass.
    // The visited map lets the fill cross pixels that already have the fill
    // colour without going round in circles.
    std::vector<bool> visited(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, false);
    const auto passable = [&](int px, int py) {
        return !visited[py * kScreenWidth + px] && PixelColour(px, py) != borderColour;
    };
    std::vector<Point> seeds{{x, y}};
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        if (!passable(seed.x, seed.y)) continue;
        int left = seed.x;
        while (left > 0 && passable(left - 1, seed.y)) --left;
        int right = seed.x;
        while (right < kScreenWidth - 1 && passable(right + 1, seed.y)) ++right;
        for (int px = left; px <= right; ++px) {
            visited[seed.y * kScreenWidth + px] = true;
            PutPixel(px, seed.y, fillColour);
        }
        for (const int row : {seed.y - 1, seed.y + 1}) {
            if (row < 0 || row >= kScreenHeight) continue;
            bool inStretch = false;
            for (int px = left; px <= right; ++px) {
                const bool open = passable(px, row);
                if (open && !inStretch) seeds.push_back({px, row});
                inStretch = open;
            }
        }
    }
}

void Adapter::Circle(int cx, int cy, int radius, int colour) {
    // Midpoint ellipse with the radii rx and ry, in two regions: first where
    // the outline is flatter than 45 degrees (x steps every pixel), then where
    // it is steeper (y steps every pixel). Decision values are kept four times
    // as large so that they stay whole numbers. Each step moves to a pixel
    // that touches the previous one, so the outline has no gaps.
    const std::int64_t rx = std::abs(radius);
    const std::int64_t ry = (rx * kAspectNumerator + kAspectDenominator / 2) / kAspectDenominator;
    const auto plotQuadrants = [&](std::int64_t dx, std::int64_t dy) {
        const int ix = static_cast<int>(dx);
        const int iy = static_cast<int>(dy);
        SetPixel(cx + ix, cy + iy, colour);
        SetPixel(cx - ix, cy + iy, colour);
        SetPixel(cx + ix, cy - iy, colour);
        SetPixel(cx - ix, cy - iy, colour);
    };
    const std::int64_t rx2 = rx * rx;
    const std::int64_t ry2 = ry * ry;
    std::int64_t x = 0;
    std::int64_t y = ry;
    std::int64_t slopeX = 0;            // 2 * ry2 * x
    std::int64_t slopeY = 2 * rx2 * y;  // 2 * rx2 * y
    std::int64_t decision = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (slopeX < slopeY) {
        plotQuadrants(x, y);
        ++x;
        slopeX += 2 * ry2;
        if (decision < 0) {
            decision += 4 * (ry2 + slopeX);
        } else {
            --y;
            slopeY -= 2 * rx2;
            decision += 4 * (ry2 + slopeX - slopeY);
        }
    }
    decision = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        plotQuadrants(x, y);
        --y;
        slopeY -= 2 * rx2;
        if (decision > 0) {
            decision += 4 * (rx2 - slopeY);
        } else {
            ++x;
            slopeX += 2 * ry2;
            decision += 4 * (rx2 - slopeY + slopeX);
        }
    }
    pen_ = {cx, cy};
}

PixelBlock Adapter::GetBlock(int x0, int y0, int x1, int y1) const {
    const int left = std::min(x0, x1);
    const int top = std::min(y0, y1);
    PixelBlock block;
    block.width = std::abs(x1 - x0) + 1;
    block.height = std::abs(y1 - y0) + 1;
    block.pixels.reserve(static_cast<std::size_t>(block.width) * block.height);
    for (int y = top; y < top + block.height; ++y) {
        for (int x = left; x < left + block.width; ++x) {
            block.pixels.push_back(static_cast<std::uint8_t>(PixelAt(x, y)));
        }
    }
    return block;
}

void Adapter::PutBlock(int x, int y, const PixelBlock& block) {
    if (mode_ != VideoMode::Graphics) return;
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column) {
            if (!OnScreen(x + column, y + row)) continue;
            PutPixel(x + column, y + row, block.pixels[row * block.width + column]);
        }
    }
}

}  // namespace darv
