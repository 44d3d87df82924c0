/*
 * Runs physics queries from parameter inputs and switches collisions between two objects. The
 * single-hit casts write their outputs through WriteHit; the queries for many objects gather the
 * owners of the colliders and hand them to ReplaceWithObjects as one list. IgnoreCollision differs
 * in that it resolves two colliders at entry and starts its usual run only when both are found.
 */
#include "behaviour/actions/physics_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace StateMachine::Action {

namespace {

// The objects as a new list in the list parameter, each one's name in the log as it goes in.
void ReplaceWithObjects(const StateAction& action, const Engine::Handle<ListParameter>& field,
                        const std::vector<Engine::SceneObject*>& objects)
{
    // A fresh list is built instead of clearing the stored one, so whoever still holds the earlier
    // list sees it unchanged. No hits give an empty list, not the previous result.
    auto list = std::make_shared<ParameterList>();
    list->reserve(objects.size());
    for (Engine::SceneObject* object : objects) {
        list->emplace_back(Engine::Handle<Engine::Object>(object));
        Engine::Log::Info(object ? object->name() : std::string(), &action);
    }
    Write(field, std::move(list));
}

// A null collider yields a null object, so the lists keep one entry per hit; an object hit through
// two colliders appears twice.
Engine::SceneObject* ObjectOf(const Engine::Collider* collider)
{
    return collider ? collider->sceneObject() : nullptr;
}

} // namespace

void PhysicsHitAction::WriteHit(const Engine::RaycastHit& hit)
{
    Write(hitDistance, hit.distance);
    Write(hitNormal, hit.normal);
    Write(hitPoint, hit.point);
    Write(hitSceneObject, ObjectOf(hit.collider));
}

void Raycast::DoWork()
{
    Engine::RaycastHit hit;
    // A miss writes nothing, so the outputs keep the values of the last hit.
    if (Engine::Physics::Raycast(Engine::Ray(Read(origin), Read(direction)), hit, Read(distance), layerMask))
        WriteHit(hit);
}

void Linecast::DoWork()
{
    Engine::RaycastHit hit;
    if (Engine::Physics::Linecast(Read(start), Read(end), hit, layerMask))
        WriteHit(hit);
}

void SphereCastAll::DoWork()
{
    const auto hits = Engine::Physics::SphereCastAll(Engine::Ray(Read(origin), Read(direction)), Read(radius),
                                                     Read(distance), layerMask);
    std::vector<Engine::SceneObject*> objects;
    objects.reserve(hits.size());
    for (const Engine::RaycastHit& hit : hits)
        objects.push_back(ObjectOf(hit.collider));
    ReplaceWithObjects(*this, hitSceneObjects, objects);
}

void OverlapSphere::DoWork()
{
    const auto colliders = Engine::Physics::OverlapSphere(Read(origin), Read(radius), layerMask);
    std::vector<Engine::SceneObject*> objects;
    objects.reserve(colliders.size());
    for (const Engine::Collider* collider : colliders)
        objects.push_back(ObjectOf(collider));
    ReplaceWithObjects(*this, hitSceneObjects, objects);
}

void IgnoreCollision::OnEnter()
{
    // Both objects first, the object input before the target, then their colliders.
    for (const auto* input : {&sceneObject, &target}) {
        // Checking both inputs before any collider lookup is what lets EntryCollider use the
        // object without a null test.
        if (SceneObjectIn(*input))
            continue;
        DisableAction(*this, Engine::LogType::Warning,
                      fmt::format("SceneObject paramter {} in action {} is null. If you assigned the parameter in "
                                  "the same state, create a new state, transition to it and execute this action. "
                                  "Action disabled!",
                                  *input ? (*input)->parameterName : std::string(), ActionTypeName(*this)));
        // Leaves before the base entry, so the run pattern is not started, and only the first
        // missing object is reported.
        return;
    }
    collider1 = EntryCollider(sceneObject);
    // The target is not searched once the first collider is missing, which limits the entry to one
    // warning.
    collider2 = collider1 ? EntryCollider(target) : nullptr;
    if (collider1 && collider2)
        StandardAction::OnEnter();
}

// Requires an input that holds an object. A missing collider switches the action off and returns
// null, which the caller has to check.
Engine::Collider* IgnoreCollision::EntryCollider(const Engine::Handle<ObjectParameter>& input)
{
    Engine::Collider* collider = SceneObjectIn(input)->GetComponent<Engine::Collider>();
    if (!collider)
        DisableAction(*this, Engine::LogType::Warning,
                      MissingComponentWarning(*this, "Collider", kAddedInSameState));
    return collider;
}

void IgnoreCollision::DoWork()
{
    // A collider destroyed since the entry has no collisions left to switch.
    if (collider1 && collider2)
        Engine::Physics::IgnoreCollision(collider1.Get(), collider2.Get(), Read(ignore));
}

} // namespace StateMachine::Action
