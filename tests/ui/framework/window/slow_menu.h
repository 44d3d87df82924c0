#pragma once

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/transition/position_transition.h"

namespace MenuTests {

// A menu that takes its time: one position transition of a second on its own object.
// FinishTween puts the transition's tween at the end it is heading for and steps the
// clock one frame, in which the tween completes.
class SlowMenu : public Qor::UI::Window::Menu {
    RTTR_ENABLE(Qor::UI::Window::Menu)
public:
    int activations = 0;

    void Awake() override
    {
        Menu::Awake();
        transition = sceneObject()->AddComponent<Qor::UI::Transition::PositionTransition>();
        transition->position = {0.0f, -10.0f, 0.0f};
    }

    void FinishTween()
    {
        if (Engine::Tween* tween = transition ? transition->CurrentTween() : nullptr)
            transition->GoTo(tween->isReversed() ? 0.0f : 1.0f);
        Engine::Runtime::Current().Step(1.0f / 60.0f);
    }

    Qor::UI::Transition::PositionTransition* transition = nullptr;

protected:
    void OnActivate() override { ++activations; }
};

} // namespace MenuTests
