/*
 * Tests a navigation agent that OnEnter finds and stores, so Validate depends on an earlier entry.
 * A failed entry check stores null, replacing an agent kept from a previous entry.
 */
#include "behaviour/conditions/navigation_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace StateMachine::Condition {

void HasPath::OnEnter() { agent = EntryComponent<Engine::NavMeshAgent>(*this, sceneObject, "NavMeshAgent"); }

bool HasPath::Validate()
{
    const Engine::NavMeshAgent* found = agent.Get();
    // A missing agent gives false before `equals` is looked at, so "has no path" does not hold for
    // it either.
    return found && AnswersEquals(found->hasPath(), equals);
}

void IsOnOffMeshLink::OnEnter() { agent = EntryComponent<Engine::NavMeshAgent>(*this, sceneObject, "NavMeshAgent"); }

bool IsOnOffMeshLink::Validate()
{
    const Engine::NavMeshAgent* found = agent.Get();
    return found && AnswersEquals(found->isOnOffMeshLink(), equals);
}

void GetRemainingDistance::OnEnter() { agent = EntryComponent<Engine::NavMeshAgent>(*this, sceneObject, "NavMeshAgent"); }

bool GetRemainingDistance::Validate()
{
    const Engine::NavMeshAgent* found = agent.Get();
    // A distance of 1.5 with Less and a value of 2 holds; a distance of exactly 2 does not.
    return found && RangeComparison(found->remainingDistance(), comparer, InputValue(value));
}

} // namespace StateMachine::Condition
