#pragma once

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine

namespace Qor::Extensions {

// Sizing of canvas raw images to their texture's pixels.
class RawImageExtension {
public:
    RawImageExtension() = delete;

    // Native size; with keepScale and a main texture, then the texture's size in even pixels.
    static void MakePixelPerfect(Engine::RawImage* image, bool keepScale);
    // With a main texture, the width that gives its even proportions at the current height;
    // the height stays. A texture whose even height is 0 leaves the width as it is.
    static void ApplyRatio(Engine::RawImage* image);
    // Sets the texture, then MakePixelPerfect (keeping the scale) and ApplyRatio as asked.
    static void ApplyTexture(Engine::RawImage* image, Engine::Texture* texture, bool makePixelPerfect,
                             bool keepRatio);
};

} // namespace Qor::Extensions
