/*
 * Sets a deadline when the state is entered and compares the game clock with it at each test.
 */
#include "behaviour/conditions/exit_time.h"

#include "behaviour/conditions/condition_inputs.h"
#include "engine/core/time.h"

namespace StateMachine::Condition {

void ExitTime::OnEnter()
{
    const float now = Engine::Time::time();
    // With `time` 2, entry at 10 sets 12. With `remember`, re-entry at 11 keeps 12, but re-entry
    // at 12 sets 14.
    if (InputValue(remember) && exitTime > now)
        return;
    exitTime = now + InputValue(time);
}

// Strict: at exactly the deadline the test is still false.
bool ExitTime::Validate() { return Engine::Time::time() > exitTime; }

} // namespace StateMachine::Condition
