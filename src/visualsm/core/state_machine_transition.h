#pragma once

#include "visualsm/core/graph_transition.h"
#include "visualsm/core/serialized_condition.h"

#include <rttr/type.h>

#include <string>
#include <vector>

namespace Qor::StateMachine {

namespace Parameters {
class AbstractParameter;
}

// A transition with conditions. Stored in a state's list it leaves that state; in a
// machine's entry or any-state transitions, or in a graph's graph transitions, it belongs to
// that machine. Without destination and destination graph it is an exit transition.
class SerializedTransition : public Graphs::SerializedTransition {
    RTTR_ENABLE(Graphs::SerializedTransition)
public:
    std::vector<Engine::Handle<Conditions::SerializedCondition>> conditions;

    void OnTransitioned() override;
    Graphs::SerializedNode* GetNextNode() override;
    bool Validate() override;
    Graphs::SerializedTransition* Instantiate(Graphs::SerializedGraph* sourceGraph, Graphs::SerializedGraph* clonedGraph,
                                              std::uint32_t hideFlags) override;
    // The kinds of condition the editor may add.
    virtual std::vector<rttr::type> ConditionTypes() const;
    virtual void OnStateEntered();
    virtual void OnStateUpdated();
    virtual void OnStateExit();

    int NumConditions() const { return static_cast<int>(conditions.size()); }
    Conditions::SerializedCondition* GetConditionAt(int index) const;
    bool IsExit() const;
    // Where an exit goes: the graph it leaves and the graph whose graph transitions (else
    // whose first valid node) continue it. No parent when there is nowhere to continue.
    struct ExitRoute {
        Graphs::SerializedGraph* left = nullptr;
        Graphs::SerializedGraph* parent = nullptr;
    };
    ExitRoute Exit() const;
    bool IsEntryTransition() const;
    bool IsAnyStateTransition() const;
    void CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list);
    bool IsUsingParameter(const std::string& parameterName);

protected:
    void OnDestroy() override;

private:
    // The name of the state or machine this transition belongs to, for error reports.
    std::string OwnerName() const;
    template <class F>
    void ForEnabledConditions(const char* hook, F&& call);
};

} // namespace Qor::StateMachine
