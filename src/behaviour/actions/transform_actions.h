#pragma once

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

// Reads and changes of a scene object's transform, in world coordinates unless a class
// says otherwise.
namespace StateMachine::Action {

// The object's world position in `store`, then its components read back from `store`.
class GetPosition final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> store;
    Engine::Handle<FloatParameter> x;
    Engine::Handle<FloatParameter> y;
    Engine::Handle<FloatParameter> z;

protected:
    void DoWork() override;
};

namespace TransformReads {
Engine::Vector3 EulerAngles(const Engine::Transform& transform);
Engine::Vector3 Forward(const Engine::Transform& transform);
Engine::Vector3 Up(const Engine::Transform& transform);
} // namespace TransformReads

// `store` = Fn(the object's transform).
template <Engine::Vector3 (*Fn)(const Engine::Transform&)>
class TransformReadAction : public StandardSceneObjectAction {
public:
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() final
    {
        if (const Engine::SceneObject* object = Subject())
            Write(store, Fn(*object->transform()));
    }
};

// The world rotation as Euler angles in degrees.
class GetEulerAngles final : public TransformReadAction<&TransformReads::EulerAngles> {
    RTTR_ENABLE(StandardSceneObjectAction)
};
class Forward final : public TransformReadAction<&TransformReads::Forward> {
    RTTR_ENABLE(StandardSceneObjectAction)
};
class Up final : public TransformReadAction<&TransformReads::Up> {
    RTTR_ENABLE(StandardSceneObjectAction)
};

// `direction` turned from the object's local space into world space.
class TransformDirection final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> direction;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

// The local point `position` in world space.
class TransformPoint final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

// From the object to `target`: the unit direction, the distance, the difference and its
// components, written in that order. A target that is gone is an error.
class GetDirection final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<Vector3Parameter> normalized;
    Engine::Handle<FloatParameter> magnitude;
    Engine::Handle<Vector3Parameter> direction;
    Engine::Handle<FloatParameter> x;
    Engine::Handle<FloatParameter> y;
    Engine::Handle<FloatParameter> z;

protected:
    void DoWork() override;
};

// A random point around the object's position (see PointInRange).
class GetPositionInRange final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<FloatParameter> range;
    Engine::Handle<BoolParameter> setY;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

namespace EngineTransform {

// The signed angle in radians from the object's forward direction to the direction of the
// target about the object's up axis, divided by `responseTime`. Both transforms are kept at
// entry; a target that is gone when the work runs is an error.
class GetAngularVelocity final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<FloatParameter> responseTime;
    Engine::Handle<FloatParameter> store;
    Engine::Handle<Engine::Transform> cachedSceneObjectTransform;
    Engine::Handle<Engine::Transform> cachedTargetTransform;

    void OnEnter() override;

protected:
    void DoWork() override;
};

} // namespace EngineTransform

// Position = `position` with `smooth` 0; otherwise a move toward it by the share
// frame duration × `smooth` (at most all the way).
class SetPosition final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<FloatParameter> smooth;

protected:
    void DoWork() override;
};

// Rotation = the Euler angles `eulerAngles` (degrees) with `smooth` 0; otherwise a blend of
// the rotation's components toward them by the share frame duration × `smooth`.
class SetEulerAngles final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> eulerAngles;
    Engine::Handle<FloatParameter> smooth;

protected:
    void DoWork() override;
};

// At every update from the step after entry, turns the transform kept at entry by
// `eulerAngles` degrees in `space`, times the frame duration with `deltaTime`.
class Rotate final : public PerFrameSceneObjectAction {
    RTTR_ENABLE(PerFrameSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> eulerAngles;
    Engine::Space space = Engine::Space::World;
    Engine::Handle<BoolParameter> deltaTime;
    Engine::Handle<Engine::Transform> transform;

    void OnEnter() override;

protected:
    void DoWork() override;
};

// At every update from the step after entry, moves the object by `translation` in `space`,
// times the frame duration with `deltaTime`.
class Translate final : public PerFrameSceneObjectAction {
    RTTR_ENABLE(PerFrameSceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> translation;
    Engine::Space space = Engine::Space::World;
    Engine::Handle<BoolParameter> deltaTime;

protected:
    void DoWork() override;
};

// Turns the object to face `target` with `worldUp` as the up hint; with `inY` only about
// the vertical (the aim keeps the object's own height). A missing target switches it off.
class LookAt final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<Vector3Parameter> worldUp;
    Engine::Handle<BoolParameter> inY;
    Engine::Handle<Engine::Transform> transform;
    Engine::Handle<Engine::Transform> targetTransform;

protected:
    bool CheckInputs() override;
    void DoWork() override;
};

// Rotation = a turn about the world forward axis toward `target` in the plane of x and y.
// A missing object or target switches it off silently.
class LookAt2D final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<ObjectParameter> target;

    void OnEnter() override;

protected:
    void DoWork() override;
};

// At every update, turns the rotation kept from entry toward the aim (`target`'s position,
// else `position`) by spherical blending at `speed`; never finishes.
class SmoothLookAt final : public SceneObjectAction {
    RTTR_ENABLE(SceneObjectAction)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<BoolParameter> inY;
    Engine::Quaternion lastRotation;
    Engine::Quaternion desiredRotation;

    void OnEnter() override;
    void OnUpdate() override;
};

// At every update while its intensity lasts, puts the object at a random point around its
// entry position and jitters the components of its entry rotation, then lowers the
// intensity by `decay` (per frame). Nothing restores the origin; never finishes.
class Shake final : public SceneObjectAction {
    RTTR_ENABLE(SceneObjectAction)
public:
    Engine::Handle<FloatParameter> intensity;
    Engine::Handle<FloatParameter> decay;
    Engine::Handle<Engine::Transform> transform;
    Engine::Vector3 originPosition;
    Engine::Quaternion originRotation;
    float shakeIntensity = 0.0f;
    float shakeDecay = 0.0f;

    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace StateMachine::Action
