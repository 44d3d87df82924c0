#pragma once

#include "behaviour/state_action.h"
#include "behaviour/state_transition.h"
#include "engine/core/asset.h"
#include "engine/math/rect.h"

#include <string>
#include <vector>

namespace StateMachine {

class StateMachine;

// A node of a behaviour graph: its actions in run order and its outgoing transitions in
// test order. Found by `id` for transitions and by object name for switches by name.
// Flagged hidden when loaded.
class State : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr float kNodeWidth = 150.0f;
    static constexpr float kNodeHeight = 30.0f;

    Engine::Rect position; // in the graph editor
    std::string id;
    int color = 0;
    bool isDefaultState = false;
    std::vector<Engine::Handle<StateTransition>> transitions;
    std::vector<Engine::Handle<Action::StateAction>> actions;
    std::string description;

    void Initialize(StateMachine* machine);
    // OnEnter of the enabled actions, then the transitions' entry.
    void DoEnter();
    // For every action, enabled or not: finished cleared, then OnExit; then the transitions.
    void DoExit();
    // The hooks of the actions that are enabled and not finished; the count is taken once.
    void DoUpdate();
    void DoFixedUpdate();
    void DoOnAnimatorIK(int layer);
    void DoAnimatorMove();
    void DoOnImmediateGui();
    // The target of the first transition that fires, else null.
    State* ValidateTransitions();
    // True when every enabled action is finished (and when none is enabled).
    bool IsFinished() const;
    void DeleteState();
    void DeleteTransitions();
    void DeleteActions();

protected:
    void OnEnable() override;

private:
    template <class F>
    void ForRunningActions(F&& call);
};

} // namespace StateMachine
