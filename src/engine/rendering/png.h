#pragma once

#include "engine/math/color.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Png {

// A decoded image: 8-bit RGBA pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// Writes 8-bit RGBA pixels, rows from the top, as a PNG file. The image data is stored
// uncompressed (deflate's stored blocks), which every PNG reader accepts. False, with a
// log line, when the size does not match the pixels or the file cannot be written.
bool Write(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels);

// Reads a PNG file of any colour type and depth (through libpng) as 8-bit RGBA. Nothing,
// with a log line, when the file is missing, not a PNG, damaged, or larger than maxSide on
// a side (an image that size would ask for more memory than a device has).
std::optional<Image> Read(const std::filesystem::path& path, int maxSide);

} // namespace Engine::Png
