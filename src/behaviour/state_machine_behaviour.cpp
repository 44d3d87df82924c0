/*
 * Runs an executing copy of a graph: Wake makes the copy, the first unpaused step enters its
 * states, and later steps update them, with Update also testing transitions. The AnyState goes
 * ahead of the current state in updates and passes, but its transitions are tested after the
 * current state's. Actions may switch states or swap the graph from inside a call, so entry points
 * open a StepScope and test Replaced() after calls into the graph. A replaced copy is parked in
 * retired_ until the outermost scope closes. Listeners are kept apart from the graph and survive a
 * swap.
 */
#include "behaviour/state_machine_behaviour.h"

#include "behaviour/event_condition.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <exception>

namespace StateMachine {
namespace {

// A retired copy gets no exit calls, so its event conditions are told to let go of their
// subscriptions here; they would hear events until the copy is destroyed otherwise.
void ReleaseEventConditions(const StateMachine& copy)
{
    for (const auto& state : copy.states) {
        if (!state)
            continue;
        for (const auto& transition : state->transitions) {
            if (!transition)
                continue;
            for (const auto& condition : transition->conditions)
                if (auto* event = dynamic_cast<Condition::UEvent::EventCondition*>(condition.Get()))
                    event->Release();
        }
    }
}

} // namespace

// Marks one call into the runner from outside its graph (a frame or physics step, a switch,
// a graph swap). The outermost one owns the step's bookkeeping: the switch count,
// and the copies replaced during it, which die when it ends.
class StateMachineBehaviour::StepScope {
public:
    explicit StepScope(StateMachineBehaviour& runner) : runner_(runner)
    {
        // Calls nest: Update raises the depth to 1, and an action that calls SetState raises it to
        // 2. Only the step from 0 resets the counters, so the inner switch stays visible to Update
        // once it returns.
        if (runner_.stepDepth_++ == 0) {
            runner_.replacedInStep_ = false;
            runner_.switchesInStep_ = 0;
            runner_.runawayReported_ = false;
            runner_.switchTrail_.clear();
        }
    }
    ~StepScope()
    {
        // Only at depth 0 has the last call into the graph returned. Destroying a retired copy
        // earlier could delete an action whose method is still running.
        if (--runner_.stepDepth_ == 0) {
            runner_.state.Reset();
            runner_.replacedInStep_ = false;
            Engine::RunLogged([this] { runner_.DestroyRetired(); }, &runner_);
        }
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    StateMachineBehaviour& runner_;
};

void StateMachineBehaviour::Awake()
{
    StepScope scope(*this);
    Wake();
}

// Callers hold a StepScope, so the copy given up here is destroyed when the step ends and not in
// the middle of it.
void StateMachineBehaviour::Wake()
{
    RetireCopy();
    StateMachine* graph = stateMachine.Get();
    if (!graph || graph->states.empty()) {
        SetEnabled(false);
        startedEnter = false;
        return;
    }
    SetEnabled(true);
    auto* copy = Engine::DataAsset::Create<StateMachine>();
    // The owner must be known before Copy, which writes it into the parameters that refer to the
    // owner. Initialize sets it again along with the runner.
    copy->owner = sceneObject();
    executingStateMachine = copy;
    StateMachine::Copy(graph, copy);
    copy->Initialize(this);
    copy->SetName(graph->name());

    // The first state marked as default becomes current. If none is marked, current stays empty
    // and the AnyState runs alone until a switch.
    currentState.Reset();
    for (const auto& candidate : copy->states) {
        if (candidate && candidate->isDefaultState) {
            currentState = candidate;
            break;
        }
    }
    anyState.Reset();
    for (const auto& candidate : copy->states) {
        // The type must be exactly AnyState; a state of a derived class is passed over.
        if (candidate && rttr::type::get(*candidate) == rttr::type::get<AnyState>()) {
            anyState = static_cast<AnyState*>(candidate.Get());
            break;
        }
    }
    // The step methods call the AnyState without further checks, so a graph that has none is
    // switched off and not marked initialized.
    if (!anyState) {
        SetEnabled(false);
        return;
    }
    initialized = true;
    if (start)
        isPaused = false;
    startedEnter = false;
}

// Entry is put off from Wake to the first unpaused Update or FixedUpdate, whichever comes first.
// If the AnyState's entry swaps the graph, Wake has cleared startedEnter again, and the new copy
// is entered in a later step.
void StateMachineBehaviour::EnterStates()
{
    // Marked first, so that an entry that fails is not repeated at the next step.
    startedEnter = true;
    const int switchesBefore = switchesInStep_;
    anyState->DoEnter();
    if (Replaced())
        return;
    // A switch made by the AnyState's entry has entered its target already.
    if (switchesInStep_ == switchesBefore)
        if (State* current = currentState.Get())
            current->DoEnter();
}

// The first step enters the states in place of updating them, but still tests transitions, so a
// state can be entered and left within one frame.
void StateMachineBehaviour::Update()
{
    if (isPaused || !anyState)
        return;
    StepScope scope(*this);
    if (!startedEnter) {
        EnterStates();
    } else {
        anyState->DoUpdate();
        if (Replaced())
            return;
        // A state entered by a switch during this step is first updated in the next one.
        if (State* current = currentState.Get(); current && switchesInStep_ == 0)
            current->DoUpdate();
    }
    if (Replaced())
        return;
    // Conditions run graph code too, so the target may belong to a copy that was replaced
    // meanwhile; it is used only after the check below.
    state = CheckTransition();
    if (Replaced())
        return;
    if (State* target = state.Get())
        SetState(target);
}

// Transitions are not tested here, so a condition that becomes true in a physics step takes effect
// at the next Update.
void StateMachineBehaviour::FixedUpdate()
{
    if (isPaused || !anyState)
        return;
    StepScope scope(*this);
    if (!startedEnter) {
        EnterStates();
        return;
    }
    anyState->DoFixedUpdate();
    if (Replaced())
        return;
    if (State* current = currentState.Get(); current && switchesInStep_ == 0)
        current->DoFixedUpdate();
}

template <class Pass>
void StateMachineBehaviour::ForwardPass(Pass&& pass)
{
    if (isPaused || !anyState)
        return;
    StepScope scope(*this);
    // Compared with the count on entry and not with zero, because a pass may run inside a step
    // that has already switched. With one earlier switch, 1 before and 1 after still lets the
    // current state have its pass.
    const int switchesBefore = switchesInStep_;
    pass(*anyState);
    if (Replaced())
        return;
    // As in the frame step, a state the AnyState's actions switched to waits for the next pass.
    if (State* current = currentState.Get(); current && switchesInStep_ == switchesBefore)
        pass(*current);
}

void StateMachineBehaviour::OnAnimatorIK(int layer)
{
    ForwardPass([layer](State& state) { state.DoOnAnimatorIK(layer); });
}

void StateMachineBehaviour::OnAnimatorMove()
{
    ForwardPass([](State& state) { state.DoAnimatorMove(); });
}

void StateMachineBehaviour::OnImmediateGui()
{
    ForwardPass([](State& state) { state.DoOnImmediateGui(); });
}

void StateMachineBehaviour::OnDestroy()
{
    // A fresh empty list is put in place of the old one, so a SendEvent under way keeps iterating
    // over its own snapshot.
    listeners_ = std::make_shared<const std::vector<Listener>>();
    RetireCopy();
    // Inside a step the copy is left for the end of the StepScope, since its code may still be on
    // the call stack.
    if (stepDepth_ == 0)
        DestroyRetired();
}

void StateMachineBehaviour::SetStateMachine(StateMachine* graph)
{
    StepScope scope(*this);
    stateMachine = graph;
    // Cleared here as well, because Wake returns before its own resets when the graph is missing
    // or empty, and the step methods take an empty anyState to mean there is nothing to run.
    anyState.Reset();
    currentState.Reset();
    Wake();
}

void StateMachineBehaviour::SetState(const std::string& name)
{
    StepScope scope(*this);
    StateMachine* copy = executingStateMachine.Get();
    if (Replaced() || !AllowSwitch(name))
        return;
    State* found = nullptr;
    if (copy)
        for (const auto& candidate : copy->states)
            if (candidate && candidate->name() == name) {
                found = candidate.Get();
                break;
            }
    // A name that is not found still counts as a switch: the current state is exited and no state
    // is entered.
    SwitchTo(found);
}

// The target serves only as a source of its id, so a state of the authored graph can be passed and
// its copy is entered. A null target does nothing, unlike an id that is not found, which leaves
// the runner in no state.
void StateMachineBehaviour::SetState(State* target)
{
    if (!target)
        return;
    StepScope scope(*this);
    StateMachine* copy = executingStateMachine.Get();
    if (Replaced() || !AllowSwitch(target->name()))
        return;
    State* found = nullptr;
    if (copy)
        for (const auto& candidate : copy->states)
            if (candidate && candidate->id == target->id) {
                found = candidate.Get();
                break;
            }
    SwitchTo(found);
}

void StateMachineBehaviour::SetDefaultState()
{
    StepScope scope(*this);
    StateMachine* copy = executingStateMachine.Get();
    if (Replaced() || !AllowSwitch("the default state"))
        return;
    State* found = nullptr;
    if (copy)
        for (const auto& candidate : copy->states)
            if (candidate && candidate->isDefaultState) {
                found = candidate.Get();
                break;
            }
    SwitchTo(found);
}

// Stops states that keep switching to one another from their entry or exit from recursing without
// end. Past the limit each switch in the step is refused, but the error is logged once. With Idle
// and Run in the trail and Idle requested, the message reads "Idle -> Run -> Idle".
bool StateMachineBehaviour::AllowSwitch(const std::string& target)
{
    if (switchesInStep_ < kMaxSwitchesPerStep)
        return true;
    if (!runawayReported_) {
        runawayReported_ = true;
        std::string trail;
        for (const std::string& name : switchTrail_)
            trail += name + " -> ";
        const StateMachine* copy = executingStateMachine.Get();
        const State* current = currentState.Get();
        Engine::Log::Error("StateMachineBehaviour: more than " + std::to_string(kMaxSwitchesPerStep) +
                               " state switches in one step of the graph '" + (copy ? copy->name() : std::string()) +
                               "' (" + trail + target + "); the switch is refused and the runner stays in '" +
                               (current ? current->name() : std::string("no state")) + "'",
                           this);
    }
    return false;
}

void StateMachineBehaviour::SwitchTo(State* target)
{
    // Counted before the exit and entry calls, so that switches made from inside them are measured
    // against the same limit.
    ++switchesInStep_;
    switchTrail_.push_back(target ? target->name() : std::string("no state"));
    if (State* current = currentState.Get()) {
        current->DoExit();
        // The exit may have swapped the graph, in which case the target belongs to the retired
        // copy and must not become current.
        if (Replaced())
            return;
    }
    // Assigned before the entry, so that a switch made from the target's own entry exits the
    // target and not the state before it.
    currentState = target;
    if (target)
        target->DoEnter();
}

State* StateMachineBehaviour::CheckTransition()
{
    State* target = nullptr;
    if (State* current = currentState.Get())
        target = current->ValidateTransitions();
    // The current state's transitions take precedence. After a swap anyState already points into
    // the new copy, which has not been entered, so it is not tested.
    if (!target && !Replaced())
        if (AnyState* any = anyState.Get())
            target = any->ValidateTransitions();
    return target;
}

void StateMachineBehaviour::EnableStateMachine()
{
    StepScope scope(*this);
    // The copy is made only if no earlier Wake completed; otherwise the runner resumes with its
    // current state and parameters.
    if (!initialized)
        Wake();
    isPaused = false;
    // A runner switched off by DisableStateMachine(false) comes back where it was.
    if (initialized)
        SetEnabled(true);
}

// Neither way exits the current state. Pausing leaves the component enabled and makes the steps
// return early; the other way disables the component.
void StateMachineBehaviour::DisableStateMachine(bool pause)
{
    if (pause)
        isPaused = true;
    else
        SetEnabled(false);
}

// Builds a new list and swaps it in, so a SendEvent in progress is not disturbed. Entries whose
// owner has been destroyed are left out on the way; a listener added without an owner stays until
// it is removed by the returned id.
std::uint64_t StateMachineBehaviour::AddReceiveEventListener(EventListener listener, const Engine::Object* owner)
{
    auto next = std::make_shared<std::vector<Listener>>();
    for (const Listener& existing : *listeners_)
        if (!existing.owned || existing.owner)
            next->push_back(existing);
    const std::uint64_t id = ++nextListenerId_;
    next->push_back({id, std::move(listener), Engine::Handle<Engine::Object>(owner), owner != nullptr});
    listeners_ = std::move(next);
    return id;
}

// An event already being sent works from its snapshot, so it can still reach the removed listener
// once.
void StateMachineBehaviour::RemoveReceiveEventListener(std::uint64_t id)
{
    auto next = std::make_shared<std::vector<Listener>>(*listeners_);
    std::erase_if(*next, [id](const Listener& listener) { return listener.id == id; });
    listeners_ = std::move(next);
}

void StateMachineBehaviour::SendEvent(const std::string& eventName, const rttr::variant& parameter)
{
    const std::shared_ptr<const std::vector<Listener>> snapshot = listeners_;
    // One listener's error (a value of the wrong type) must not keep the event from the rest.
    std::exception_ptr firstError;
    for (const Listener& listener : *snapshot) {
        // The owner is tested at the moment of the call, so a listener whose owner was destroyed
        // by an earlier one is skipped.
        if (!listener.call || (listener.owned && !listener.owner))
            continue;
        try {
            listener.call(eventName, parameter);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    // Only the first error reaches the sender, after the remaining listeners have been called;
    // later ones are dropped.
    if (firstError)
        std::rethrow_exception(firstError);
}

// Expects the name at index 0 and the value at index 1, as in "speed" and 2.5f, and ignores
// further entries. A short list or a name that is not a std::string does nothing.
void StateMachineBehaviour::SetParameter(const std::vector<rttr::variant>& nameAndValue)
{
    StateMachine* copy = executingStateMachine.Get();
    if (!copy || nameAndValue.size() < 2 || !nameAndValue[0].is_type<std::string>())
        return;
    copy->SetParameter(nameAndValue[0].get_value<std::string>(), nameAndValue[1]);
}

NamedParameter* StateMachineBehaviour::GetParameter(const std::string& name) const
{
    const StateMachine* copy = executingStateMachine.Get();
    return copy ? copy->GetPrameter(name) : nullptr;
}

void StateMachineBehaviour::RetireCopy()
{
    StateMachine* copy = executingStateMachine.Get();
    if (!copy)
        return;
    ReleaseEventConditions(*copy);
    retired_.push_back(executingStateMachine);
    executingStateMachine.Reset();
    // Raised only when there was a copy to give up, so a first Wake does not count as a
    // replacement.
    if (stepDepth_ > 0)
        replacedInStep_ = true;
}

void StateMachineBehaviour::DestroyRetired()
{
    std::vector<Engine::Handle<StateMachine>> retired;
    // Swapped out first, so that a copy retired while these are being destroyed joins the emptied
    // member list and does not disturb the loop.
    retired.swap(retired_);
    for (const auto& copy : retired)
        if (copy)
            DestroyImmediate(copy.Get());
}

} // namespace StateMachine
