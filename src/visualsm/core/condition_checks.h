#pragma once

#include "foundation/verifier/asset_verifier.h"

#include <rttr/type.h>

#include <functional>
#include <string>
#include <vector>

namespace Qor::StateMachine::Conditions {

class SerializedCondition;

// Where a condition stands in a controller, for the asset verifier's checks of one condition
// kind: the controller file, the condition's field path, and whether its transition leaves a
// state of its own (only those conditions hear the state's enter, update and exit hooks;
// conditions on entry, any-state and graph transitions never do).
struct ConditionPlace {
    const std::string& file;
    const std::string& field;
    bool hearsStateHooks;
};

// A check of every condition of the type, or of a type derived from it, in the controllers
// under resources/, added by the layer that owns the condition, since the controller rules
// sit below it. Reports go into the list. An empty check removes it.
using ConditionCheck = std::function<void(const ConditionPlace& place, SerializedCondition& condition,
                                          std::vector<Qor::AssetVerifier::Report>& reports)>;
void SetConditionCheck(const rttr::type& type, ConditionCheck check);

// Runs the checks whose type the condition is or derives from.
void RunConditionChecks(const ConditionPlace& place, SerializedCondition& condition,
                        std::vector<Qor::AssetVerifier::Report>& reports);

} // namespace Qor::StateMachine::Conditions
