#include "visualsm/conditions/component_state/component_conditions.h"
#include "visualsm/core/condition_checks.h"
#include "foundation/verifier/asset_verifier.h"

#include <rttr/type.h>

namespace {

using Qor::StateMachine::Conditions::ConditionPlace;
using Qor::StateMachine::Conditions::SerializedCondition;
using Qor::StateMachine::Conditions::Component::AbstractComponentCondition;

// A component test without a component holds, so one whose reference can never name one lets
// its transition through at once: worth a word to whoever authored it.
void CheckComponentReference(const ConditionPlace& place, SerializedCondition& condition,
                             std::vector<Qor::AssetVerifier::Report>& reports)
{
    const auto& reference = static_cast<AbstractComponentCondition&>(condition).component;
    const bool readsOwnValue = reference.IsConstant() || !reference.IsBound();
    if (readsOwnValue && !reference.value)
        reports.push_back({place.file, place.field + ".component", Qor::AssetVerifier::MessageSeverity::Warning,
                           "an unbound, empty reference, so the condition always holds"});
}

const bool linked = [] {
    Qor::StateMachine::Conditions::SetConditionCheck(rttr::type::get<AbstractComponentCondition>(),
                                                     CheckComponentReference);
    return true;
}();

} // namespace
