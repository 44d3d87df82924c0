#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/widgets/widget_child_layout.h"

namespace Engine::Widgets {

// Places its children in rows of `columns` cells (0: all on one row), rows going down from
// the table's origin. Each column is as wide as its widest child and each row as high as its
// highest; every cell has `padding` on each side, so neighbours are two paddings apart. A
// child's top-left corner sits at its cell's top-left corner inside the padding.
class WidgetTable : public WidgetChildLayout {
    RTTR_ENABLE(WidgetChildLayout)
public:
    int columns = 0;
    Vector2 padding = Vector2::zero;

protected:
    void Arrange(const std::vector<Transform*>& children) override;
};

} // namespace Engine::Widgets
