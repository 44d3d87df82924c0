/*
 * Compares two cat action inputs, read at each test, and matches the result against a plain bool.
 */
#include "behaviour/conditions/cat_conditions.h"

#include "behaviour/conditions/condition_inputs.h"

namespace StateMachine::Condition {

bool CatActionEquals::Validate() { return (InputValue(parameter) == InputValue(value)) == equals; }

} // namespace StateMachine::Condition
