/*
 * Maps each value slot to its C++ type and to the value that stands for "nothing there", all at
 * compile time. Code elsewhere is written once as a template over Slot and picks up the right type
 * through SlotValue; ValueParameter, for example, takes both its value type and its initial value
 * from here. A new slot needs an enumerator and a matching SlotTraits specialization before such
 * templates can be used with it.
 */
#pragma once

#include "engine/core/instance_value.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <string>

namespace Qor::StateMachine::Parameters {

// The value slots every parameter carries; a parameter's type only says which one its
// author means. Typed access everywhere is one template over the slot.
enum class Slot { Bool, Int, Float, String, Vector2, Vector3, Quaternion, Color, Object, Instance };

// Declared but not defined, so using a slot that has no specialization fails to compile instead of
// falling back to some default type.
template <Slot S>
struct SlotTraits;
template <> struct SlotTraits<Slot::Bool> { using Value = bool; static Value Missing() { return false; } };
template <> struct SlotTraits<Slot::Int> { using Value = std::int32_t; static Value Missing() { return 0; } };
template <> struct SlotTraits<Slot::Float> { using Value = float; static Value Missing() { return 0.0f; } };
template <> struct SlotTraits<Slot::String> { using Value = std::string; static Value Missing() { return {}; } };
template <> struct SlotTraits<Slot::Vector2> { using Value = Engine::Vector2; static Value Missing() { return {}; } };
template <> struct SlotTraits<Slot::Vector3> { using Value = Engine::Vector3; static Value Missing() { return {}; } };
// Identity is spelled out so that a missing rotation leaves directions unchanged; the value does
// not depend on what the default constructor sets.
template <> struct SlotTraits<Slot::Quaternion> {
    using Value = Engine::Quaternion;
    static Value Missing() { return Engine::Quaternion::identity; }
};
// Black is named explicitly, the same starting colour that ParameterRecord gives its colorValue.
template <> struct SlotTraits<Slot::Color> {
    using Value = Engine::Color;
    static Value Missing() { return Engine::Color::black; }
};
// The slot's value is a raw pointer, while ObjectParameter stores its own value as a handle;
// ValueParameter::Own bridges the two by calling Get() on the handle.
template <> struct SlotTraits<Slot::Object> { using Value = Engine::Object*; static Value Missing() { return nullptr; } };
template <> struct SlotTraits<Slot::Instance> {
    using Value = Engine::InstanceValue;
    static Value Missing() { return {}; }
};

// Lets templates name a slot's type directly: SlotValue<Slot::Int> is std::int32_t and
// SlotValue<Slot::Object> is Engine::Object*.
template <Slot S>
using SlotValue = typename SlotTraits<S>::Value;

} // namespace Qor::StateMachine::Parameters
