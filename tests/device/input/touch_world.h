#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <vector>

namespace TestSupport {

// A 1000 x 1000 screen seen by an orthographic main camera looking along +z from z -10:
// 100 pixels per world unit, the world origin at the screen's centre.
class TouchWorldTest : public EngineTest {
protected:
    TouchWorldTest()
    {
        Engine::Screen::SetResolution(1000, 1000);
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    }

    // The screen point over the world point (x, y).
    static Engine::Vector2 Screen(float x, float y) { return {500.0f + 100.0f * x, 500.0f + 100.0f * y}; }

    // A box of the given size centred at (x, y, z).
    static Engine::SceneObject* Box(const std::string& name, Engine::Vector3 centre, Engine::Vector3 size)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(centre);
        object->AddComponent<Engine::BoxCollider>()->size = size;
        return object;
    }

    static Engine::Touch Finger(int id, Engine::TouchPhase phase, Engine::Vector2 position)
    {
        Engine::Touch touch;
        touch.fingerId = id;
        touch.phase = phase;
        touch.position = position;
        return touch;
    }

    // Runs one frame in which the touch screen reports the given touches.
    void Frame(std::vector<Engine::Touch> touches)
    {
        Engine::InputFrame frame;
        frame.touches = std::move(touches);
        Engine::Input::Enqueue(std::move(frame));
        Step();
    }

    // Runs one frame in which the mouse is at a screen point with the given buttons held.
    void MouseFrame(Engine::Vector2 position, bool left, bool right = false)
    {
        Engine::InputFrame frame;
        frame.mousePosition = Engine::Vector3(position);
        frame.mouseButtons = {left, right, false};
        Engine::Input::Enqueue(std::move(frame));
        Step();
    }

    Engine::Camera* camera = nullptr;
};

} // namespace TestSupport
