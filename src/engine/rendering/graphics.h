#pragma once

#include "engine/core/object.h"
#include "engine/math/vector2.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Material;
class RenderTexture;
class Shader;
class Texture;

// One pass as Graphics recorded it.
struct GraphicsCall {
    enum class Kind { Blit, BlitMultiTap };
    static constexpr std::size_t maxRecordedTaps = 8;

    Kind kind = Kind::Blit;
    Handle<Texture> source;
    Handle<RenderTexture> destination; // null: the screen
    int sourceWidth = 0;
    int sourceHeight = 0;
    int destinationWidth = 0;
    int destinationHeight = 0;
    Handle<Shader> shader; // the material's; null without one
    // The material itself, so a backend that runs the pass later reads its properties (a
    // material changed after the pass is read as it is then).
    Handle<Material> material;
    std::array<Vector2, maxRecordedTaps> taps{};
    std::size_t tapCount = 0; // the taps given, of which the first maxRecordedTaps are kept

    // The shader's registered name; empty without one.
    std::string shaderName() const;
    std::span<const Vector2> recordedTaps() const;
};

// Full-screen passes between textures. Every pass is recorded; its pixels are computed only
// in the CPU-pixel mode, so an ordinary headless frame stays cheap.
class Graphics {
public:
    // Off by default; tests and the executable's "--cpu-pixels" turn it on.
    static bool cpuPixels();
    static void SetCpuPixels(bool on);

    // Each destination texel takes the source at its centre, with the source's filter; with
    // a material its shader's program computes the texel. A null destination is the screen,
    // which keeps no pixels. The destination becomes the active target.
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr);
    // As Blit, each texel the mean of the source at the offsets (in source texels) around its
    // centre, or what the material's program makes of those taps.
    static void BlitMultiTap(Texture* source, RenderTexture* destination, Material* material,
                             std::span<const Vector2> offsets);

    // The passes since the last ClearCalls. The record keeps the latest maxRecordedCalls.
    static const std::vector<GraphicsCall>& calls();
    static void ClearCalls();
    static constexpr std::size_t maxRecordedCalls = 4096;
};

} // namespace Engine
