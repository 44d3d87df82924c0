#pragma once

#include "engine/math/color.h"

namespace Qor::Extensions {

// Colour arithmetic. An 8-bit colour is worked on as channel ÷ 255 and converted back by
// limiting each channel to 0..1, times 255, truncated.
class ColorExtension {
public:
    ColorExtension() = delete;

    // Channel by channel, alpha included, not limited.
    static constexpr Engine::Color Multiply(const Engine::Color& lhs, const Engine::Color& rhs) { return lhs * rhs; }
    static constexpr Engine::Color32 Multiply(const Engine::Color32& lhs, const Engine::Color32& rhs)
    {
        return Engine::Color32(Engine::Color(lhs) * Engine::Color(rhs));
    }
    static constexpr Engine::Color32 Add(const Engine::Color32& lhs, const Engine::Color32& rhs)
    {
        return Engine::Color32(Engine::Color(lhs) + Engine::Color(rhs));
    }
    // Red, green and blue limited at 0; alpha is lhs's unless subtractAlpha.
    static constexpr Engine::Color32 Subtract(const Engine::Color32& lhs, const Engine::Color32& rhs, bool subtractAlpha)
    {
        Engine::Color difference = Engine::Color(lhs) - Engine::Color(rhs);
        if (!subtractAlpha)
            difference.a = Engine::Color(lhs).a;
        return Engine::Color32(difference);
    }
    // lhs + (rhs − lhs) × t, t limited to 0..1.
    static constexpr Engine::Color32 Blend(const Engine::Color32& lhs, const Engine::Color32& rhs, float t)
    {
        return Engine::Color32(Engine::Color::Lerp(Engine::Color(lhs), Engine::Color(rhs), t));
    }
};

} // namespace Qor::Extensions
