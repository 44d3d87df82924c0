/*
 * Passes calls made on a state to the actions and transitions it holds, in list order. Initialize
 * binds both lists to the executing machine and has to come before entry. The step hooks share one
 * filter over the actions, driven by the enabled and finished flags; DoExit clears finished so
 * that a later entry starts afresh. ValidateTransitions only reports a target, and the switch
 * itself is left to the caller.
 */
#include "behaviour/state.h"

namespace StateMachine {

// A hook may change the action list while it runs, so the loop goes by index and tests the size
// again each time. With three actions, if the first hook empties the list, i is 1 and the test
// against size 0 ends the loop. Actions appended by a hook wait for the next pass.
template <class F>
void State::ForRunningActions(F&& call)
{
    const std::size_t count = actions.size();
    for (std::size_t i = 0; i < count && i < actions.size(); ++i) {
        Action::StateAction* action = actions[i].Get();
        if (action && action->enabled && !action->finished)
            call(*action);
    }
}

void State::Initialize(StateMachine* machine)
{
    for (const auto& action : actions)
        if (action)
            action->Initialize(machine);
    for (const auto& transition : transitions)
        if (transition)
            transition->Initialize(machine);
}

void State::DoEnter()
{
    const std::size_t count = actions.size();
    for (std::size_t i = 0; i < count && i < actions.size(); ++i)
        if (Action::StateAction* action = actions[i].Get(); action && action->enabled)
            action->OnEnter();
    const std::size_t transitionCount = transitions.size();
    for (std::size_t i = 0; i < transitionCount && i < transitions.size(); ++i)
        if (StateTransition* transition = transitions[i].Get())
            transition->DoEnter();
}

void State::DoExit()
{
    const std::size_t count = actions.size();
    for (std::size_t i = 0; i < count && i < actions.size(); ++i) {
        if (Action::StateAction* action = actions[i].Get()) {
            // DoEnter leaves this flag alone, so without the reset an action that finished once
            // would get no updates after the next entry.
            action->finished = false;
            action->OnExit();
        }
    }
    const std::size_t transitionCount = transitions.size();
    for (std::size_t i = 0; i < transitionCount && i < transitions.size(); ++i)
        if (StateTransition* transition = transitions[i].Get())
            transition->DoExit();
}

void State::DoUpdate()
{
    ForRunningActions([](Action::StateAction& action) { action.OnUpdate(); });
}

void State::DoFixedUpdate()
{
    ForRunningActions([](Action::StateAction& action) { action.OnFixedUpdate(); });
}

void State::DoOnAnimatorIK(int layer)
{
    ForRunningActions([layer](Action::StateAction& action) { action.OnAnimatorIK(layer); });
}

void State::DoAnimatorMove()
{
    ForRunningActions([](Action::StateAction& action) { action.OnAnimatorMove(); });
}

void State::DoOnImmediateGui()
{
    ForRunningActions([](Action::StateAction& action) { action.OnImmediateGui(); });
}

State* State::ValidateTransitions()
{
    const std::size_t count = transitions.size();
    // List order is priority: once one transition yields a target, the later ones are not
    // evaluated in this check.
    for (std::size_t i = 0; i < count && i < transitions.size(); ++i)
        if (StateTransition* transition = transitions[i].Get())
            if (State* target = transition->Validate())
                return target;
    return nullptr;
}

bool State::IsFinished() const
{
    for (const auto& action : actions)
        if (action && action->enabled && !action->finished)
            return false;
    return true;
}

void State::DeleteState()
{
    // The children go first, because the lists that lead to them belong to this object.
    DeleteTransitions();
    DeleteActions();
    DestroyImmediate(this);
}

void State::DeleteTransitions()
{
    for (const auto& transition : transitions)
        if (transition)
            transition->DeleteTransition();
    transitions.clear();
}

void State::DeleteActions()
{
    for (const auto& action : actions)
        if (action)
            action->DeleteAction();
    actions.clear();
}

void State::OnEnable() { SetHideFlags(hideFlags() | Engine::HideInHierarchy); }

} // namespace StateMachine
