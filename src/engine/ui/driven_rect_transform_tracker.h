#pragma once

#include "engine/core/object.h"
#include "engine/ui/driven_transform_properties.h"

#include <vector>

namespace Engine {

class RectTransform;

// What one driver (a layout, a canvas) drives of the rect transforms it sets: it marks them
// when it takes them over and releases them in Clear, before it lays them out again or when
// it stops. A rect transform is driven by one object at a time; the latest one takes it.
class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;
    ~DrivenRectTransformTracker() { Clear(); }

    // The driver's properties add to those it already drives on the rect transform.
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    // Releases every rect transform still driven by the driver that marked it here.
    void Clear();

private:
    struct Entry {
        Handle<RectTransform> rect;
        Handle<Object> driver;
    };
    std::vector<Entry> entries_;
};

} // namespace Engine
