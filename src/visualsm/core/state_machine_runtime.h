#pragma once

#include "visualsm/core/transition_runtime_info.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qor::Graphs {
class SerializedTransition;
}

namespace Qor::StateMachine {

namespace Parameters {
class ParameterOverride;
}
class SerializedState;
class SerializedStateMachine;
class StateMachineController;

struct StateRuntimeInfo {
    SerializedState* state = nullptr;
    float normalizedTime = 0.0f; // seconds in the state, not normalised
    float length = 0.0f;
    bool loop = false;
};

// Runs one state machine on its own copy of a controller. Each frame, while running, the
// transitions that can leave the current state are tested once (the any-state transitions
// of every machine first) and at most one state change follows; then the current state is
// updated. Transitions to the current state are taken without leaving it.
//
// A state change or a dispatch to a state is never interrupted by another one: Start, Play,
// Stop or SetState asked for from inside one changes the play state at once and holds its
// state change until the running one returns (the last one asked for wins). More than a
// few held changes in a row are taken for a loop and dropped.
class StateMachineRuntime : public std::enable_shared_from_this<StateMachineRuntime> {
public:
    enum class PlayState : int { None = 0, Running = 1, Paused = 2 };
    static constexpr int kMaxHeldChanges = 8;

    // (runtime, entered state, previous state) and (runtime, left state, next state).
    Engine::Callback<void(StateMachineRuntime&, SerializedState*, SerializedState*)> OnStateEnter;
    Engine::Callback<void(StateMachineRuntime&, SerializedState*, SerializedState*)> OnStateExit;

    // Copies the controller (hidden, never saved) and becomes the copy's runtime. Raises
    // std::invalid_argument without a controller and Graphs::CloneError for a broken one.
    explicit StateMachineRuntime(StateMachineController* controller);
    virtual ~StateMachineRuntime();
    StateMachineRuntime(const StateMachineRuntime&) = delete;
    StateMachineRuntime& operator=(const StateMachineRuntime&) = delete;

    // Destroys the copy without leaving the current state; later operations do nothing.
    // Asked for from inside one of the runtime's own calls, the copy is destroyed once that
    // call returns, after the state changes it holds (a Stop just before, say) are done.
    virtual void Dispose();
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnAnimatorIK(int layer);
    virtual Graphs::TransitionRuntimeInfo GetCurrentTransitionRuntimeInfo() const { return {}; }
    // The given state, else the root machine's first valid node; then Running.
    virtual void Start(SerializedState* initialState = nullptr);
    // Running, then the named state, when the machine has one; else nothing.
    virtual void Play(const std::string& stateName);
    virtual void Pause();
    virtual void Stop();
    virtual void Continue();
    virtual void SetState(SerializedState* state);

    SerializedState* State() const;
    SerializedStateMachine* StateMachine() const;
    StateMachineController* Controller() const;
    const std::vector<Engine::Handle<Graphs::SerializedTransition>>& Transitions() const { return transitions_; }
    bool IsRunning() const { return playState_ == PlayState::Running; }
    bool IsPaused() const { return playState_ == PlayState::Paused; }
    PlayState GetPlayState() const { return playState_; }
    int PauseCount() const { return pauseSemaphore_; }
    float Time() const { return time_; }
    bool IsDisposed() const { return disposed_; }
    // Disposed, or to be disposed once the running call returns: nothing new is taken.
    bool Closed() const { return disposed_ || disposing_; }
    StateRuntimeInfo GetCurrentStateRuntimeInfo() const { return {State(), time_, 10.0f, true}; }
    // Writes each enabled override's values into the copy's parameter of that name.
    void ApplyParameterOverrides(const std::vector<Parameters::ParameterOverride>& overrides);

protected:
    virtual void ExitState(SerializedState* state, SerializedState* nextState);
    virtual void EnterState(SerializedState* state, SerializedState* lastState);
    // The next state of the frame's test, or none (a next node that is no state is none).
    virtual SerializedState* ValidateTransitions();

private:
    void ChangeState(SerializedState* state);
    void WriteState(SerializedState* state);
    template <class F>
    void Dispatch(F&& call);
    void CarryOutHeldChanges();
    std::string ControllerName() const;

    Engine::Handle<StateMachineController> controller_;
    Engine::Handle<SerializedState> current_;
    std::vector<Engine::Handle<Graphs::SerializedTransition>> transitions_;
    float time_ = 0.0f;
    PlayState playState_ = PlayState::None;
    int pauseSemaphore_ = 0;
    int busy_ = 0;
    bool carryingOut_ = false;
    bool disposed_ = false;
    bool disposing_ = false; // asked for while busy
    std::optional<Engine::Handle<SerializedState>> held_;
};

} // namespace Qor::StateMachine
