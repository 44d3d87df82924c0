#pragma once

#include "behaviour/any_state.h"
#include "behaviour/state_machine.h"
#include "engine/core/component.h"

#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace StateMachine {

// Runs one behaviour graph on its scene object: wakes with a private executing copy of
// the assigned asset, then steps it once per frame (the AnyState and the current state,
// then one transition test) and forwards the physics step, the animation passes and the
// immediate-mode GUI pass to the same two states.
class StateMachineBehaviour : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    // More state switches than this within one step are refused: an entry that switches
    // to a state whose entry switches back would otherwise recurse without end.
    static constexpr int kMaxSwitchesPerStep = 8;

    using EventListener = std::function<void(const std::string& eventName, const rttr::variant& parameter)>;

    Engine::Handle<StateMachine> stateMachine;           // the assigned graph asset
    Engine::Handle<StateMachine> executingStateMachine;  // the runner's own copy
    Engine::Handle<AnyState> anyState;
    Engine::Handle<State> currentState;
    int group = 0;
    bool start = true;
    bool debug = true; // read by nothing
    bool isPaused = true;
    bool initialized = false;
    Engine::Handle<State> state; // the transition target, during a step only
    bool startedEnter = false;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // The passes reach the AnyState, then the current state, while not paused, whether or
    // not the states have been entered yet.
    void OnAnimatorIK(int layer) override;
    void OnAnimatorMove() override;
    void OnImmediateGui() override;

    // Assigns the asset and rebuilds the copy; the old copy gets no exit calls and is
    // destroyed (after the step, when it is replaced from inside one).
    void SetStateMachine(StateMachine* graph);
    // Exits the current state and enters the first state of the copy with that object name
    // (none current when there is none).
    void SetState(const std::string& name);
    // As above, by the given state's id; nothing for null.
    void SetState(State* target);
    void SetDefaultState();
    State* CheckTransition();
    // Wakes the runner when it never initialized, unpauses it and switches it back on.
    void EnableStateMachine();
    // Pauses, or switches the component off; the graph keeps its state either way.
    void DisableStateMachine(bool pause);

    // The runner's custom event. A listener with an owner is dropped once the owner is
    // destroyed. Listeners added during an event hear the next one. Every listener hears
    // the event; the first error one of them raised is raised again after the last.
    std::uint64_t AddReceiveEventListener(EventListener listener, const Engine::Object* owner = nullptr);
    void RemoveReceiveEventListener(std::uint64_t id);
    void SendEvent(const std::string& eventName, const rttr::variant& parameter);

    // Message form: element 0 the name, element 1 the value.
    void SetParameter(const std::vector<rttr::variant>& nameAndValue);
    NamedParameter* GetParameter(const std::string& name) const;

private:
    struct Listener {
        std::uint64_t id = 0;
        EventListener call;
        Engine::Handle<Engine::Object> owner;
        bool owned = false;
    };
    class StepScope;

    void Wake();
    // Enters the AnyState, then the current state unless an entry switched already.
    void EnterStates();
    // True once the copy this step started with has been replaced.
    bool Replaced() const { return stepDepth_ > 0 && replacedInStep_; }
    // False, with one error per step, once the step has switched too often.
    bool AllowSwitch(const std::string& target);
    void SwitchTo(State* target);
    template <class Pass>
    void ForwardPass(Pass&& pass);
    // The copy goes out of service: its conditions let go of what they subscribed to, and it
    // is destroyed once no step runs.
    void RetireCopy();
    void DestroyRetired();

    std::shared_ptr<const std::vector<Listener>> listeners_ = std::make_shared<const std::vector<Listener>>();
    std::uint64_t nextListenerId_ = 0;
    std::vector<Engine::Handle<StateMachine>> retired_;
    int stepDepth_ = 0;
    bool replacedInStep_ = false;
    bool switchedInStep_ = false;
    int switchesInStep_ = 0;
    bool runawayReported_ = false;
    std::vector<std::string> switchTrail_;
};

} // namespace StateMachine
