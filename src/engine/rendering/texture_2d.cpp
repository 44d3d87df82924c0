/*
 * Keeps a texture's colours in one list and fills it from code, from a PNG or from authored data.
 * Create and LoadPng set the size and the list together, while OnAfterDeserialize tries the file
 * first and otherwise repairs the size and list it was given. SetPixel only marks the texture as
 * changed; Apply clears the mark and raises the revision, and LoadPng calls it itself.
 */
#include "engine/rendering/texture_2d.h"

#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/rendering/png.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
namespace {

int LimitedSide(int side, const std::string& what)
{
    const int limited = Mathf::Clamp(side, 1, Texture2D::maxSize);
    if (limited != side)
        Log::Warning(what + " " + std::to_string(side) + " is outside 1.." + std::to_string(Texture2D::maxSize) +
                     "; it is made " + std::to_string(limited));
    return limited;
}

} // namespace

Texture2D* Texture2D::Create(int width, int height)
{
    auto* texture = DataAsset::Create<Texture2D>();
    // Both sides are at least 1 before Resize turns them into an unsigned pixel count.
    texture->Resize(LimitedSide(width, "Texture2D: width"), LimitedSide(height, "Texture2D: height"));
    return texture;
}

void Texture2D::Resize(int width, int height)
{
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::clear);
}

Color Texture2D::GetPixel(int x, int y) const
{
    if (width_ < 1 || height_ < 1)
        return Color::clear;
    // The clamp is independent of wrapMode: (-1, 0) reads the pixel (0, 0) even on a repeating
    // texture.
    const std::size_t index = PixelIndex(Mathf::Clamp(x, 0, width_ - 1), Mathf::Clamp(y, 0, height_ - 1));
    return index < pixels_.size() ? pixels_[index] : Color::clear;
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    // The range tests come before PixelIndex, where a negative coordinate would turn into a huge
    // unsigned one. The index alone would not do: in a width of 4, (4, 0) has the index of (0, 1).
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || PixelIndex(x, y) >= pixels_.size()) {
        Log::Warning("Texture2D '" + name() + "': the pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") is outside its " + std::to_string(width_) + "x" + std::to_string(height_) + " pixels",
                     this);
        return;
    }
    pixels_[PixelIndex(x, y)] = color;
    unapplied_ = true;
}

std::size_t Texture2D::PixelIndex(int x, int y) const
{
    // In a width of 10, (3, 2) is index 23. The factors are widened before they are multiplied, so
    // the product is not limited to int.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

void Texture2D::Apply()
{
    unapplied_ = false;
    // The revision rises even when no pixel was written since the last call.
    ++appliedRevision_;
}

bool Texture2D::LoadPng(const std::string& contentPath)
{
    const std::optional<std::filesystem::path> file = ContentFileInside(contentPath);
    if (!file) {
        Log::Error("Texture2D '" + name() + "': the image path '" + contentPath +
                       "' is not a path inside content/; the image was not loaded",
                   this);
        return false;
    }
    std::optional<Png::Image> image = Png::Read(*file, maxSize);
    if (!image)
        return false;
    // Members change only from here on, after the path and the image have both been accepted.
    width_ = image->width;
    height_ = image->height;
    pixels_.resize(image->pixels.size());
    // The file's rows run from the top, the texture's from the bottom.
    const auto w = static_cast<std::size_t>(width_);
    // In a height of 4, the file's row 0 lands in row 3 and its row 3 in row 0.
    for (std::size_t row = 0; row < static_cast<std::size_t>(height_); ++row)
        for (std::size_t x = 0; x < w; ++x)
            pixels_[(static_cast<std::size_t>(height_) - 1 - row) * w + x] = Color(image->pixels[row * w + x]);
    Apply();
    return true;
}

void Texture2D::OnAfterDeserialize()
{
    const std::string what = "Texture2D '" + name() + "': ";
    // An image that fails to load falls through to the authored size and pixels, which are then
    // checked like those of a texture without a file.
    if (!file_.empty() && LoadPng(file_))
        return;
    width_ = LimitedSide(width_, what + "width");
    height_ = LimitedSide(height_, what + "height");
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // The list is cut or filled at its end, not row by row, so pixels listed for another width
    // keep their order but move to other positions.
    if (pixels_.size() != count) {
        Log::Warning(what + std::to_string(pixels_.size()) + " pixels for " + std::to_string(width_) + "x" +
                     std::to_string(height_) + "; the list is cut or filled with clear pixels");
        pixels_.resize(count, Color::clear);
    }
}

} // namespace Engine
