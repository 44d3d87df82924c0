#pragma once

#include <cstdint>

namespace StateMachine::Action {

// The kind of value a message or a custom event carries.
enum class MessageParameterType : std::int32_t { None = 0, Int = 1, Float = 2, String = 3, Object = 4 };

} // namespace StateMachine::Action
