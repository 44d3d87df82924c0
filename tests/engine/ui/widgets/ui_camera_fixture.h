#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/ui_camera.h"
#include "widget_fixture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace WidgetTest {

// Writes the toolkit's notifications to its object into one shared list, as
// "<object> <message>[ <argument>]".
class NotificationLog : public Engine::Component {
    RTTR_ENABLE(Engine::Component)
public:
    static std::vector<std::string>& Heard();
    void OnHover(bool isOver) { Note("OnHover", isOver ? "true" : "false"); }
    void OnPress(bool isPressed) { Note("OnPress", isPressed ? "true" : "false"); }
    void OnClick() { Note("OnClick"); }
    void OnSelect(bool selected) { Note("OnSelect", selected ? "true" : "false"); }
    void OnDragStart() { Note("OnDragStart"); }
    void OnDrag(Engine::Vector2 delta);
    void OnDragOver(Engine::SceneObject* dragged) { Note("OnDragOver", dragged ? dragged->name() : "none"); }
    void OnDragOut(Engine::SceneObject* dragged) { Note("OnDragOut", dragged ? dragged->name() : "none"); }
    void OnDragEnd() { Note("OnDragEnd"); }
    void OnScroll(float delta);

private:
    void Note(const std::string& message, const std::string& argument = "");
};

// A 400 × 300 screen seen by an orthographic UI camera on layer 5 whose view is one UI unit per
// pixel, centred on the origin: screen (200, 150) is world (0, 0).
class UiCameraFixture : public WidgetFixture {
protected:
    static constexpr int kUiLayer = 5;

    void SetUp() override
    {
        NotificationLog::Heard().clear();
        Engine::Screen::SetResolution(400, 300);
        camera_ = MakeUiCamera("UI Camera", 1 << kUiLayer);
    }
    void TearDown() override { NotificationLog::Heard().clear(); }

    Engine::Widgets::UiCamera* MakeUiCamera(const std::string& name, int cullingMask, float depth = 0.0f)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -100.0f});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 150.0f;
        camera->cullingMask = cullingMask;
        camera->depth = depth;
        return object->AddComponent<Engine::Widgets::UiCamera>();
    }

    // A widget with a box collider over its rectangle and a notification log, on the UI layer.
    Engine::Widgets::Widget* MakeButton(const std::string& name, Engine::Vector3 position, int depth = 0,
                                        int width = 100, int height = 50, Engine::Transform* parent = nullptr)
    {
        Engine::Widgets::Widget* widget = MakeWidget(name, parent, width, height, position);
        widget->SetDepth(depth);
        auto* box = widget->sceneObject()->AddComponent<Engine::BoxCollider>();
        box->size = {static_cast<float>(width), static_cast<float>(height), 1.0f};
        widget->sceneObject()->AddComponent<NotificationLog>();
        widget->sceneObject()->SetLayer(kUiLayer);
        return widget;
    }

    // World point (x, y) to screen pixels.
    static Engine::Vector2 ScreenAt(float x, float y) { return {x + 200.0f, y + 150.0f}; }

    // One frame of the mouse at world point (x, y).
    void Mouse(float x, float y, bool held = false, float scroll = 0.0f)
    {
        Engine::InputFrame frame;
        const Engine::Vector2 at = ScreenAt(x, y);
        frame.mousePosition = {at.x, at.y, 0.0f};
        frame.mouseButtons = {held, false, false};
        frame.mouseScrollDelta = {0.0f, scroll};
        Engine::Input::Enqueue(frame);
        Step();
    }
    // One frame of one finger at world point (x, y).
    void Finger(float x, float y, Engine::TouchPhase phase)
    {
        Engine::InputFrame frame;
        Engine::Touch touch;
        touch.fingerId = 0;
        touch.position = ScreenAt(x, y);
        touch.phase = phase;
        frame.touches.push_back(touch);
        Engine::Input::Enqueue(frame);
        Step();
    }

    // What was heard since the last call.
    static std::vector<std::string> Take() { return std::exchange(NotificationLog::Heard(), {}); }

    Engine::Widgets::UiCamera* camera_ = nullptr;
};

} // namespace WidgetTest
