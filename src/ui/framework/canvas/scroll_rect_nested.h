#pragma once

#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"

namespace Qor::UI::Canvas {

// A scroll area inside another: a drag that begins mostly across the directions it scrolls
// goes, whole, to the outer scroll area; any other drag scrolls this one. The outer area is
// the authored one, or the nearest scroll rect above the object at wake. Without one, a drag
// across its directions moves nothing.
class ScrollRectNested : public Engine::ScrollRect {
    RTTR_ENABLE(Engine::ScrollRect)
public:
    Engine::Handle<Engine::ScrollRect> parentScrollRect;
    bool routeToParent = false;

    void Awake() override;
    void OnInitializePotentialDrag(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
};

} // namespace Qor::UI::Canvas
