// darvicon OUTDIR [SIZE...]: draws the desktop icon with the game's own drawing
// strings (a white king on a dark square, as the board shows it) and writes it
// as OUTDIR/NxN/apps/darvolt.png in the given sizes, by default the hicolor
// ones of the desktop (the browser page asks for 192 and 512).

#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/adapter/adapter.h"
#include "screen/drawing_interpreter.h"
#include "screen/pictures.h"

namespace darv {
namespace {

// The square A1 of the board, as the game draws it: 30 x 24 pixels from
// its top-left corner, the piece anchored 6 right of it and 22 down.
constexpr int kSquareLeft = 0;
constexpr int kSquareTop = 168;
constexpr int kSquareWidth = 30;
constexpr int kSquareHeight = 24;
constexpr int kDarkSquare = 2;
constexpr int kWhitePiece = 3;
// The 320 x 200 picture fills a 4:3 screen, so its pixels are 5 wide and 6 high.
constexpr int kPixelWidth = 5;
constexpr int kPixelHeight = 6;
constexpr int kSamplesPerAxis = 8;

Frame DrawKingSquare() {
    Adapter adapter;
    adapter.SetGraphicsMode();
    adapter.SetGraphicsColours(0, 1);
    adapter.FilledBox(kSquareLeft, kSquareTop, kSquareLeft + kSquareWidth - 1,
                      kSquareTop + kSquareHeight - 1, kDarkSquare);
    DrawingInterpreter drawing(adapter);
    drawing.SetColour(kWhitePiece);
    drawing.Run(std::string(pictures::fileMoveStrings[1]) +
                std::string(pictures::rowMoveStrings[1]));
    drawing.Run(pictures::kKing);
    adapter.Fill(kSquareLeft + 12, kSquareTop + 18, kWhitePiece, kWhitePiece);
    return adapter.Render();
}

// The square scaled into size x size RGBA pixels with its true proportions,
// centred on a transparent ground; each pixel averages 8 x 8 samples.
std::vector<std::uint8_t> IconPixels(const Frame& frame, int size) {
    const double squareWidth = kSquareWidth * kPixelWidth;
    const double squareHeight = kSquareHeight * kPixelHeight;
    const double scale = size / std::max(squareWidth, squareHeight);
    const double left = (size - squareWidth * scale) / 2.0;
    const double top = (size - squareHeight * scale) / 2.0;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double red = 0, green = 0, blue = 0;
            int covered = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const double u = (x + (sx + 0.5) / kSamplesPerAxis - left) / scale;
                    const double v = (y + (sy + 0.5) / kSamplesPerAxis - top) / scale;
                    if (u < 0 || v < 0 || u >= squareWidth || v >= squareHeight) continue;
                    const int column = kSquareLeft + static_cast<int>(u / kPixelWidth);
                    const int row = kSquareTop + static_cast<int>(v / kPixelHeight);
                    const std::uint32_t rgb = frame.rgb[row * frame.width + column];
                    red += (rgb >> 16) & 0xFF;
                    green += (rgb >> 8) & 0xFF;
                    blue += rgb & 0xFF;
                    ++covered;
                }
            }
            if (covered == 0) continue;
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(std::lround(red / covered));
            pixel[1] = static_cast<std::uint8_t>(std::lround(green / covered));
            pixel[2] = static_cast<std::uint8_t>(std::lround(blue / covered));
            pixel[3] = static_cast<std::uint8_t>(
                std::lround(255.0 * covered / (kSamplesPerAxis * kSamplesPerAxis)));
        }
    }
    return pixels;
}

bool WriteRgbaPng(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels,
                  int size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    const bool written =
        png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), size * 4, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace
}  // namespace darv

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: darvicon OUTDIR [SIZE...]" << std::endl;
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 4096 || std::to_string(size) != argv[i]) {
            std::cerr << "darvicon: size " << argv[i] << " is not a number from 1 to 4096"
                      << std::endl;
            return 2;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    const darv::Frame frame = darv::DrawKingSquare();
    for (int size : sizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error ||
            !darv::WriteRgbaPng(folder / "darvolt.png", darv::IconPixels(frame, size), size)) {
            std::cerr << "darvicon: cannot write " << (folder / "darvolt.png").string()
                      << std::endl;
            return 1;
        }
    }
    return 0;
}
