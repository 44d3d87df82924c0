#pragma once

#include "engine/ui/event_handlers.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::UI::Canvas {

// A canvas element that takes the items dropped on it as its children. Subclasses decide
// what they accept.
class DragDropContainer : public Qor::CachedComponent, public Engine::IDropHandler {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    void OnDrop(Engine::PointerEventData& eventData) override;
    // Whether the dragged object may be dropped here; any may, in this class.
    virtual bool IsAcceptingDrop(Engine::SceneObject* dragged);
    // Takes the dragged object under this one, keeping its world pose.
    virtual void AcceptDrop(Engine::SceneObject* dragged);
};

} // namespace Qor::UI::Canvas
