#pragma once

#include <optional>
#include <string>

#include "platform/adapter/adapter.h"

namespace darv {

// Writes the frame as an RGB PNG. The picture goes to a temporary file beside
// the target first and is renamed into place, so an existing picture is never
// left half-written. False when the file cannot be written.
bool WritePng(const std::string& path, const Frame& frame);

// The adapter's picture as it stands, for screenshots and the png command.
bool WriteScreenshot(const std::string& path, const Adapter& adapter);

// Reads an RGB or RGBA PNG back as a frame (alpha dropped); for comparing
// pictures in tests. Nothing when the file is missing or not a PNG.
std::optional<Frame> ReadPng(const std::string& path);

}  // namespace darv
