/*
 * Builds a verifier check that captures nothing, so it can be stored and run long after the
 * factory returns.
 */
#include "visualsm/conditions/subscription_check.h"

#include "visualsm/core/serialized_condition.h"

#include <rttr/type.h>

#include <string>

namespace Qor::StateMachine::Conditions {

ConditionCheck WarnWhereNoStateEnters()
{
    return [](const ConditionPlace& place, SerializedCondition& condition,
              std::vector<Qor::AssetVerifier::Report>& reports) {
        if (place.hearsStateHooks)
            return;
        // The reference has the base type, but rttr resolves the object's real class through
        // RTTR_ENABLE, so the text names the concrete condition.
        reports.push_back({place.file, place.field, Qor::AssetVerifier::MessageSeverity::Warning,
                           "a " + std::string(rttr::type::get(condition).get_name()) +
                               " subscribes when its state is entered, which a transition that leaves no state "
                               "never hears, so it never holds"});
    };
}

} // namespace Qor::StateMachine::Conditions
