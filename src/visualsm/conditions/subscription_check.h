#pragma once

#include "visualsm/core/condition_checks.h"

namespace Qor::StateMachine::Conditions {

// The verifier's check for a condition that subscribes at its state's entry: on an entry,
// any-state or graph transition it never hears one, so it never holds; a warning.
ConditionCheck WarnWhereNoStateEnters();

} // namespace Qor::StateMachine::Conditions
