// The framebuffer presenter on SDL's offscreen video driver, whose window
// framebuffer is plain memory that the test reads back.
#include "platform/sdl/surface_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/picture/picture_layout.h"

namespace darv {
namespace {

constexpr std::uint32_t kBlue = 0x0000AA;
constexpr std::uint32_t kRed = 0xAA0000;

// Each test hands the presenter a frame and compares the whole window, pixel by pixel, with a
// picture worked out separately here. Stale pixels outside a redrawn area therefore fail a test
// just as wrong ones inside it do.
class SurfacePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        // At factor 1 the picture takes 320 by 240 of this window, leaving 96 columns and 32 rows
        // for the border.
        window_ = SDL_CreateWindow("test", 0, 0, 416, 272, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        auto made = SurfacePresenter::Create(window_);
        // std::get below throws if the variant holds the other alternative, so this must stop the
        // setup first.
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<SurfacePresenter>>(made));
        presenter_ = std::move(std::get<std::unique_ptr<SurfacePresenter>>(made));
    }
    void TearDown() override {
        // The presenter goes before the window it was created on. TearDown also runs after a
        // failed SetUp, when either may still be null.
        presenter_.reset();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_VideoQuit();
    }

    // The window's pixels as 0xRRGGBB.
    std::vector<std::uint32_t> Shown() {
        // Fetched anew on each call, because resizing a window invalidates the surface SDL
        // returned earlier.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < surface->h; ++y) {
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // the cast to 32-bit pixels.
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(row[x], surface->format, &r, &g, &b);
                pixels.push_back(std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b);
            }
        }
        return pixels;
    }

    // What the window must show: the border, and inside the picture's place
    // the source pixel under the centre of each window pixel.
    std::vector<std::uint32_t> Expected(const Frame& frame, std::uint32_t border, int shift) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const PixelRect place = LayOutPicture(width, height, shift).picture;
        std::vector<std::uint32_t> pixels(std::size_t(width) * height, border);
        // Clipping to the window keeps the index in range when the picture's place reaches past an
        // edge.
        for (int y = std::max(place.y, 0); y < std::min(place.y + place.height, height); ++y) {
            for (int x = std::max(place.x, 0); x < std::min(place.x + place.width, width); ++x) {
                // The half moves from the pixel's edge to its centre. With 640 source columns in
                // 320 window columns, offset 0 gives 0.5 * 2 = 1, so column 1 shows; with 200 rows
                // in 240, offsets 2 and 3 both give row 2.
                const int column = int(std::floor((x - place.x + 0.5) * frame.width / place.width));
                const int row = int(std::floor((y - place.y + 0.5) * frame.height / place.height));
                pixels[std::size_t(y) * width + x] =
                    frame.rgb[std::size_t(row) * frame.width + column];
            }
        }
        return pixels;
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SurfacePresenter> presenter_;
};

// Cells of 3 by 5 pixels make a small misplacement visible, and neither colour equals a border
// colour used here.
Frame Checkered(int width) {
    Frame frame{width, 200, std::vector<std::uint32_t>(std::size_t(width) * 200)};
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.rgb[y * width + x] = ((x / 3 + y / 5) % 2 == 0) ? 0x55FFFF : 0xFF55FF;
        }
    }
    return frame;
}

// Nothing is clipped: the rectangle must lie inside the frame.
void Paint(Frame& frame, int left, int top, int width, int height, std::uint32_t rgb) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) frame.rgb[y * frame.width + x] = rgb;
    }
}

TEST_F(SurfacePresenterTest, ChangesAfterTheFirstPictureKeepTheWindowWhole) {
    Frame frame = Checkered(320);
    presenter_->Present(frame, kBlue, 0, true);
    EXPECT_EQ(Shown(), Expected(frame, kBlue, 0));

    Paint(frame, 290, 180, 24, 12, 0xFFFFFF);  // as a clock's digits change
    presenter_->Present(frame, kBlue, 0, false);
    EXPECT_EQ(Shown(), Expected(frame, kBlue, 0));

    // A new border or shift repaints the window, though no whole redraw was asked for.
    presenter_->Present(frame, kRed, 0, false);
    EXPECT_EQ(Shown(), Expected(frame, kRed, 0));
    presenter_->Present(frame, kRed, 48, false);
    EXPECT_EQ(Shown(), Expected(frame, kRed, 48));
    presenter_->Present(frame, kRed, -8, false);
    EXPECT_EQ(Shown(), Expected(frame, kRed, -8));

    // So does a change of width, as between 40 and 80 columns.
    const Frame wide = Checkered(640);
    // Border, shift and window size stay as they were, so the frame's width is the only cause for
    // a full repaint.
    presenter_->Present(wide, kRed, -8, false);
    EXPECT_EQ(Shown(), Expected(wide, kRed, -8));
}

TEST_F(SurfacePresenterTest, AShiftFarBeyondTheBorderKeepsTheWholePictureInTheWindow) {
    const Frame frame = Checkered(320);
    // Register 2 at 0 and at 255 in the 40-column timing.
    for (const int shift : {360, -1680}) {
        presenter_->Present(frame, kBlue, shift, false);
        const std::vector<std::uint32_t> shown = Shown();
        EXPECT_EQ(shown, Expected(frame, kBlue, shift)) << shift;
        // Expected clips the picture to the window, so the comparison above would also pass with
        // part of it pushed outside. Counting the pixels that are not border rules that out.
        const auto pictureShown = std::count_if(shown.begin(), shown.end(),
                                                [](std::uint32_t rgb) { return rgb != kBlue; });
        EXPECT_EQ(pictureShown, 320 * 240) << "the whole picture at factor 1, shift " << shift;
    }
}

TEST_F(SurfacePresenterTest, AResizedWindowGetsTheWholePictureAtItsNewSize) {
    const Frame frame = Checkered(320);
    presenter_->Present(frame, kBlue, 0, true);
    // Sizes at factors 3 and 2, and one too small for whole pixels.
    for (const auto& [width, height] : {std::pair{1248, 816}, {900, 650}, {300, 180}}) {
        // The presenter is not told of the new size, and the next call asks for no whole redraw.
        SDL_SetWindowSize(window_, width, height);
        presenter_->Present(frame, kBlue, 0, false);
        EXPECT_EQ(Shown(), Expected(frame, kBlue, 0)) << width << "x" << height;
    }
}

TEST_F(SurfacePresenterTest, AResetDrawsEverythingAgain) {
    const Frame frame = Checkered(320);
    presenter_->Present(frame, kBlue, 0, true);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Blackens the window behind the presenter's back. Frame, border and shift then stay the same,
    // so any pixel it skips after the reset remains black and fails.
    SDL_FillRect(surface, nullptr, 0);
    presenter_->Reset();
    presenter_->Present(frame, kBlue, 0, false);
    EXPECT_EQ(Shown(), Expected(frame, kBlue, 0));
}

}  // namespace
}  // namespace darv
