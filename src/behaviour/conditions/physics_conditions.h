#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/vector3_parameter.h"

// Tests of the physics world on the layers of a layer mask, and the sight of one scene
// object from another.
namespace StateMachine::Condition {

// Whether some collider overlaps the sphere at `position` with `radius`.
class CheckSphere : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<FloatParameter> radius;
    int layerMask = 0;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Whether the segment from `start` to `end` meets a collider.
class Linecast : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<Vector3Parameter> start;
    Engine::Handle<Vector3Parameter> end;
    int layerMask = 0;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Whether the ray from `origin` along `direction` meets a collider within `distance`.
class Raycast : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<Vector3Parameter> origin;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Handle<FloatParameter> distance;
    int layerMask = 0;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Whether `sceneObject` sees `target`: the target lies strictly within the view cone of full
// width `angle` degrees around the looker's forward direction, and the segment between the
// two positions (both moved by `offset`) first meets the target's own transform. Any other
// first hit blocks the sight, a child of the target included, as does no hit at all. Both
// objects are checked at entry, the looker first; an object gone later makes the test false.
class LineOfSight : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<FloatParameter> angle;
    int layerMask = 0;
    Engine::Handle<Vector3Parameter> offset;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

} // namespace StateMachine::Condition
