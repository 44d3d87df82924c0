#pragma once

#include "engine/core/object.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

#include <rttr/registration_friend>

namespace Engine {
class Graphic;
}

namespace Qor::UI::Canvas {

// Reveals a text letter by letter: while playing, one more letter (quad) every
// secondsPerLetter of game time. Shown letters are fully opaque, hidden ones fully
// transparent, whatever the text's own alpha, also when it is not playing.
class TypewriterText : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    bool playOnAwake = false;

    float Speed() const { return secondsPerLetter_; }
    void SetSpeed(float secondsPerLetter) { secondsPerLetter_ = secondsPerLetter; }
    bool IsPlaying() const { return isPlaying_; }
    float currentProgress() const { return currentProgress_; }
    Engine::Graphic* Graphic() const;

    void Play();
    // Stops and shows the whole text.
    void Stop();
    // Stop without marking the graphic for rebuild.
    void StopInternal();
    void SetProgress(float progress) { currentProgress_ = progress; }
    static void SetAlpha(Engine::UIVertex& vertex, float alpha);

    void Awake() override;
    void Update() override;
    void ModifyMesh(Engine::VertexHelper& mesh) override;

private:
    float secondsPerLetter_ = 0.005f;
    float currentProgress_ = -1.0f;
    bool isPlaying_ = false;
    mutable Engine::Handle<Engine::Graphic> cachedGraphic_;
};

} // namespace Qor::UI::Canvas
