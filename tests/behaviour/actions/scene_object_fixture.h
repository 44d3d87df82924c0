#pragma once

#include "behaviour/value_action_fixture.h"

#include "behaviour/object_parameter.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

#include <string>

namespace BehaviourTests {

// Scene-object actions on the runner's own object ("Cat") through the "Owner" reference, or
// called directly on objects of the test.
class SceneObjectActionTest : public ValueActionTest {
protected:
    // An object parameter that the copy fills with the runner's object.
    static StateMachine::ObjectParameter* Owner() { return Ref<StateMachine::ObjectParameter>("Owner"); }
    static StateMachine::ObjectParameter* Holding(Engine::Object* object)
    {
        return Constant<StateMachine::ObjectParameter>(Engine::Handle<Engine::Object>(object));
    }
    static Engine::SceneObject* Object(const std::string& name, Engine::Vector3 position = {},
                                       Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->SetParent(parent);
        object->transform()->SetPosition(position);
        return object;
    }
    Engine::SceneObject* Cat() const { return runner->sceneObject(); }
};

} // namespace BehaviourTests
