/*
 * Gives the widget tests a common base that builds a widget of a given size, pivot and position in
 * one call, and a simple widget type that produces geometry.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/widget.h"
#include "support/engine_fixture.h"

#include <string>

namespace WidgetTest {

// A widget that draws its rectangle as four vertices.
class QuadWidget : public Engine::Widgets::Widget {
protected:
    // Adds the corners in white with empty texture coordinates, and adds no triangles.
    void OnFill(Engine::VertexHelper& geometry) override
    {
        for (const Engine::Vector3& corner : localCorners())
            geometry.AddVert(corner, Engine::Color32{255, 255, 255, 255}, {});
    }
};

// A fresh runtime with helpers that build widgets on plain transforms.
class WidgetFixture : public TestSupport::EngineTest {
protected:
    // Pass another widget type as W, such as QuadWidget, to get that type back.
    template <class W = Engine::Widgets::Widget>
    W* MakeWidget(const std::string& name, Engine::Transform* parent, int width, int height,
                  const Engine::Vector3& position = {},
                  Engine::Widgets::WidgetPivot pivot = Engine::Widgets::WidgetPivot::Center)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // Parented before it is placed, so the position counts from the parent. A null parent
        // leaves the object at the top level.
        if (parent)
            object->SetParent(parent->sceneObject(), false);
        object->transform()->SetLocalPosition(position);
        W* widget = object->AddComponent<W>();
        widget->SetPivot(pivot);
        widget->SetWidth(width);
        widget->SetHeight(height);
        // Set a second time, so that the widget ends up at the requested position whatever the
        // pivot and size calls did to the transform.
        object->transform()->SetLocalPosition(position);
        return widget;
    }
};

} // namespace WidgetTest
