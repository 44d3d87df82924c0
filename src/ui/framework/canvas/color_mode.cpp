/*
 * Picks the colour operation for a blend mode and leaves the arithmetic to ColorExtension. The
 * return after the switch, rather than a default case, serves both Overwrite and numbers that
 * match no case.
 */
#include "ui/framework/canvas/color_mode.h"

#include "foundation/extensions/color_extension.h"

namespace Qor::UI::Canvas {

using Qor::Extensions::ColorExtension;

Engine::Color32 BlendColor(const Engine::Color32& m, const Engine::Color32& c, ColorMode mode)
{
    switch (mode) {
    case ColorMode::Add:
        return ColorExtension::Add(m, c);
    case ColorMode::Subtract:
        return ColorExtension::Subtract(m, c, false);
    case ColorMode::AdditiveBlend:
        return ColorExtension::Blend(m, c, 0.5f);
    case ColorMode::Multiply:
        return ColorExtension::Multiply(m, c);
    case ColorMode::Overwrite:
        break;
    }
    return c;
}

} // namespace Qor::UI::Canvas
