#pragma once

#include "engine/core/object.h"

#include <rttr/variant.h>

#include <optional>

namespace StateMachine {

// The engine object a boxed value holds: a handle of any object kind or a pointer to an
// engine object, null for an empty value. None when the value holds something else.
std::optional<Engine::Object*> UnboxObject(const rttr::variant& value);

} // namespace StateMachine
