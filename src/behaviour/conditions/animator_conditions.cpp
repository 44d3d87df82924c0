/*
 * Answers questions about an Animator in two steps. OnEnter resolves the object input once through
 * EntryComponent and stores the animator, or null after a failed check; Validate then reads the
 * stored handle and never searches again. The other inputs are read at each test, so their changes
 * count without a new entry, while a change of the object input waits for the next OnEnter.
 */
#include "behaviour/conditions/animator_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <cstdint>

namespace StateMachine::Condition::EngineAnimator {
namespace {

// The strict comparisons of integers: Less and Greater; every other comparer is false.
bool IntRangeComparison(std::int32_t left, FloatComparer comparer, std::int32_t right)
{
    // The comparer is filtered first because FullComparison would also accept equality: 3 Equal 3
    // gives false here, 2 Less 3 gives true. Both operands are int32, which selects the exact
    // integer overload.
    return (comparer == FloatComparer::Less || comparer == FloatComparer::Greater) &&
           FullComparison(left, comparer, right);
}

} // namespace

void GetBool::OnEnter() { animator = EntryComponent<Engine::Animator>(*this, target, "Animator"); }

bool GetBool::Validate()
{
    const Engine::Animator* found = animator.Get();
    // The null check stands outside AnswersEquals, so a missing animator gives false even when
    // `equals` is false.
    return found && AnswersEquals(found->GetBool(InputValue(parameter)), equals);
}

void GetFloat::OnEnter() { animator = EntryComponent<Engine::Animator>(*this, target, "Animator"); }

bool GetFloat::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && RangeComparison(found->GetFloat(InputValue(parameter)), comparer, InputValue(value));
}

void GetInt::OnEnter() { animator = EntryComponent<Engine::Animator>(*this, target, "Animator"); }

bool GetInt::Validate()
{
    const Engine::Animator* found = animator.Get();
    // Both sides are cast to int32 to match the parameters of IntRangeComparison.
    return found && IntRangeComparison(static_cast<std::int32_t>(found->GetInteger(InputValue(parameter))), comparer,
                                       static_cast<std::int32_t>(InputValue(value)));
}

void GetLayerWeight::OnEnter() { animator = EntryComponent<Engine::Animator>(*this, sceneObject, "Animator"); }

bool GetLayerWeight::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && RangeComparison(found->GetLayerWeight(InputValue(layer)), comparer, InputValue(value));
}

void IsInTransition::OnEnter() { animator = EntryComponent<Engine::Animator>(*this, target, "Animator"); }

bool IsInTransition::Validate()
{
    const Engine::Animator* found = animator.Get();
    return found && AnswersEquals(found->IsInTransition(InputValue(layer)), equals);
}

void IsName::OnEnter() { animator = EntryComponent<Engine::Animator>(*this, target, "Animator"); }

bool IsName::Validate()
{
    const Engine::Animator* found = animator.Get();
    // The state info is fetched anew at each test, so the answer follows the layer as its current
    // state changes.
    return found && AnswersEquals(found->GetCurrentAnimatorStateInfo(InputValue(layer)).IsName(InputValue(state)), equals);
}

} // namespace StateMachine::Condition::EngineAnimator
