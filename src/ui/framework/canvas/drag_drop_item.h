#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/canvas/drag_drop_item_base.h"

namespace Qor::UI::Canvas {

// A canvas element that follows the pointer while dragged, drawn above everything under the
// drag root (or its canvas), and that goes back to its parent unless a container takes it.
class DragDropItem : public DragDropItemBase<DragDropItem> {
    RTTR_ENABLE(DragDropItemCommon)
public:
    // Moves on the surface of whatever canvas element lies under the pointer.
    bool dragOnSurfaces = true;

    void Awake() override;

protected:
    bool OnDragStartInternal(Engine::PointerEventData& eventData) override;
    void DragStep(Engine::PointerEventData& eventData) override;
    void OnStopDragInternal(Engine::PointerEventData* eventData) override;

private:
    // The surface the item currently moves on.
    Engine::Handle<Engine::RectTransform> draggingPlane;
    // The item's own graphic, which the pointer looks through while it is dragged.
    Engine::Handle<Engine::Graphic> graphic;
};

} // namespace Qor::UI::Canvas
