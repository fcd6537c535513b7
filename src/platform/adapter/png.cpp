/*
 * Carries pictures between 0xRRGGBB pixel values and PNG files through libpng's simplified
 * interface, with packed three-byte pixels as the form in between. Writing checks the frame, packs
 * it, encodes it to a temporary file and renames that; reading decodes into a byte buffer and
 * rebuilds the pixels from it.
 */
#include "platform/adapter/png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace darv {
namespace {

constexpr int kBytesPerPixel = 3;

// Shifts fix the order as red, green, blue whatever the byte order of the machine: 0xAA5500
// becomes AA, 55, 00.
std::vector<png_byte> ToBytes(const Frame& frame) {
    std::vector<png_byte> bytes;
    bytes.reserve(frame.rgb.size() * kBytesPerPixel);
    for (std::uint32_t rgb : frame.rgb) {
        bytes.push_back(static_cast<png_byte>(rgb >> 16));
        bytes.push_back(static_cast<png_byte>(rgb >> 8));
        bytes.push_back(static_cast<png_byte>(rgb));
    }
    return bytes;
}

}  // namespace

bool WritePng(const std::string& path, const Frame& frame) {
    // libpng works out how much to read from the width, height and stride, so a shorter rgb would
    // be read past its end.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgb.size() != static_cast<std::size_t>(frame.width) * frame.height) {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    const std::vector<png_byte> bytes = ToBytes(frame);
    const std::string temporary = path + ".tmp";
    const bool written = png_image_write_to_file(&image, temporary.c_str(), 0, bytes.data(),
                                                 frame.width * kBytesPerPixel, nullptr) != 0;
    png_image_free(&image);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // A failed encode and a failed rename both end here, before the target has been replaced.
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool WriteScreenshot(const std::string& path, const Adapter& adapter) {
    return WritePng(path, adapter.Render());
}

std::optional<Frame> ReadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
    // PNG_IMAGE_SIZE depends on the format, so this must come before the buffer is sized; it also
    // has libpng convert other pixel layouts to RGB.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    Frame frame;
    frame.width = static_cast<int>(image.width);
    frame.height = static_cast<int>(image.height);
    frame.rgb.reserve(static_cast<std::size_t>(frame.width) * frame.height);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += kBytesPerPixel) {
        frame.rgb.push_back((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) |
                            bytes[i + 2]);
    }
    return frame;
}

}  // namespace darv
