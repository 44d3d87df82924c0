#pragma once

#include "engine/math/color.h"
#include "engine/rendering/texture.h"

#include <rttr/registration_friend>

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// A texture with its pixels in memory, row by row from the bottom left. Pixels are
// written with SetPixel and reach what draws the texture at Apply. Authored, the pixels are
// listed in the file, or come from a PNG image under content/ named by "file".
class Texture2D : public Texture {
    RTTR_ENABLE(Texture)
    RTTR_REGISTRATION_FRIEND
public:
    // The largest side; bigger sizes would ask for more memory than a device has.
    static constexpr int maxSize = 8192;

    // A texture of the size, every pixel clear. Sides outside 1..maxSize are limited to
    // that range with a warning.
    static Texture2D* Create(int width, int height);

    // Outside the texture, the nearest edge pixel (as a texture clamped at its edges reads).
    Color GetPixel(int x, int y) const;
    Color ReadTexel(int x, int y) const override { return GetPixel(x, y); }
    // Outside the texture, nothing is written and a warning names the pixel.
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color>& pixels() const { return pixels_; }

    // Hands the pixels written since the last Apply to what draws the texture.
    void Apply();
    bool HasUnappliedChanges() const { return unapplied_; }
    // Counts the Apply calls, so a drawing backend knows when to take the pixels again.
    int appliedRevision() const { return appliedRevision_; }

    // Takes the size and pixels of a PNG image under content/ (a relative path that stays
    // inside it) and applies them. False, with a log line, when the path leaves content/ or
    // the image does not load; the texture is then left as it was.
    bool LoadPng(const std::string& contentPath);

    // With a "file", the image is loaded and the authored size and pixels give way to it.
    // Authored sizes are limited as in Create; a pixel list of another length is cut or
    // filled with clear pixels, with a warning.
    void OnAfterDeserialize();

private:
    void Resize(int width, int height);
    // The size is checked against the pixel list as well: reflection may write it alone.
    std::size_t PixelIndex(int x, int y) const;

    std::vector<Color> pixels_;
    std::string file_; // authored: a PNG image under content/
    bool unapplied_ = false;
    int appliedRevision_ = 0;
};

} // namespace Engine
