/*
 * Numbers the twelve parameter types explicitly, so reordering the entries does not change their
 * values; zero means Float, and Trigger and SceneObject have no slot of their own, since their
 * references use the bool and object slots.
 */
#pragma once

namespace Qor::StateMachine::Parameters {

enum class ParameterType : int {
    Float = 0,
    Int = 1,
    Bool = 2,
    Trigger = 3,
    String = 4,
    Vector2 = 5,
    Vector3 = 6,
    Quaternion = 7,
    Color = 8,
    Object = 9,
    SceneObject = 10,
    Instance = 11,
};

} // namespace Qor::StateMachine::Parameters
