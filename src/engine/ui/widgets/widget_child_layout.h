#pragma once

#include "engine/core/component.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::Widgets {

// How a grid or a table orders its children before it places them.
enum class WidgetSorting : int { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

// Three-way comparison of two children: below 0 puts the first before the second. It need
// not be a strict weak order (see StableSort).
using WidgetChildComparison = std::function<int(Transform*, Transform*)>;

// What the toolkit's grid and table share: which of the object's direct children take part,
// in what order, and when the layout runs. It runs once when the component starts, again on
// every Reposition, and at the next update after `repositionNow` was set.
class WidgetChildLayout : public Component {
    RTTR_ENABLE(Component)
public:
    WidgetSorting sorting = WidgetSorting::None;
    // Children whose own active flag is off keep their place and take no cell.
    bool hideInactive = true;
    // Asks for a reposition at the next update; cleared by every reposition.
    bool repositionNow = false;

    // Used by the Custom sorting; without one Custom keeps the children's order.
    void SetCustomSort(WidgetChildComparison comparison) { customSort_ = std::move(comparison); }
    const WidgetChildComparison& customSort() const { return customSort_; }

    // Places the children now.
    void Reposition();
    // The children that take part, in layout order: child order, then sorted by `sorting`
    // (a stable sort, so equal children keep their child order).
    std::vector<Transform*> GetChildList() const;

    void Start() override;
    void Update() override;

protected:
    // Places the given children, in that order, below this object.
    virtual void Arrange(const std::vector<Transform*>& children) = 0;

private:
    WidgetChildComparison customSort_;
};

} // namespace Engine::Widgets
