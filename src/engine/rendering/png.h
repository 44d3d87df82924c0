#pragma once

#include "engine/math/color.h"

#include <filesystem>
#include <span>

namespace Engine::Png {

// Writes 8-bit RGBA pixels, rows from the top, as a PNG file. The image data is stored
// uncompressed (deflate's stored blocks), which every PNG reader accepts. False, with a
// log line, when the size does not match the pixels or the file cannot be written.
bool Write(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels);

} // namespace Engine::Png
