#pragma once

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::UI::Canvas {

// Keeps a rectangle's anchors on the screen's safe area, which here is the whole screen:
// set at wake and again whenever the screen's size changes, checked every frame.
class FixCanvasBoundsForIOS : public CachedComponent {
    RTTR_ENABLE(CachedComponent)
public:
    Engine::Handle<Engine::RectTransform> target;
    Engine::Rect lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};

    // The authored target, else its own rect transform.
    Engine::RectTransform* Target();

    void Awake() override;
    void Update() override;

private:
    void ApplySafeArea();
};

} // namespace Qor::UI::Canvas
