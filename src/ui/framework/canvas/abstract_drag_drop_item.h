#pragma once

#include "engine/ui/canvas_group.h"
#include "ui/framework/canvas/drag_drop_item_base.h"

#include <vector>

namespace Qor::UI::Canvas {

// A base for canvas items that move themselves while dragged: the drag only lifts the item
// under the drag root, when there is one, and leaves it where it is at the end. A subclass
// moves it in OnDragInternal and raises OnDragging itself.
class AbstractDragDropItem : public DragDropItemBase<AbstractDragDropItem> {
    RTTR_ENABLE(DragDropItemCommon)
public:
    // The items of this class being dragged.
    static const std::vector<Engine::Handle<AbstractDragDropItem>>& DraggedItems()
    {
        IsAnyDrag();
        return draggedItems;
    }

    // True without a canvas group on the item or above it, else the nearest group's flag.
    bool Interactable();

    void FireOnBeginDragging(AbstractDragDropItem* item, Engine::PointerEventData* eventData);
    void FireOnDragging(AbstractDragDropItem* item, Engine::PointerEventData* eventData);
    void FireOnEndDrag(AbstractDragDropItem* item, Engine::PointerEventData* eventData);

protected:
    bool CanBeginDrag() override { return Interactable(); }
    bool OnDragStartInternal(Engine::PointerEventData& eventData) override;
    void DragStep(Engine::PointerEventData& eventData) override;

private:
    Engine::Handle<Engine::CanvasGroup> cachedCanvasGroup;
};

} // namespace Qor::UI::Canvas
