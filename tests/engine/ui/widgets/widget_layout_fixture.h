#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "engine/math/math_expect.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace WidgetLayoutTests {

// A container object with children placed by hand, for the grid and the table to arrange.
class WidgetLayoutTest : public TestSupport::EngineTest {
protected:
    Engine::SceneObject* container_ = Engine::SceneObject::Create("Container");

    Engine::Transform* AddChild(const std::string& name, Engine::Vector3 position = Engine::Vector3::zero)
    {
        auto* child = Engine::SceneObject::Create(name);
        child->SetParent(container_, false);
        child->transform()->SetLocalPosition(position);
        return child->transform();
    }

    // A child with a rectangle of the given size around its pivot.
    Engine::Transform* AddBox(const std::string& name, Engine::Vector2 size,
                              Engine::Vector2 pivot = Engine::Vector2(0.5f, 0.5f))
    {
        auto* child = Engine::SceneObject::Create(name);
        child->SetParent(container_, false);
        auto* rect = child->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetPivot(pivot);
        return rect;
    }

    // Where each child now is, by name, in child order.
    std::vector<std::pair<std::string, Engine::Vector2>> Placed() const
    {
        std::vector<std::pair<std::string, Engine::Vector2>> out;
        const Engine::Transform* own = container_->transform();
        for (int i = 0; i < own->childCount(); ++i) {
            const Engine::Transform* child = own->GetChild(i);
            out.emplace_back(child->sceneObject()->name(),
                             Engine::Vector2(child->localPosition().x, child->localPosition().y));
        }
        return out;
    }
};

} // namespace WidgetLayoutTests
