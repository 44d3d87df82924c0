#pragma once

#include <cstdint>

namespace StateMachine {

// Which typed input or output a list action uses.
enum class ElementType : std::int32_t {
    Int = 0,
    Float = 1,
    String = 2,
    Object = 3,
    Vector2 = 4,
    Vector3 = 5,
    Bool = 6,
    Color = 7,
    SystemObject = 8,
};

} // namespace StateMachine
