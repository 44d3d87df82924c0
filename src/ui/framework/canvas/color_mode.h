#pragma once

#include "engine/math/color.h"

namespace Qor::UI::Canvas {

// How an effect's colour c combines with a mesh colour m.
enum class ColorMode { Add = 0, Subtract = 1, AdditiveBlend = 2, Multiply = 3, Overwrite = 4 };

// m and c blended by the mode: Add and Multiply on every channel, alpha included (limited
// to 1); Subtract on red, green and blue, keeping m's alpha; AdditiveBlend halfway between;
// Overwrite gives c. A value outside the enumeration gives c as well.
Engine::Color32 BlendColor(const Engine::Color32& m, const Engine::Color32& c, ColorMode mode);

} // namespace Qor::UI::Canvas
