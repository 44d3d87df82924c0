#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/singletons/cached_component.h"

#include <memory>
#include <vector>

namespace Qor::UI::Canvas {

// When a drag of the scroll area on its object ends, scrolls it so that the shown child of
// the content nearest the area's centre comes to its place: along the horizontal axis when
// the area scrolls horizontally, else along the vertical one, where the first child of a list
// from top to bottom sits at the top (normalized position 1).
class ScrollSnap : public CachedComponent, public Engine::IEndDragHandler {
    RTTR_ENABLE(CachedComponent)
public:
    float snapTime = 0.3f; // seconds
    // Raised with the child once the scroll has arrived.
    Engine::Callback<void(Engine::RectTransform*)> OnSnapped;

    Engine::ScrollRect* scrollRect() const { return cachedScrollRect.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    // Scrolls to the child's place in the list: the i-th of n children lies at i / (n - 1)
    // horizontally and at 1 - i / (n - 1) vertically; fewer than two children at 0. Stops
    // every other tween of the scroll area first. Null, with a warning, without a scroll area
    // or for a child that is not in a non-empty list.
    std::shared_ptr<Engine::Tween> Snap(const std::vector<Engine::RectTransform*>& children,
                                        Engine::RectTransform* child);

private:
    Engine::Handle<Engine::ScrollRect> cachedScrollRect;
    std::shared_ptr<Engine::Tween> tween_;
};

} // namespace Qor::UI::Canvas
