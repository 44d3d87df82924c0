/*
 * Steps a frame counter over time and shows the matching cell of a texture grid by writing scale
 * and offset to the shared material. Awake looks up the renderer, counts the frames and shows the
 * first one. Update then advances the counter, UpdateFrame turns it into a cell and UpdateUVs
 * writes it.
 */
#include "rendering/animation/animated_texture_sheet.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "rendering/animation/texture_sheet.h"

#include <string>

namespace Qor::Animation {

void AnimatedTextureSheet::SetFPS(float value)
{
    fps = value;
    invertedFrameRate = 1.0f / fps;
}

void AnimatedTextureSheet::SetHeight(int value)
{
    height = value;
    size.y = 1.0f / static_cast<float>(Rows());
}

void AnimatedTextureSheet::SetWidth(int value)
{
    width = value;
    size.x = 1.0f / static_cast<float>(Columns());
}

void AnimatedTextureSheet::WarnOfBadValues() const
{
    std::string bad;
    // Written as a negation so that NaN is caught along with zero and negative rates.
    if (!(fps > 0.0f))
        bad += " fps " + std::to_string(fps) + " (the sheet stands still);";
    if (height < 1 || width < 1)
        bad += " " + std::to_string(width) + " x " + std::to_string(height) + " frames (read as at least 1);";
    if (!bad.empty())
        Engine::Log::Warning("AnimatedTextureSheet on " + sceneObject()->name() + ":" + bad, this);
}

void AnimatedTextureSheet::Awake()
{
    CachedComponent::Awake();
    cachedRenderer = sceneObject()->GetComponent<Engine::Renderer>();
    WarnOfBadValues();
    invertedFrameRate = 1.0f / fps;
    time = 0.0f;
    play = autoStart;
    numTotalFrames = Rows() * Columns();
    currentFrame = 0;
    size = {1.0f / static_cast<float>(Columns()), 1.0f / static_cast<float>(Rows())};
    // Shows the first frame even without autoStart, because UpdateFrame forces the write.
    UpdateFrame();
}

void AnimatedTextureSheet::Update()
{
    if (!play || !(fps > 0.0f))
        return;
    time += Engine::Time::deltaTime();
    if (time < invertedFrameRate)
        return;
    // The excess is dropped and at most one frame passes per update: at 10 fps, a 0.25 s update
    // still moves on by one.
    time = 0.0f;
    if (++currentFrame >= numTotalFrames) {
        if (wrapeMode == Engine::WrapMode::Loop) {
            currentFrame = 0;
        } else if (wrapeMode == Engine::WrapMode::ClampForever) {
            // With 4 x 2 frames the counter reaches 8 and returns to 7, so the last frame stays.
            currentFrame = numTotalFrames - 1;
            play = false;
        } else {
            currentFrame = 0;
            play = false;
        }
    }
    UpdateFrame();
}

void AnimatedTextureSheet::UpdateFrame()
{
    frame = Rendering::SheetFrame(currentFrame, Columns(), Rows());
    // Forced, since Update may have cleared play just before the closing frame is written.
    UpdateUVs(true);
}

void AnimatedTextureSheet::UpdateUVs(bool force)
{
    if (!play && !force)
        return;
    Engine::Renderer* renderer = cachedRenderer.Get();
    Engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material)
        return;
    const std::string& property = Engine::Material::mainTextureProperty;
    material->SetTextureScale(property, size);
    material->SetTextureOffset(property, Rendering::SheetOffset(frame, size));
}

} // namespace Qor::Animation
