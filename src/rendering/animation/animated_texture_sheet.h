#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/rendering/renderer.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Animation {

// Plays a texture laid out as a grid of frames (read along each row, the top row first) on
// the shared material of its object's renderer, so every renderer with that material shows
// the same frame. After the last frame it starts again (Loop), stays there and stops
// (ClampForever), or goes back to the first and stops (any other mode).
class AnimatedTextureSheet : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    float fps = 30.0f; // positive; otherwise the sheet stands still
    int height = 1;    // rows, at least 1 (less counts as 1)
    int width = 1;     // columns, at least 1
    Engine::WrapMode wrapeMode = Engine::WrapMode::Loop;
    bool autoStart = true;

    // Run-time state.
    float time = 0.0f; // since the last frame change
    float invertedFrameRate = 1.0f / 30.0f;
    int numTotalFrames = 1;
    int currentFrame = 0;
    bool play = true;
    Engine::Vector2 frame{0.0f, 0.0f}; // the current frame's place in the grid, from the top left
    Engine::Vector2 size{1.0f, 1.0f};
    Engine::Handle<Engine::Renderer> cachedRenderer;

    float FPS() const { return fps; }
    void SetFPS(float value);
    int Height() const { return height; }
    void SetHeight(int value);
    int Width() const { return width; }
    void SetWidth(int value);

    void Play() { play = true; }
    // Recomputes frame from currentFrame and applies it.
    void UpdateFrame();
    // Gives the material the current frame while playing, or whenever forced.
    void UpdateUVs(bool force);

    void Awake() override;
    void Update() override;

private:
    int Rows() const { return height < 1 ? 1 : height; }
    int Columns() const { return width < 1 ? 1 : width; }
    void WarnOfBadValues() const;
};

} // namespace Qor::Animation
