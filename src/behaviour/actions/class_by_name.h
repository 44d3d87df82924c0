#pragma once

#include <rttr/type.h>

#include <string_view>

namespace StateMachine::Action {

// The registered class of that full dotted name; failing that, the engine's class of that
// name ("Transform" is "Engine.Transform"). Invalid when neither is known.
rttr::type ClassByName(std::string_view name);

} // namespace StateMachine::Action
