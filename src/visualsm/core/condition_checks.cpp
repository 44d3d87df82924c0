/*
 * Keeps at most one check per type name and runs those that apply to a condition, its base types'
 * checks included.
 */
#include "visualsm/core/condition_checks.h"

#include "visualsm/core/serialized_condition.h"

#include <map>
#include <utility>

namespace Qor::StateMachine::Conditions {
namespace {

// Keyed by the registered name so the order of the checks does not depend on addresses.
std::map<std::string, std::pair<rttr::type, ConditionCheck>>& Checks()
{
    // Created on first use, so static initialisers elsewhere can set checks in any order.
    static std::map<std::string, std::pair<rttr::type, ConditionCheck>> checks;
    return checks;
}

} // namespace

void SetConditionCheck(const rttr::type& type, ConditionCheck check)
{
    const std::string name(type.get_name());
    if (check)
        Checks().insert_or_assign(name, std::make_pair(type, std::move(check)));
    else
        Checks().erase(name);
}

void RunConditionChecks(const ConditionPlace& place, SerializedCondition& condition,
                        std::vector<Qor::AssetVerifier::Report>& reports)
{
    // The object's real class, so a check set for AbstractDialogCondition also runs on an
    // IsDialogActive.
    const rttr::type type = rttr::type::get(condition);
    for (const auto& [name, entry] : Checks())
        if (type.is_derived_from(entry.first))
            entry.second(place, condition, reports);
}

} // namespace Qor::StateMachine::Conditions
