/*
 * Registers the sphere, line, ray and line-of-sight conditions with reflection, tying each member
 * to the string it is known by. Every one of them exposes a layer mask and an `equals` field
 * beside its own geometry.
 */
#include "behaviour/conditions/physics_conditions.h"
#include "engine/reflection/registration.h"

// No field here is marked NonSerialized, unlike the component handles of the animator and
// navigation conditions. LineOfSight takes two fields named for objects, `sceneObject` and
// `target`, where the others list positions or directions.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Condition;

    Class<CheckSphere>("StateMachine.Condition.CheckSphere")
        .Field("position", &CheckSphere::position)
        .Field("radius", &CheckSphere::radius)
        .Field("layerMask", &CheckSphere::layerMask)
        .Field("equals", &CheckSphere::equals);
    Class<Linecast>("StateMachine.Condition.Linecast")
        .Field("start", &Linecast::start)
        .Field("end", &Linecast::end)
        .Field("layerMask", &Linecast::layerMask)
        .Field("equals", &Linecast::equals);
    Class<Raycast>("StateMachine.Condition.Raycast")
        .Field("origin", &Raycast::origin)
        .Field("direction", &Raycast::direction)
        .Field("distance", &Raycast::distance)
        .Field("layerMask", &Raycast::layerMask)
        .Field("equals", &Raycast::equals);
    Class<LineOfSight>("StateMachine.Condition.LineOfSight")
        .Field("sceneObject", &LineOfSight::sceneObject)
        .Field("target", &LineOfSight::target)
        .Field("angle", &LineOfSight::angle)
        .Field("layerMask", &LineOfSight::layerMask)
        .Field("offset", &LineOfSight::offset)
        .Field("equals", &LineOfSight::equals);
}
