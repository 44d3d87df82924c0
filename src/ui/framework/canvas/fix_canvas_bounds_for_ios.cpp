/*
 * Writes the safe rectangle to the target as anchor fractions of the screen, and remembers the
 * last one applied so that an unchanged frame stops at a comparison.
 */
#include "ui/framework/canvas/fix_canvas_bounds_for_ios.h"

#include "engine/rendering/screen.h"

namespace Qor::UI::Canvas {

Engine::RectTransform* FixCanvasBoundsForIOS::Target()
{
    if (Engine::RectTransform* authored = target.Get())
        return authored;
    return cachedRectTransform();
}

void FixCanvasBoundsForIOS::Awake()
{
    CachedComponent::Awake();
    ApplySafeArea();
}

void FixCanvasBoundsForIOS::Update() { ApplySafeArea(); }

void FixCanvasBoundsForIOS::ApplySafeArea()
{
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Engine::Rect safeArea{0.0f, 0.0f, width, height};
    // A zero width or height must stop here, before the divisions below.
    if (safeArea == lastSafeArea || !(width > 0.0f) || !(height > 0.0f))
        return;
    Engine::RectTransform* rect = Target();
    if (!rect)
        return;
    rect->SetAnchorMin({safeArea.x / width, safeArea.y / height});
    rect->SetAnchorMax({(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
    // Stored only once the anchors are set, so that a frame without a target is tried again on the
    // next.
    lastSafeArea = safeArea;
}

} // namespace Qor::UI::Canvas
