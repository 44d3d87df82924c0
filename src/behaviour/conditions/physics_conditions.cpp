/*
 * Answers yes-or-no questions with physics queries and compares each answer with the expected
 * `equals`. The first three conditions pass their inputs straight to one query and use only
 * whether it hit. Line of sight needs two live objects first, then runs the cheap cone test before
 * the cast.
 */
#include "behaviour/conditions/physics_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"

namespace StateMachine::Condition {

bool CheckSphere::Validate()
{
    return AnswersEquals(Engine::Physics::CheckSphere(InputValue(position), InputValue(radius), layerMask), equals);
}

bool Linecast::Validate()
{
    Engine::RaycastHit hit;
    return AnswersEquals(Engine::Physics::Linecast(InputValue(start), InputValue(end), hit, layerMask), equals);
}

bool Raycast::Validate()
{
    Engine::RaycastHit hit;
    const Engine::Ray ray(InputValue(origin), InputValue(direction));
    return AnswersEquals(Engine::Physics::Raycast(ray, hit, InputValue(distance), layerMask), equals);
}

void LineOfSight::OnEnter()
{
    // The target is checked only once the looker has passed.
    if (CheckSceneObjectInput(*this, sceneObject))
        CheckSceneObjectInput(*this, target);
}

bool LineOfSight::Validate()
{
    const Engine::SceneObject* looker = SceneObjectInput(*this, sceneObject);
    const Engine::SceneObject* seen = SceneObjectInput(*this, target);
    // Returns before `equals` is read, so a missing object fails the test even when `equals` is
    // false.
    if (!looker || !seen)
        return false;
    const Engine::Vector3 from = looker->transform()->position();
    const Engine::Vector3 to = seen->transform()->position();
    // With `angle` 90 the limit is 45 degrees: a target at 45 or more is unseen, which passes only
    // if `equals` is false. Written as a negated "less than", the test also treats a NaN angle as
    // outside.
    if (!(Engine::Vector3::Angle(to - from, looker->transform()->forward()) < InputValue(angle) / 2.0f))
        return !InputValue(equals);
    // Moves both ends alike, so the cast stays parallel to the line the cone test measured without
    // the offset.
    const Engine::Vector3 shift = InputValue(offset);
    Engine::RaycastHit hit;
    // `hit` is read only after the cast reports a hit, thanks to the short circuit.
    const bool sees = Engine::Physics::Linecast(from + shift, to + shift, hit, layerMask) &&
                      hit.transform() == seen->transform();
    return AnswersEquals(sees, equals);
}

} // namespace StateMachine::Condition
