/*
 * Tests one property of a scene object against an input. At the entry of the state each condition
 * checks its main object input, and at every test it fetches the object again, because the object
 * may have gone in between. A missing object ends the test as false before `equals` or `comparer`
 * is consulted.
 */
#include "behaviour/conditions/scene_object_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "engine/core/transform.h"

namespace StateMachine::Condition {

void IsActive::OnEnter() { CheckSceneObjectInput(*this, target); }

bool IsActive::Validate()
{
    const Engine::SceneObject* object = SceneObjectInput(*this, target);
    // The null test comes first, so a missing object gives false even when `equals` is false.
    return object && AnswersEquals(object->activeSelf(), equals);
}

void IsLayer::OnEnter() { CheckSceneObjectInput(*this, target); }

bool IsLayer::Validate()
{
    const Engine::SceneObject* object = SceneObjectInput(*this, target);
    return object && AnswersEquals(object->layer() == InputValue(layer), equals);
}

void IsName::OnEnter() { CheckSceneObjectInput(*this, target); }

bool IsName::Validate()
{
    const Engine::SceneObject* object = SceneObjectInput(*this, target);
    return object && AnswersEquals(object->name() == InputValue(testString), equals);
}

void IsTag::OnEnter() { CheckSceneObjectInput(*this, target); }

bool IsTag::Validate()
{
    const Engine::SceneObject* object = SceneObjectInput(*this, target);
    return object && AnswersEquals(object->CompareTag(InputValue(tag)), equals);
}

void HasComponent::OnEnter() { CheckSceneObjectInput(*this, sceneObject); }

bool HasComponent::Validate()
{
    const Engine::SceneObject* object = SceneObjectInput(*this, sceneObject);
    if (!object)
        return false;
    const Engine::Component* found = object->GetComponent(InputValue(component));
    // A component that is found but no longer alive counts as absent, which satisfies the
    // condition when `equals` is false.
    return AnswersEquals(found && found->IsAlive(), equals);
}

void Distance::OnEnter() { CheckSceneObjectInput(*this, first); }

bool Distance::Validate()
{
    const Engine::SceneObject* from = SceneObjectInput(*this, first);
    if (!from)
        return false;
    // Serves as the reference point unless `second` yields an object below. Only `first` is
    // checked at entry, so an empty `second` is an ordinary case that raises no warning there.
    Engine::Vector3 point = InputValue(secondPosition);
    if (second && !second->isNone)
        if (const Engine::SceneObject* to = SceneObjectInput(*this, second))
            point = to->transform()->position();
    // Compared squared: `value` is a distance in world units.
    const float limit = InputValue(value);
    // An offset of (3, 4, 0) has squared length 25. With `value` 5 the limit is also 25, so
    // neither less nor greater holds.
    return RangeComparison((from->transform()->position() - point).SqrMagnitude(), comparer, limit * limit);
}

} // namespace StateMachine::Condition
