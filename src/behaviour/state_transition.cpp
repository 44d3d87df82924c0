/*
 * Gates a move from one state to another on a list of conditions. Initialize hands them the
 * machine, DoEnter and DoExit pass on entry and exit, and Validate polls them in list order and
 * yields the target. Empty slots are skipped.
 */
#include "behaviour/state_transition.h"

#include "behaviour/state.h"

namespace StateMachine {

void StateTransition::Initialize(StateMachine* machine)
{
    for (const auto& condition : conditions)
        if (condition)
            condition->Initialize(machine);
}

void StateTransition::DoEnter()
{
    // The count is taken up front and the size read again each turn: a condition appended by an
    // OnEnter is not entered in this pass, and a shrinking list is not overrun.
    const std::size_t count = conditions.size();
    for (std::size_t i = 0; i < count && i < conditions.size(); ++i)
        if (Condition::StateCondition* condition = conditions[i].Get())
            condition->OnEnter();
}

void StateTransition::DoExit()
{
    const std::size_t count = conditions.size();
    for (std::size_t i = 0; i < count && i < conditions.size(); ++i)
        if (Condition::StateCondition* condition = conditions[i].Get())
            condition->OnExit();
}

State* StateTransition::Validate()
{
    if (mute)
        return nullptr;
    const std::size_t count = conditions.size();
    for (std::size_t i = 0; i < count && i < conditions.size(); ++i) {
        Condition::StateCondition* condition = conditions[i].Get();
        // Without an enabled condition nothing can object, so the transition fires at once.
        if (condition && condition->enabled && !condition->Validate())
            return nullptr;
    }
    return toState.Get();
}

void StateTransition::DeleteTransition()
{
    DeleteConditions();
    // Comes last, since no member may be touched once this object is destroyed.
    DestroyImmediate(this);
}

void StateTransition::DeleteConditions()
{
    for (const auto& condition : conditions)
        if (condition)
            condition->DeleteConditon();
    conditions.clear();
}

void StateTransition::OnEnable() { SetHideFlags(hideFlags() | Engine::HideInHierarchy); }

} // namespace StateMachine
