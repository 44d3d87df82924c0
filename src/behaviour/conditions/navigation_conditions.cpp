#include "behaviour/conditions/navigation_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace StateMachine::Condition {
namespace {

// The entry check of every agent condition: the object input, then the object's agent.
// Either missing switches the condition off with a warning; null then.
Engine::NavMeshAgent* FindAgent(StateCondition& condition, const Engine::Handle<ObjectParameter>& input)
{
    if (!CheckSceneObjectInput(condition, input))
        return nullptr;
    const Engine::SceneObject* object = SceneObjectInput(condition, input);
    if (Engine::NavMeshAgent* found = object ? object->GetComponent<Engine::NavMeshAgent>() : nullptr)
        return found;
    condition.enabled = false;
    const ::StateMachine::StateMachine* machine = condition.stateMachine.Get();
    Engine::Log::Warning("Missing Component! " + ConditionTypeName(condition) +
                             " requires the NavMeshAgent component on the SceneObject. Condition disabled!",
                         machine ? machine->owner.Get() : nullptr);
    return nullptr;
}

} // namespace

void HasPath::OnEnter() { agent = FindAgent(*this, sceneObject); }

bool HasPath::Validate()
{
    const Engine::NavMeshAgent* found = agent.Get();
    return found && AnswersEquals(found->hasPath(), equals);
}

void IsOnOffMeshLink::OnEnter() { agent = FindAgent(*this, sceneObject); }

bool IsOnOffMeshLink::Validate()
{
    const Engine::NavMeshAgent* found = agent.Get();
    return found && AnswersEquals(found->isOnOffMeshLink(), equals);
}

void GetRemainingDistance::OnEnter() { agent = FindAgent(*this, sceneObject); }

bool GetRemainingDistance::Validate()
{
    const Engine::NavMeshAgent* found = agent.Get();
    return found && RangeComparison(found->remainingDistance(), comparer, InputValue(value));
}

} // namespace StateMachine::Condition
