/*
 * Works out how far the transform must travel to leave the screen and builds a position tween from
 * it. The distance comes from the screen's aspect ratio and the active height of the UI root
 * above, so it is computed anew for each tween. When no distance can be found, the offset is zero
 * and a tween is still returned.
 */
#include "ui/framework/widgets/transition/position_screen_transition.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/screen.h"
#include "engine/tween/tween_properties.h"
#include "engine/ui/widgets/ui_root.h"

#include <string>

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

Engine::Vector3 PositionScreenTransition::ScreenOffset() const
{
    // Both sides are cast because an integer division would turn 1920 / 1080 into 1 instead of
    // about 1.78.
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    Engine::Vector3 offset = Engine::Vector3::zero;
    switch (direction) {
    case ScreenDirection::Left: offset = {-aspect, 0.0f, 0.0f}; break;
    case ScreenDirection::Right: offset = {aspect, 0.0f, 0.0f}; break;
    case ScreenDirection::Up: offset = {0.0f, 1.0f, 0.0f}; break;
    case ScreenDirection::Down: offset = {0.0f, -1.0f, 0.0f}; break;
    default:
        Engine::Log::Warning("PositionScreenTransition: the direction " + std::to_string(static_cast<int>(direction)) +
                                 " is none it knows; it does not move",
                             this);
        return offset;
    }
    const Engine::Widgets::UiRoot* root = sceneObject()->GetComponentInParent<Engine::Widgets::UiRoot>(true);
    if (!root) {
        Engine::Log::Warning("PositionScreenTransition: the object " + sceneObject()->name() +
                                 " has no UI root above it; it does not move",
                             this);
        return Engine::Vector3::zero;
    }
    // Until here the offset is in screen heights; at 1920x1080 with an active height of 720, Left
    // becomes about -1280 and Up becomes 720.
    return offset * static_cast<float>(root->activeHeight());
}

std::shared_ptr<Engine::Tween> PositionScreenTransition::CreateTween()
{
    const Engine::Vector3 offset = ScreenOffset();
    // The duration depends on the length of the slide, so sideways and vertical moves can differ
    // in time.
    auto tween = Engine::Tween::Create(this, DurationFor(offset.Magnitude(), speed), CreateConfig());
    tween->Add(Engine::TweenProperties::Position(offset, true));
    return tween;
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
