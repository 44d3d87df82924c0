#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

// Probes of the physics world that write what they meet into parameters, and the switch of
// collisions between two objects.
namespace StateMachine::Action {

// A probe that reports its nearest hit: the hit's distance, surface normal, point and the
// scene object of the collider it met, written in that order. A miss writes nothing, so the
// outputs keep what an earlier hit left there.
class PhysicsHitAction : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> hitDistance;
    Engine::Handle<Vector3Parameter> hitNormal;
    Engine::Handle<Vector3Parameter> hitPoint;
    Engine::Handle<ObjectParameter> hitSceneObject;

protected:
    void WriteHit(const Engine::RaycastHit& hit);
};

// A ray from `origin` along `direction`, up to `distance`, on the layers of `layerMask`.
class Raycast final : public PhysicsHitAction {
    RTTR_ENABLE(PhysicsHitAction)
public:
    Engine::Handle<Vector3Parameter> origin;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Handle<FloatParameter> distance;
    int layerMask = 0;

protected:
    void DoWork() override;
};

// The segment from `start` to `end` on the layers of `layerMask`.
class Linecast final : public PhysicsHitAction {
    RTTR_ENABLE(PhysicsHitAction)
public:
    Engine::Handle<Vector3Parameter> start;
    Engine::Handle<Vector3Parameter> end;
    int layerMask = 0;

protected:
    void DoWork() override;
};

// A sphere of `radius` swept from `origin` along `direction` up to `distance`: the scene
// object of every hit, in hit order, as a new list that replaces the value of
// `hitSceneObjects`. Each object's name goes to the log.
class SphereCastAll final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> origin;
    Engine::Handle<FloatParameter> radius;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Handle<FloatParameter> distance;
    int layerMask = 0;
    Engine::Handle<ListParameter> hitSceneObjects;

protected:
    void DoWork() override;
};

// The scene objects of the colliders inside the sphere at `origin` with `radius`, as a new
// list that replaces the value of `hitSceneObjects`. Each object's name goes to the log.
class OverlapSphere final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> origin;
    Engine::Handle<FloatParameter> radius;
    int layerMask = 0;
    Engine::Handle<ListParameter> hitSceneObjects;

protected:
    void DoWork() override;
};

// Tells the simulation to let the colliders of `sceneObject` and `target` pass through each
// other (`ignore` true) or to collide again. The colliders are looked up at entry; with
// `everyFrame` the call is repeated at every update on those colliders, while both live.
class IgnoreCollision final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<BoolParameter> ignore;
    Engine::Handle<Engine::Collider> collider1; // found at entry
    Engine::Handle<Engine::Collider> collider2;

    void OnEnter() override;

protected:
    void DoWork() override;

private:
    // The collider of the object an input holds, or null with the action switched off.
    Engine::Collider* EntryCollider(const Engine::Handle<ObjectParameter>& input);
};

} // namespace StateMachine::Action
