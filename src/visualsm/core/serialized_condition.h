#pragma once

#include "visualsm/core/graph_object.h"

#include <string>
#include <vector>

namespace Qor::StateMachine {
namespace Parameters {
class AbstractParameter;
}
class SerializedTransition;
} // namespace Qor::StateMachine

namespace Qor::StateMachine::Conditions {

// The base of every condition of a transition. The transition holds when each enabled
// condition's Validate is true; every condition, enabled or not, hears OnTransitioned when
// it is taken. Only the conditions of a state's own transitions hear the state hooks.
// Validate runs for every candidate transition every frame and should allocate nothing.
class SerializedCondition : public Graphs::AbstractGraphObject {
    RTTR_ENABLE(Graphs::AbstractGraphObject)
public:
    bool enabled = true;
    Engine::Handle<Engine::Object> parent;

    Graphs::GraphController* Controller() const override;
    virtual void OnStateEntered() {}
    virtual void OnStateUpdated() {}
    virtual void OnStateExit() {}
    virtual bool Validate() { return true; }
    virtual void OnTransitioned() {}
    virtual SerializedCondition* Instantiate(Engine::Object* parent, std::uint32_t hideFlags);
    void CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list);
    bool IsUsingParameter(const std::string& parameterName);

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    // The owning transition, or none.
    StateMachine::SerializedTransition* Parent() const;

protected:
    void OnEnable() override;
};

} // namespace Qor::StateMachine::Conditions
