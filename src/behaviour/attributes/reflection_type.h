#pragma once

#include <cstdint>

namespace StateMachine {

// Which members of a type a member-name field may name.
enum class ReflectionType : std::int32_t { Fields = 0, Properties = 1, FieldsAndProperties = 2, Methods = 3 };

} // namespace StateMachine
