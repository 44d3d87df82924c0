#include "behaviour/conditions/animator_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <cstdint>

namespace StateMachine::Condition::EngineAnimator {
namespace {

// The entry check of every animator condition: the object input, then the object's
// animator. Either missing switches the condition off with a warning; null then.
Engine::Animator* FindAnimator(StateCondition& condition, const Engine::Handle<ObjectParameter>& input)
{
    if (!CheckSceneObjectInput(condition, input))
        return nullptr;
    const Engine::SceneObject* object = SceneObjectInput(condition, input);
    if (Engine::Animator* found = object ? object->GetComponent<Engine::Animator>() : nullptr)
        return found;
    condition.enabled = false;
    const ::StateMachine::StateMachine* machine = condition.stateMachine.Get();
    Engine::Log::Warning("Missing Component! " + ConditionTypeName(condition) +
                             " requires the Animator component on the SceneObject. Condition disabled!",
                         machine ? machine->owner.Get() : nullptr);
    return nullptr;
}

// The strict comparisons of integers: Less and Greater; every other comparer is false.
bool IntRangeComparison(std::int32_t left, FloatComparer comparer, std::int32_t right)
{
    return (comparer == FloatComparer::Less || comparer == FloatComparer::Greater) &&
           FullComparison(left, comparer, right);
}

} // namespace

void GetBool::OnEnter() { animator = FindAnimator(*this, target); }

bool GetBool::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && AnswersEquals(found->GetBool(InputValue(parameter)), equals);
}

void GetFloat::OnEnter() { animator = FindAnimator(*this, target); }

bool GetFloat::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && RangeComparison(found->GetFloat(InputValue(parameter)), comparer, InputValue(value));
}

void GetInt::OnEnter() { animator = FindAnimator(*this, target); }

bool GetInt::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && IntRangeComparison(static_cast<std::int32_t>(found->GetInteger(InputValue(parameter))), comparer,
                                       static_cast<std::int32_t>(InputValue(value)));
}

void GetLayerWeight::OnEnter() { animator = FindAnimator(*this, sceneObject); }

bool GetLayerWeight::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && RangeComparison(found->GetLayerWeight(InputValue(layer)), comparer, InputValue(value));
}

void IsInTransition::OnEnter() { animator = FindAnimator(*this, target); }

bool IsInTransition::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && AnswersEquals(found->IsInTransition(InputValue(layer)), equals);
}

void IsName::OnEnter() { animator = FindAnimator(*this, target); }

bool IsName::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && AnswersEquals(found->GetCurrentAnimatorStateInfo(InputValue(layer)).IsName(InputValue(state)), equals);
}

} // namespace StateMachine::Condition::EngineAnimator
