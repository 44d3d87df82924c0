#pragma once

#include <cstdint>
#include <string>

namespace StateMachine {

// How a parameter field may be left: bound to nothing, to the runner's scene object, or
// required. The names of the first two are the reference texts a graph copy recognises.
enum class DefaultReference : std::int32_t { None = 0, Owner = 1, Required = 2 };

// The registered name of the value ("None", "Owner", "Required").
std::string DefaultReferenceName(DefaultReference value);

} // namespace StateMachine
