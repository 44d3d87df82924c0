#pragma once

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Qor::Extensions {

// Sizing of canvas images to their sprite's pixels. Each acts only when the image has a sprite
// and a main texture, and its sprite is drawn whole (a simple or filled image, or a sprite
// without a border): a sliced or tiled image keeps the size it was laid out at.
class ImageExtension {
public:
    ImageExtension() = delete;

    // Native size; with keepScale, then the sprite rectangle's size in even pixels.
    static void MakePixelPerfect(Engine::Image* image, bool keepScale);
    // The width that gives the sprite's even proportions at the current height; the height
    // stays. A sprite whose even height is 0 leaves the width as it is.
    static void ApplyRatio(Engine::Image* image);
    // Sets the sprite, then MakePixelPerfect (keeping the scale) and ApplyRatio as asked.
    static void ApplySprite(Engine::Image* image, Engine::Sprite* sprite, bool makePixelPerfect, bool keepRatio);
};

} // namespace Qor::Extensions
