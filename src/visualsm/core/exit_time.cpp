/*
 * Fixes a deadline at state entry that Validate compares with the clock: 2 seconds entered at 10
 * holds from 12.
 */
#include "visualsm/core/exit_time.h"

#include "engine/core/time.h"

namespace Qor::StateMachine::Conditions {

float ExitTime::Clock() const
{
    return unscaled.Value() ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

void ExitTime::OnStateEntered()
{
    exitTime = time.Value() + Clock();
}

bool ExitTime::Validate()
{
    return Clock() >= exitTime;
}

} // namespace Qor::StateMachine::Conditions
