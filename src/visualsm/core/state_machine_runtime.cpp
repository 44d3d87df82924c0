/*
 * Drives a copied controller through its states and keeps calls into states from overlapping with
 * state changes. Dispatch and ChangeState raise busy_ around the hooks they call, and SetState,
 * finding it above 0, only parks the request in held_. Once busy_ is back at 0,
 * CarryOutHeldChanges works off what is parked and then a waiting disposal. The copy, the current
 * state and the transitions are held by handles, so each use asks the handle again and allows for
 * null.
 */
#include "visualsm/core/state_machine_runtime.h"

#include "visualsm/core/graph_utilities.h"
#include "visualsm/core/parameter_override.h"
#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <stdexcept>

namespace Qor::StateMachine {

using Parameters::Slot;

namespace {
std::string StateName(const SerializedState* state)
{
    return state ? state->UniqueName() : std::string("none");
}
} // namespace

StateMachineRuntime::StateMachineRuntime(StateMachineController* controller)
{
    if (!Engine::IsAlive(controller))
        throw std::invalid_argument("StateMachineRuntime: no controller");
    auto* clone = static_cast<StateMachineController*>(controller->Instantiate(Engine::HideAndDontSave));
    controller_ = clone;
    clone->SetRuntime(this);
}

StateMachineRuntime::~StateMachineRuntime()
{
    // The copy is unlinked only while it still names this runtime; a link to another one is left
    // as it is.
    if (StateMachineController* clone = controller_.Get(); clone && clone->Runtime() == this)
        clone->SetRuntime(nullptr);
}

SerializedState* StateMachineRuntime::State() const
{
    return current_.Get();
}

StateMachineController* StateMachineRuntime::Controller() const
{
    return controller_.Get();
}

SerializedStateMachine* StateMachineRuntime::StateMachine() const
{
    StateMachineController* clone = controller_.Get();
    return clone ? clone->StateMachine() : nullptr;
}

std::string StateMachineRuntime::ControllerName() const
{
    StateMachineController* clone = controller_.Get();
    return clone ? clone->Name() : std::string("?");
}

void StateMachineRuntime::Dispose()
{
    if (disposed_)
        return;
    StateMachineController* clone = controller_.Get();
    if (clone && clone->Runtime() == this)
        clone->SetRuntime(nullptr);
    // Destroying the copy now would pull the states away from under the hook that is still
    // running. The flag makes Closed() true at once, and CarryOutHeldChanges calls Dispose again
    // when the stack has unwound.
    if (busy_ > 0 || carryingOut_) {
        disposing_ = true;
        return;
    }
    disposed_ = true;
    held_.reset();
    if (clone)
        Engine::Object::Destroy(clone);
}

template <class F>
void StateMachineRuntime::Dispatch(F&& call)
{
    // The call may drop the last outside shared_ptr to this runtime, and busy_ and the held
    // changes are still touched afterwards. The local reference keeps the object alive until then;
    // it is null, and holds nothing, when no shared_ptr owns the runtime.
    const auto keep = weak_from_this().lock();
    ++busy_;
    call();
    --busy_;
    CarryOutHeldChanges();
}

void StateMachineRuntime::Update()
{
    if (Closed())
        return;
    const auto keep = weak_from_this().lock();
    if (playState_ == PlayState::Running) {
        SerializedState* next = nullptr;
        Dispatch([&] { next = ValidateTransitions(); });
        // A change that a condition asked for during the tests has already been carried out by
        // Dispatch, so next is compared with the state as it is now.
        if (next && next != State() && !Closed())
            SetState(next);
        // The state is read again because SetState may have replaced it, so a state entered in
        // this frame also gets its first OnUpdate in this frame.
        if (SerializedState* state = State(); state && !Closed())
            Dispatch([state] { state->OnUpdate(); });
    }
    // This stands outside the running test, so the time also grows while paused. After a change in
    // this frame it goes from 0 to one frame's delta, for example 0.02 at 50 frames a second.
    time_ += Engine::Time::unscaledDeltaTime();
}

void StateMachineRuntime::FixedUpdate()
{
    if (SerializedState* state = State(); !Closed() && state && IsRunning())
        Dispatch([state] { state->OnFixedUpdate(); });
}

void StateMachineRuntime::LateUpdate()
{
    if (SerializedState* state = State(); !Closed() && state && IsRunning())
        Dispatch([state] { state->OnLateUpdate(); });
}

void StateMachineRuntime::OnAnimatorIK(int layer)
{
    if (SerializedState* state = State(); !Closed() && state && IsRunning())
        Dispatch([state, layer] { state->OnAnimatorIK(layer); });
}

void StateMachineRuntime::Start(SerializedState* initialState)
{
    if (Closed())
        return;
    SerializedState* state = initialState;
    if (!state)
        if (SerializedStateMachine* machine = StateMachine())
            state = dynamic_cast<SerializedState*>(machine->GetFirstValidNode());
    // With no state to start from, the error is logged and the start still goes on: the machine is
    // then Running with a null state and an empty transition list.
    if (!state)
        Engine::Log::Error("No first valid state found.");
    SetState(state);
    playState_ = PlayState::Running;
}

void StateMachineRuntime::Play(const std::string& stateName)
{
    if (Closed())
        return;
    SerializedStateMachine* machine = StateMachine();
    SerializedState* state = machine ? machine->FindStateByName(stateName) : nullptr;
    if (!state)
        return;
    // This is set before the change, so a Pause or Stop asked for in the new state's OnEnter comes
    // later and stands.
    playState_ = PlayState::Running;
    SetState(state);
}

void StateMachineRuntime::Pause()
{
    if (Closed())
        return;
    playState_ = PlayState::Paused;
    // Pauses are counted: after two calls the first Continue takes the count from 2 to 1 and stays
    // paused, and the second reaches 0 and runs again.
    ++pauseSemaphore_;
}

void StateMachineRuntime::Continue()
{
    if (Closed() || playState_ != PlayState::Paused)
        return;
    pauseSemaphore_ = std::max(0, pauseSemaphore_ - 1);
    if (pauseSemaphore_ == 0)
        playState_ = PlayState::Running;
}

void StateMachineRuntime::Stop()
{
    if (Closed())
        return;
    playState_ = PlayState::None;
    SetState(nullptr);
}

void StateMachineRuntime::SetState(SerializedState* state)
{
    if (Closed())
        return;
    if (busy_ > 0) {
        // An engaged optional with a null handle means a held change to no state, as Stop asks
        // for; an empty optional means that nothing is held.
        held_ = Engine::Handle<SerializedState>(state);
        return;
    }
    const auto keep = weak_from_this().lock();
    ChangeState(state);
    CarryOutHeldChanges();
}

void StateMachineRuntime::ChangeState(SerializedState* state)
{
    SerializedState* old = State();
    // Asking for the current state does nothing: no exit or enter hook runs, the time goes on and
    // the transition list is not rebuilt.
    if (state == old)
        return;
    // From here a SetState made by a hook or callback is held. The order matters to them: during
    // the exit State() still gives the old state and Time() its full time, while during the enter
    // both already belong to the new one.
    ++busy_;
    ExitState(old, state);
    time_ = 0.0f;
    WriteState(state);
    EnterState(state, old);
    --busy_;
}

void StateMachineRuntime::CarryOutHeldChanges()
{
    if (busy_ > 0 || carryingOut_)
        return;
    carryingOut_ = true;
    std::string chain;
    int carried = 0;
    // The test is on disposed_, not Closed(), so a change held before a deferred Dispose is still
    // carried out. No new one can join it, since SetState refuses once Closed().
    while (held_ && !disposed_) {
        SerializedState* next = held_->Get();
        // This is emptied before the change, so that a request made by the hooks of this change
        // fills it again and keeps the loop going.
        held_.reset();
        // Eight changes are carried out; the ninth finds carried at 9, is logged with the chain
        // that led to it, and is dropped.
        if (++carried > kMaxHeldChanges) {
            Engine::Log::Error("State machine '" + ControllerName() + "': more than " +
                               std::to_string(kMaxHeldChanges) +
                               " state changes asked for from inside state changes in a row (a loop?): " + chain +
                               " -> " + StateName(next) + "; the rest is dropped.");
            break;
        }
        chain += (chain.empty() ? "" : " -> ") + StateName(next);
        ChangeState(next);
    }
    held_.reset();
    carryingOut_ = false;
    // This comes after carryingOut_ is cleared, as Dispose would otherwise only defer itself
    // again.
    if (disposing_) {
        disposing_ = false;
        Dispose();
    }
}

void StateMachineRuntime::WriteState(SerializedState* state)
{
    current_ = state;
    // The list is built on each state change and kept until the next, so a transition added to the
    // current state meanwhile is not tested until a later change brings that state back.
    transitions_.clear();
    if (!state)
        return;
    if (SerializedStateMachine* machine = StateMachine())
        for (Graphs::SerializedTransition* transition : machine->AnyStateTransitionsRecursive())
            transitions_.emplace_back(transition);
    std::vector<Graphs::SerializedTransition*> own;
    state->GetTransitions(own);
    for (Graphs::SerializedTransition* transition : own)
        transitions_.emplace_back(transition);
}

void StateMachineRuntime::ExitState(SerializedState* state, SerializedState* nextState)
{
    if (!state)
        return;
    state->OnExit();
    Engine::RunLogged([&] { OnStateExit.Invoke(*this, state, nextState); }, state);
}

void StateMachineRuntime::EnterState(SerializedState* state, SerializedState* lastState)
{
    // Without a state neither hook nor callback runs: a first Start raises only the enter side,
    // and Stop only the exit side.
    if (!state)
        return;
    state->OnEnter();
    Engine::RunLogged([&] { OnStateEnter.Invoke(*this, state, lastState); }, state);
}

SerializedState* StateMachineRuntime::ValidateTransitions()
{
    return dynamic_cast<SerializedState*>(Graphs::GraphUtilities::ValidateTransitions(transitions_));
}

void StateMachineRuntime::ApplyParameterOverrides(const std::vector<Parameters::ParameterOverride>& overrides)
{
    StateMachineController* clone = controller_.Get();
    if (!clone)
        return;
    for (const Parameters::ParameterOverride& entry : overrides) {
        if (!entry.enabled)
            continue;
        Parameters::SerializedParameter* parameter = clone->GetParameter(entry.parameterName);
        if (!parameter)
            continue;
        // The values are written slot by slot without looking at the parameter's type.
        parameter->Set<Slot::Bool>(entry.boolValue);
        parameter->Set<Slot::Int>(entry.intValue);
        parameter->Set<Slot::Float>(entry.floatValue);
        parameter->Set<Slot::String>(entry.stringValue);
        parameter->Set<Slot::Vector2>(entry.vector2Value);
        parameter->Set<Slot::Vector3>(entry.vector3Value);
        parameter->Set<Slot::Quaternion>(entry.quaternionValue);
        parameter->Set<Slot::Color>(entry.colorValue);
        parameter->Set<Slot::Object>(entry.objectReferenceValue.Get());
    }
}

} // namespace Qor::StateMachine
