/*
 * Evaluates the conditions that compare two parameter values. Numbers and strings go through
 * StateMachineUtils with the chosen comparer; colours, vectors and rotations are tested for near
 * equality, and the result is matched against the equals parameter, so false there makes the
 * condition hold when the values differ.
 */
#include "visualsm/core/parameter_conditions.h"

#include "visualsm/core/state_machine_utils.h"

namespace Qor::StateMachine::Conditions::Parameter {

namespace {
// Compared with squared distances, which saves the root: a gap of 0.000005 in one component gives
// 2.5e-11 and is equal, 0.00002 gives 4e-10 and is not.
constexpr float kSquaredTolerance = 9.99999944e-11f;

float SquaredDistance(const Engine::Color& a, const Engine::Color& b)
{
    // Alpha counts like the other channels.
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
float SquaredDistance(const Engine::Vector2& a, const Engine::Vector2& b)
{
    const float x = a.x - b.x, y = a.y - b.y;
    return x * x + y * y;
}
float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b)
{
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}
} // namespace

bool CompareInt::Validate()
{
    // As floats, 16777217 and 16777216 are the same number.
    return StateMachineUtils::CompareFloat(static_cast<float>(parameterA.Value()), static_cast<float>(parameterB.Value()),
                                           comparer);
}

bool CompareFloat::Validate()
{
    return StateMachineUtils::CompareFloat(parameterA.Value(), parameterB.Value(), comparer);
}

bool CompareString::Validate()
{
    return StateMachineUtils::CompareString(parameterA.Value(), parameterB.Value(), comparer);
}

bool CompareColor::Validate()
{
    return (SquaredDistance(parameterA.Value(), parameterB.Value()) < kSquaredTolerance) == equals.Value();
}

bool CompareVector2::Validate()
{
    return (SquaredDistance(parameterA.Value(), parameterB.Value()) < kSquaredTolerance) == equals.Value();
}

bool CompareVector3::Validate()
{
    return (SquaredDistance(parameterA.Value(), parameterB.Value()) < kSquaredTolerance) == equals.Value();
}

bool CompareQuaternion::Validate()
{
    // For unit quaternions this allows a turn of about 0.16 degrees.
    return (Engine::Quaternion::Dot(parameterA.Value(), parameterB.Value()) > 0.999999f) == equals.Value();
}

} // namespace Qor::StateMachine::Conditions::Parameter
