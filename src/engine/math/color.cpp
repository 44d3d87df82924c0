/*
 * Converts colours to text and between RGB and HSV, where hue is a fraction of a full turn split
 * into six sectors.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include "engine/math/fixed_format.h"

namespace Engine {

std::string Color::ToString() const
{
    return fmt::format("RGBA({}, {}, {}, {})", MathText::Fixed(r, 3), MathText::Fixed(g, 3), MathText::Fixed(b, 3),
                       MathText::Fixed(a, 3));
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr)
{
    Color c{v, v, v, 1.0f};
    if (s != 0.0f) {
        const float h6 = h * 6.0f;
        const float sector = Mathf::Floor(h6);
        const float f = h6 - sector;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // Sectors wrap both ways although % keeps the sign: -1 becomes 5, and hue 1 gives sector
        // 6, which becomes 0, red again.
        switch ((Mathf::SaturatingToInt(sector) % 6 + 6) % 6) {
        case 0: c = {v, t, p, 1.0f}; break;
        case 1: c = {q, v, p, 1.0f}; break;
        case 2: c = {p, v, t, 1.0f}; break;
        case 3: c = {p, q, v, 1.0f}; break;
        case 4: c = {t, p, v, 1.0f}; break;
        default: c = {v, p, q, 1.0f}; break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v)
{
    const float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float delta = max - min;
    // v and s are written while rgb is still to be read, so they must not refer to its channels.
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta == 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    // A red maximum with g < b would give a negative hue, so a full turn is added: (1, 0, 0.5)
    // gives -0.5 + 6 = 5.5 sixths.
    if (max == rgb.r)
        sixths = (rgb.g - rgb.b) / delta + (rgb.g < rgb.b ? 6.0f : 0.0f);
    else if (max == rgb.g)
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    else
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    h = sixths / 6.0f;
}

} // namespace Engine
