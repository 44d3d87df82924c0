#pragma once

#include "engine/math/color.h"
#include "engine/ui/widgets/widget.h"
#include "ui/framework/canvas/abstract_button_tween.h"

#include <utility>
#include <vector>

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// Tints widgets towards `color` while its canvas pointer trigger holds. It stands on the
// canvas button tween, so it answers the canvas event listener of its object: author it
// only on objects that get canvas pointer events. The tween drives its own Blend from 0
// to 1; the widgets' start colours are recorded once, at the first wake.
class UIButtonPressTweenWidgetColor : public Qor::UI::Canvas::AbstractButtonTween {
    RTTR_ENABLE(Qor::UI::Canvas::AbstractButtonTween)
public:
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f}; // the pressed tint
    // The one widget tinted; when empty, every active widget on the object and below it.
    Engine::Handle<Engine::Widgets::Widget> target;

    // 0..1: every recorded widget shows its start colour blended towards `color` by it.
    float Blend() const { return blend; }
    void SetBlend(float value);

    void Awake() override;

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Object* GetTweenTarget() override;

private:
    void RecordStartColors();

    // Widget and colour, in the order found; keyed by handle, never by pointer.
    std::vector<std::pair<Engine::Handle<Engine::Widgets::Widget>, Engine::Color>> startColors;
    bool recorded = false;
    float blend = 0.0f;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
