/*
 * Passes each hook of a state on to its live, enabled actions and, on enter, exit and update, to
 * its own transitions afterwards. Two helper templates hold the rules for entries that are gone
 * and for lists that change during a call. The state also copies and destroys its actions along
 * with itself, and reports parameter use to the machine that holds it.
 */
#include "visualsm/core/serialized_state.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/graph_controller.h"
#include "visualsm/core/hook_call.h"
#include "visualsm/core/serialized_state_machine.h"
#include "engine/core/log.h"

#include <typeinfo>

namespace Qor::StateMachine {

template <class F>
void SerializedState::ForEnabledActions(const char* hook, F&& call)
{
    // The count is taken before the first call, so an action appended by a hook waits for the next
    // pass: with 2 at the start, a third is not called. The second bound keeps the index valid
    // when a hook shortens the list.
    const std::size_t count = actions.size();
    for (std::size_t i = 0; i < count && i < actions.size(); ++i) {
        SerializedAction* action = actions[i].Get();
        if (action && action->enabled)
            CallHook(*action, [this]() -> const std::string& { return UniqueName(); }, hook, [&] { call(*action); });
    }
}

template <class F>
void SerializedState::ForOwnTransitions(F&& call)
{
    // Bounded like the action loop; the cast skips empty entries as well as transitions of another
    // kind.
    const std::size_t count = transitions.size();
    for (std::size_t i = 0; i < count && i < transitions.size(); ++i)
        if (auto* transition = dynamic_cast<SerializedTransition*>(transitions[i].Get()))
            call(*transition);
}

Graphs::SerializedNode* SerializedState::Instantiate(Graphs::AbstractGraphObject* newParent, std::uint32_t hideFlags)
{
    // The loop below writes clone->actions by index, so the base copy must come back with a list
    // at least as long as this one.
    auto* clone = static_cast<SerializedState*>(Graphs::SerializedNode::Instantiate(newParent, hideFlags));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SerializedAction* action = actions[i].Get();
        // A gone action aborts the copy instead of leaving a hole. If the second of three is gone,
        // the first is already cloned and the error carries index 1.
        if (!action) {
            Engine::Log::Error("Trying to instantiate a empty action at index " + std::to_string(i) + " : " + UniqueName(),
                               this);
            const Graphs::GraphController* owner = Controller();
            throw Graphs::CloneError(owner ? owner->Name() : UniqueName(), UniqueName() + ".actions", i);
        }
        clone->actions[i] = action->Instantiate(clone, hideFlags);
    }
    return clone;
}

std::vector<rttr::type> SerializedState::ActionTypes() const
{
    return {rttr::type::get<SerializedAction>()};
}

void SerializedState::OnEnter()
{
    ForEnabledActions("OnStateEnter", [](SerializedAction& a) { a.OnStateEnter(); });
    ForOwnTransitions([](SerializedTransition& t) { t.OnStateEntered(); });
}

void SerializedState::OnExit()
{
    ForEnabledActions("OnStateExit", [](SerializedAction& a) { a.OnStateExit(); });
    ForOwnTransitions([](SerializedTransition& t) { t.OnStateExit(); });
}

void SerializedState::OnUpdate()
{
    ForEnabledActions("OnStateUpdated", [](SerializedAction& a) { a.OnStateUpdated(); });
    ForOwnTransitions([](SerializedTransition& t) { t.OnStateUpdated(); });
}

void SerializedState::OnLateUpdate()
{
    ForEnabledActions("OnStateLateUpdated", [](SerializedAction& a) { a.OnStateLateUpdated(); });
}

void SerializedState::OnFixedUpdate()
{
    ForEnabledActions("OnStateFixedUpdated", [](SerializedAction& a) { a.OnStateFixedUpdated(); });
}

void SerializedState::OnAnimatorIK(int layer)
{
    ForEnabledActions("OnAnimatorIK", [layer](SerializedAction& a) { a.OnAnimatorIK(layer); });
}

void SerializedState::CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list)
{
    // Disabled actions count here, unlike in the hooks: one that is enabled later must already
    // have had its references rebound to the copy's parameters.
    for (const auto& action : actions)
        if (action)
            action->CollectObjectsUsingParameters(list);
    ForOwnTransitions([&list](SerializedTransition& t) { t.CollectObjectsUsingParameters(list); });
}

void SerializedState::CollectObjectsUsingParameter(const std::string& parameterName, std::vector<Engine::Object*>& list)
{
    // Adds transitions only. Use by an action shows through IsUsingParameter, on which the machine
    // adds the state itself.
    ForOwnTransitions([&](SerializedTransition& t) {
        if (t.IsUsingParameter(parameterName))
            list.push_back(&t);
    });
}

bool SerializedState::IsUsingParameter(const std::string& parameterName)
{
    for (const auto& action : actions)
        if (action && action->IsUsingParameter(parameterName))
            return true;
    bool used = false;
    ForOwnTransitions([&](SerializedTransition& t) { used = used || t.IsUsingParameter(parameterName); });
    return used;
}

SerializedStateMachine* SerializedState::ParentStateMachine() const
{
    Graphs::SerializedGraph* graph = parent.Get();
    if (!graph)
        return nullptr;
    return &dynamic_cast<SerializedStateMachine&>(*graph);
}

SerializedAction* SerializedState::GetActionAt(int index) const
{
    return index >= 0 && index < NumActions() ? actions[static_cast<std::size_t>(index)].Get() : nullptr;
}

void SerializedState::OnDestroy()
{
    // While a failed copy unwinds, the list may hold slots that Instantiate has not replaced yet,
    // so it is left alone. Otherwise actions go last to first, before the base class cleans up.
    if (!Graphs::CloneScope::Unwinding())
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            Engine::Object::Destroy(it->Get());
    Graphs::SerializedNode::OnDestroy();
}

} // namespace Qor::StateMachine
