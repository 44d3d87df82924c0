#pragma once

#include "visualsm/core/serialized_action.h"
#include "visualsm/core/serialized_node.h"
#include "visualsm/core/state_machine_transition.h"

#include <rttr/type.h>

#include <vector>

namespace Qor::StateMachine {

namespace Parameters {
class AbstractParameter;
}
class SerializedStateMachine;

// A node of a state machine: its actions in call order and its own transitions.
class SerializedState : public Graphs::SerializedNode {
    RTTR_ENABLE(Graphs::SerializedNode)
public:
    std::vector<Engine::Handle<SerializedAction>> actions;

    Graphs::SerializedNode* Instantiate(Graphs::AbstractGraphObject* parent, std::uint32_t hideFlags) override;
    // The kinds of action the editor may add.
    virtual std::vector<rttr::type> ActionTypes() const;
    // Actions first (alive and enabled ones, in order), then the own transitions' conditions.
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnUpdate();
    // Actions only.
    virtual void OnLateUpdate();
    virtual void OnFixedUpdate();
    virtual void OnAnimatorIK(int layer);
    virtual void CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list);
    virtual void CollectObjectsUsingParameter(const std::string& parameterName, std::vector<Engine::Object*>& list);
    virtual bool IsUsingParameter(const std::string& parameterName);

    // The holding graph as a machine; std::bad_cast when it is another kind of graph.
    SerializedStateMachine* ParentStateMachine() const;
    int NumActions() const { return static_cast<int>(actions.size()); }
    SerializedAction* GetActionAt(int index) const;
    template <class T>
    T* GetAction() const
    {
        for (const auto& action : actions)
            if (auto* typed = dynamic_cast<T*>(action.Get()))
                return typed;
        return nullptr;
    }
    template <class T>
    void GetActions(std::vector<T*>& list) const
    {
        for (const auto& action : actions)
            if (auto* typed = dynamic_cast<T*>(action.Get()))
                list.push_back(typed);
    }

protected:
    void OnDestroy() override;

private:
    template <class F>
    void ForEnabledActions(const char* hook, F&& call);
    template <class F>
    void ForOwnTransitions(F&& call);
};

} // namespace Qor::StateMachine
