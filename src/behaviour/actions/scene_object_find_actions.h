#pragma once

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/transform.h"

#include <vector>

// Finding, creating and destroying scene objects.
namespace StateMachine::Action {

// The active scene object named `_name`; with `includeInactive`, failing that, the first
// loaded object of that name, active or not.
class Find final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> _name;
    Engine::Handle<BoolParameter> includeInactive;
    Engine::Handle<ObjectParameter> store;

protected:
    void DoWork() override;
};

// An active scene object carrying `tag`.
class FindWithTag final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> tag;
    Engine::Handle<ObjectParameter> store;

    void OnEnter() override;

protected:
    void DoWork() override;
};

// Depth first from the object itself: the first object named `_name`, inactive ones
// matching only with `includeInactive` (their children are searched all the same).
class FindChild final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<StringParameter> _name;
    bool includeInactive = true;
    Engine::Handle<ObjectParameter> store;

protected:
    void DoWork() override;
};

// The nearest other object carrying `tag`; the first of equally near ones.
class FindClosest final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<StringParameter> tag;
    Engine::Handle<ObjectParameter> store;

protected:
    bool CheckInputs() override { return RequireText(*this, tag, "tag"); }
    void DoWork() override;
};

// The nearest other active object named `_name`; the first of equally near ones.
class FindClosestByName final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<StringParameter> _name;
    Engine::Handle<ObjectParameter> store;

protected:
    bool CheckInputs() override { return RequireText(*this, _name, "name"); }
    void DoWork() override;
};

// A component of the object by the name of its class, `className`, into `store`.
template <class Pattern>
class ComponentByNameAction : public Pattern {
public:
    Engine::Handle<StringParameter> className;
    Engine::Handle<ObjectParameter> store;

protected:
    bool CheckInputs() final { return RequireText(*this, className, "className"); }
};

// The object's component whose class is named `className` (full or simple name).
class GetComponent final : public ComponentByNameAction<StandardSceneObjectAction> {
    RTTR_ENABLE(StandardSceneObjectAction)
protected:
    void DoWork() override;
};

// The first component of the named class on the object or its active descendants.
class GetComponentInChildren final : public ComponentByNameAction<StandardSceneObjectAction> {
    RTTR_ENABLE(StandardSceneObjectAction)
protected:
    void DoWork() override;
};

// Looks the object's existing component of the named class up and stores it when there
// is one. It creates nothing: without one, `store` keeps its value.
class AddComponent final : public ComponentByNameAction<OnceSceneObjectAction> {
    RTTR_ENABLE(OnceSceneObjectAction)
protected:
    void DoWork() override;
};

// Where and how a new copy is placed: at `target`'s position when the target field holds
// a parameter that is not marked none and has a value, else at `position`; turned by the
// Euler angles `rotation` in degrees.
class PlacedCopyAction : public StandardAction {
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<Vector3Parameter> rotation;
    Engine::Handle<ObjectParameter> store;

protected:
    // A new copy of the template, placed, in `store`.
    void Place(const Engine::SceneObject& original);
};

// A new copy of `original` at every run.
class Instantiate final : public PlacedCopyAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ObjectParameter> original;

    void OnEnter() override;

protected:
    void DoWork() override;
};

// A new copy of a template drawn at random from `originals` at every run.
class InstantiateRandom final : public PlacedCopyAction {
    RTTR_ENABLE(StandardAction)
public:
    std::vector<Engine::Handle<Engine::SceneObject>> originals;

    void OnEnter() override;

protected:
    void DoWork() override;
};

// Asks the engine to destroy the object `delay` scaled seconds from now.
class Destroy final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<FloatParameter> delay;

protected:
    void DoWork() override;
};

// Destroys every direct child of the object kept at entry, active or not.
class DestroyChildren final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<BoolParameter> includeInactive; // authored, not consulted
    Engine::Handle<Engine::Transform> root;

    void OnEnter() override;

protected:
    void DoWork() override;
};

// The object survives later scene loads.
class DontDestroyOnLoad final : public OnceSceneObjectAction {
    RTTR_ENABLE(OnceSceneObjectAction)
protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
