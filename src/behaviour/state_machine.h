#pragma once

#include "behaviour/list_parameter.h"
#include "behaviour/named_parameter.h"
#include "behaviour/state.h"
#include "engine/core/asset.h"
#include "engine/core/scene_object.h"

#include <rttr/variant.h>

#include <memory>
#include <string>
#include <vector>

namespace StateMachine {

class StateMachineBehaviour;

// A behaviour graph: named parameters and states, one of them the AnyState. The authored
// asset is shared and never run; each runner runs its own executing copy, which owns every
// object cloned for it.
class StateMachine : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    std::vector<Engine::Handle<NamedParameter>> parameters;
    std::vector<Engine::Handle<State>> states;
    Engine::Handle<Engine::SceneObject> owner;            // the runner's scene object in a copy
    Engine::Handle<StateMachineBehaviour> behaviour;      // the runner of a copy
    std::string description;
    Engine::Handle<StateMachine> root;                    // itself unless authored otherwise
    std::vector<Engine::Handle<StateMachine>> layers;     // not used by the runner
    int layer = 0;                                        // not used by the runner
    bool enabled = true;                                  // not consulted by the runner

    // Makes `to` a fresh executing copy of `from`: clones of its parameters, states,
    // actions, transitions and conditions, every parameter field given a clone of its own,
    // transitions relinked to the copied states by id. Missing entries are dropped from the
    // source's lists. Leaves the target's owner, runner, root, layers, layer, description
    // and name alone.
    static void Copy(StateMachine* from, StateMachine* to);
    // Binds a copy to its runner: owner, runner, then every state.
    void Initialize(StateMachineBehaviour* runner);
    void DeleteStates();
    void DeleteParameters();

    // The first parameter of this machine with the name (exact); null when none.
    NamedParameter* GetPrameter(const std::string& name) const;
    // Writes into the parameter of the name by the exact class of the parameter; the boxed
    // value must be of exactly that kind's type (StateMachineError otherwise). Parameters of
    // another class are left alone; an unknown name does nothing.
    void SetParameter(const std::string& name, const rttr::variant& value);
    // As above; with createIfNull a missing parameter is created with the kind that holds
    // the value's type.
    void SetParameter(const std::string& name, const rttr::variant& value, bool createIfNull);
    static std::shared_ptr<ParameterList> MakeList(const rttr::type& elementType);

    // True for an executing copy made by Copy.
    bool ownsContents() const { return ownsContents_; }

    // Once read from content: a transition that names no `fromState` leaves the state that
    // holds it, and a state written without a name is named by its id.
    void OnAfterDeserialize();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool ownsContents_ = false;
};

} // namespace StateMachine
