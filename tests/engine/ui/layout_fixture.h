#pragma once

#include "ui_fixture.h"

#include "engine/ui/layout_element.h"

#include <string>
#include <vector>

namespace UiTest {

// A child's place in its parent as a layout reads it: from the parent's upper left corner,
// x to the right and y downwards, with its width and height.
inline Engine::Rect PlacedInParent(const Engine::RectTransform& child)
{
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(child.parent());
    const Engine::Rect outer = parent ? parent->rect() : Engine::Rect{};
    const Engine::Rect own = child.rect();
    const Engine::Vector3& local = child.localPosition();
    return {own.x + local.x - outer.x, outer.yMax() - (own.yMax() + local.y), own.width, own.height};
}

// The sizes a layout element asks for; -1 leaves one unset.
struct ElementSizes {
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
};

class LayoutFixture : public UiFixture {
protected:
    Engine::LayoutElement* AddElement(Engine::RectTransform* rect, const ElementSizes& sizes)
    {
        auto* element = rect->sceneObject()->AddComponent<Engine::LayoutElement>();
        element->SetMinWidth(sizes.minWidth);
        element->SetPreferredWidth(sizes.preferredWidth);
        element->SetFlexibleWidth(sizes.flexibleWidth);
        element->SetMinHeight(sizes.minHeight);
        element->SetPreferredHeight(sizes.preferredHeight);
        element->SetFlexibleHeight(sizes.flexibleHeight);
        return element;
    }

    std::vector<Engine::RectTransform*> MakeChildren(Engine::RectTransform* parent, int count,
                                                     Engine::Vector2 size = {100.0f, 100.0f})
    {
        std::vector<Engine::RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            Layout layout;
            layout.sizeDelta = size;
            children.push_back(MakeRect("Child" + std::to_string(i), parent, layout));
        }
        return children;
    }
};

} // namespace UiTest
