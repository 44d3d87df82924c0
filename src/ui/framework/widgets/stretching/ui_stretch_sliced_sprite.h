#pragma once

#include "engine/ui/widgets/sprite_widget.h"
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Scales and places its object so that the sliced sprite on it covers the target widened
// by the margins. The top margin is taken off the bottom edge, as the sprite has always
// been placed.
class UIStretchSlicedSprite : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    Engine::Handle<Engine::Widgets::SpriteWidget> sprite;
    float marginTop = 0.0f;
    float marginBottom = 0.0f;
    float marginLeft = 0.0f;
    float marginRight = 0.0f;

    void Apply() override;

protected:
    void FindTargetAfterWake() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
