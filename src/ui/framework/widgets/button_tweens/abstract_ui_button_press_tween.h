#pragma once

#include "ui/framework/widgets/button_tweens/abstract_ui_button_tweener.h"

#include <optional>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// A button tweener driven by the toolkit's notifications to its object ("OnPress",
// "OnHover", "OnDragOver", "OnDragOut", "OnClick"): the trigger taken when the component
// wakes picks which of them start and stop the tween; the others are ignored. Returned
// to its pool, it ignores them all until it wakes again.
class AbstractUIButtonPressTween : public AbstractUIButtonTweener {
    RTTR_ENABLE(AbstractUIButtonTweener)
public:
    enum class Type : int { OnPress = 0, OnHover = 1, OnDragOver = 2, OnClick = 3 };

    Type trigger = Type::OnPress;
    bool wasHovered = false; // the last hover state seen

    void OnPress(bool isPressed);
    void OnHover(bool isOver);
    void OnDragOver(Engine::SceneObject* dragged);
    void OnDragOut(Engine::SceneObject* dragged);
    void OnClick();

    void OnReturnedToPool() override;
    void Awake() override;

private:
    bool Hooked(Type type) const { return hooked == type; }

    // The trigger whose handlers are hooked; none before the wake and after a return to
    // the pool.
    std::optional<Type> hooked;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
