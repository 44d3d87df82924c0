#pragma once

#include <string>

namespace Engine::MathText {

// Invariant fixed-point text ("F<decimals>"): a value exactly halfway between two outputs
// rounds away from zero, as the engine's number text does.
std::string Fixed(float value, int decimals);

} // namespace Engine::MathText
