#include "behaviour/actions/fade_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/rendering/gui.h"

#include <rttr/variant.h>

namespace StateMachine::Action::EngineCamera {

void ScreenFade::OnEnter()
{
    currentTime = -Read(delay);
    if (!ownsTexture_ || !texture) {
        Engine::Texture2D* white = Engine::Texture2D::Create(1, 1);
        white->SetName("Fade");
        white->SetPixel(0, 0, Engine::Color::white);
        white->Apply();
        texture = white;
        ownsTexture_ = true;
    }
    // The entry frame draws too: it shows the start colour, not a frame of the default one.
    Blend();
}

void ScreenFade::OnUpdate()
{
    currentTime += Engine::Time::deltaTime();
    Blend();
    if (currentTime > Read(time))
        SendEventToRunner(*this, Read(finishEvent));
}

void ScreenFade::OnImmediateGui()
{
    // The GUI pass can come before the entry, when nothing has been blended yet.
    const Engine::Texture2D* cover = texture.Get();
    if (!cover || !ownsTexture_)
        return;
    const Engine::Color previous = Engine::Gui::color();
    Engine::Gui::SetColor(colorLerp);
    Engine::Gui::DrawTexture(Engine::Gui::ScreenRect(), cover);
    Engine::Gui::SetColor(previous);
}

void ScreenFade::OnDestroy()
{
    if (ownsTexture_)
        Engine::Object::Destroy(texture.Get());
    StateAction::OnDestroy();
}

float ScreenFade::Progress() const
{
    const float duration = Read(time);
    // No time to blend over: the fade jumps to its end colour once the delay is over,
    // rather than dividing by zero.
    if (!(duration > 0.0f))
        return currentTime >= 0.0f ? 1.0f : 0.0f;
    return Engine::Mathf::Clamp01(currentTime / duration);
}

void ScreenFade::Blend()
{
    const Engine::Color cover = Read(color);
    const float t = Progress();
    colorLerp = Covers() ? Engine::Color::Lerp(Engine::Color::clear, cover, t)
                         : Engine::Color::Lerp(cover, Engine::Color::clear, t);
}

} // namespace StateMachine::Action::EngineCamera
