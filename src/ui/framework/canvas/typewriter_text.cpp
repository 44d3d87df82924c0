/*
 * Reveals text by rewriting vertex alpha. Update advances the progress and marks the graphic
 * dirty, and the mesh rebuild then calls ModifyMesh, which turns progress into a letter count and
 * ends the playback once all are shown.
 */
#include "ui/framework/canvas/typewriter_text.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Qor::UI::Canvas {

Engine::Graphic* TypewriterText::Graphic() const
{
    if (!cachedGraphic_)
        cachedGraphic_ = graphic();
    return cachedGraphic_.Get();
}

void TypewriterText::Awake()
{
    if (playOnAwake)
        Play();
}

void TypewriterText::Play()
{
    isPlaying_ = true;
    currentProgress_ = 0.0f;
}

void TypewriterText::Stop()
{
    StopInternal();
    if (Engine::Graphic* target = Graphic())
        target->SetVerticesDirty();
}

void TypewriterText::StopInternal()
{
    isPlaying_ = false;
    // A negative progress means no reveal is under way, so ModifyMesh shows every letter.
    currentProgress_ = -1.0f;
}

void TypewriterText::SetAlpha(Engine::UIVertex& vertex, float alpha)
{
    vertex.color.a = static_cast<std::uint8_t>(static_cast<int>(alpha * 255.0f));
}

void TypewriterText::Update()
{
    if (!isPlaying_)
        return;
    currentProgress_ += Engine::Time::deltaTime();
    if (Engine::Graphic* target = Graphic())
        target->SetVerticesDirty();
}

void TypewriterText::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    const int letters = mesh.currentVertCount() / 4;
    int visible = letters;
    if (currentProgress_ >= 0.0f) {
        // At 0.005 seconds per letter, a progress of 0.012 gives floor(2.4) = 2 letters, so
        // vertices 0 to 7 are opaque. The limit is applied before the cast, which keeps a huge
        // quotient out of the int.
        const float shown = secondsPerLetter_ > 0.0f ? std::floor(currentProgress_ / secondsPerLetter_)
                                                      : static_cast<float>(letters);
        visible = static_cast<int>(std::min(shown, static_cast<float>(letters)));
    }
    Engine::UIVertex vertex;
    for (int i = 0; i < letters * 4; ++i) {
        mesh.PopulateUIVertex(vertex, i);
        SetAlpha(vertex, i / 4 < visible ? 1.0f : 0.0f);
        mesh.SetUIVertex(vertex, i);
    }
    // StopInternal avoids marking the graphic dirty during its own rebuild. Empty text ends here
    // at once.
    if (visible >= letters)
        StopInternal();
}

} // namespace Qor::UI::Canvas
