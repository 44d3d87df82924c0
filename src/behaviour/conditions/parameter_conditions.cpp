/*
 * Compares parameter values with one another, reading both sides at each test and keeping nothing
 * between tests. The Compare and Get forms share the two helpers below, so a change there affects
 * both names.
 */
#include "behaviour/conditions/parameter_conditions.h"

#include "behaviour/conditions/condition_inputs.h"

namespace StateMachine::Condition {
namespace {

bool BoolHolds(const Engine::Handle<BoolParameter>& parameter, const Engine::Handle<BoolParameter>& equals)
{
    return AnswersEquals(InputValue(parameter), equals);
}

// The value type of P selects the FullComparison overload: float parameters compare approximately
// for equality, integers exactly.
template <class P>
bool ComparisonHolds(const Engine::Handle<P>& parameter, FloatComparer comparer, const Engine::Handle<P>& value)
{
    return FullComparison(InputValue(parameter), comparer, InputValue(value));
}

} // namespace

bool CompareBool::Validate() { return BoolHolds(parameter, equals); }
bool GetBool::Validate() { return BoolHolds(parameter, equals); }
bool CompareFloat::Validate() { return ComparisonHolds(parameter, comparer, value); }
bool GetFloat::Validate() { return ComparisonHolds(parameter, comparer, value); }
bool CompareInt::Validate() { return ComparisonHolds(parameter, comparer, value); }
bool GetInt::Validate() { return ComparisonHolds(parameter, comparer, value); }

bool CompareObject::Validate()
{
    const Engine::Object* first = InputValue(parameter);
    const Engine::Object* second = InputValue(value);
    // Returns before `equals` is read, so two empty parameters neither match nor differ.
    if (!first || !second)
        return false;
    // Identity is decided by instance ID, not by pointer or content.
    return AnswersEquals(first->GetInstanceID() == second->GetInstanceID(), equals);
}

// With `equals` false this asks the opposite: a target that holds an object gives false == false,
// which is true.
bool IsNull::Validate() { return AnswersEquals(InputValue(target) == nullptr, equals); }

} // namespace StateMachine::Condition
