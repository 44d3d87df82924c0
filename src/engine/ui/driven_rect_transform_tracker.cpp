/*
 * Records which object drives which properties of a rect transform, and undoes that record on
 * release; handles let either side die first.
 */
#include "engine/ui/driven_rect_transform_tracker.h"

#include "engine/ui/rect_transform.h"

namespace Engine {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties)
{
    if (!Engine::IsAlive(rect) || !Engine::IsAlive(driver))
        return;
    // A new driver starts with no flags, so it does not inherit the claims of the one it
    // displaces.
    if (rect->drivenBy_.Get() != driver) {
        rect->drivenBy_ = Handle<Object>(const_cast<Object*>(driver));
        rect->drivenProperties_ = DrivenTransformProperties::None;
    }
    rect->drivenProperties_ = rect->drivenProperties_ | properties;
    entries_.push_back({Handle<RectTransform>(rect), Handle<Object>(const_cast<Object*>(driver))});
}

void DrivenRectTransformTracker::Clear()
{
    for (const Entry& entry : entries_) {
        // A rect transform since taken over by another living driver keeps its marks.
        RectTransform* rect = entry.rect.Get();
        // A driver that died no longer drives anything, and its handle reads none.
        if (rect && rect->drivenBy_.Get() == entry.driver.Get()) {
            rect->drivenBy_ = {};
            rect->drivenProperties_ = DrivenTransformProperties::None;
        }
    }
    entries_.clear();
}

} // namespace Engine
