#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"

// Drive an object's character controller directly, at every update from the step after
// entry; neither finishes while the controller lasts. The entry switches the action off
// with a warning when the object or its controller is missing.
namespace StateMachine::Action {

// Moves the controller by `direction` × `speed` per second (`direction` in the controller's
// own axes with `space` Self). With `useGravity` it presses a grounded controller down at
// 0.9 per second, lets an airborne one fall on from its vertical velocity, and adds
// `jumpSpeed` for one frame when `jump` is set, clearing `jump`; the jump is taken in the
// air as well as on the ground.
class Move final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Space space = Engine::Space::World;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<BoolParameter> useGravity;
    Engine::Handle<BoolParameter> jump;
    Engine::Handle<FloatParameter> jumpSpeed;

    Engine::Handle<Engine::CharacterController> controller;

    void OnEnter() override;
    void OnUpdate() override;
};

// Walks the controller at `direction` × `speed` with the controller's own simple move,
// which adds gravity itself.
class SimpleMove final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Space space = Engine::Space::World;
    Engine::Handle<FloatParameter> speed;

    Engine::Handle<Engine::CharacterController> controller;

    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace StateMachine::Action
