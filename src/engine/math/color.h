/*
 * Holds a colour in two forms, four floats for arithmetic and four bytes for compact storage, with
 * explicit conversions between them. Going to bytes clamps and truncates, while going to floats
 * divides by 255. Float arithmetic treats alpha like the other channels and does not clamp, so a
 * sum may exceed 1 until Color32 limits it. Color32 is declared first because Color's converting
 * constructor names it, and that constructor is defined once both types are complete.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/mathf.h"

namespace Engine {

struct Color32;

// A colour as float RGBA, nominally 0..1 per channel.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // The default is transparent black, whereas the constructor below gives alpha 1 when none is
    // passed.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Each channel ÷ 255.
    constexpr explicit Color(const Color32& c);

    // Only declared here: a constexpr object of type Color needs the class to be complete, so the
    // values follow further down.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color clear;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;

    // Perceived brightness of the colour channels.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    std::string ToString() const;

    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t);
    static constexpr Color Lerp(const Color& from, const Color& to, float t);
    // hue, saturation and value in 0..1; without hdr the channels are limited to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
};

// A colour as 8-bit RGBA.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Each channel limited to 0..1, times 255, truncated; NaN gives 0.
    constexpr explicit Color32(const Color& c)
        : r(ToChannel(c.r)), g(ToChannel(c.g)), b(ToChannel(c.b)), a(ToChannel(c.a))
    {
    }

    // Channel-wise in floats with t limited to 0..1, truncated.
    static constexpr Color32 Lerp(const Color32& from, const Color32& to, float t);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    static constexpr std::uint8_t ToChannel(float f)
    {
        // Written as a negation so that NaN, which fails the comparison, also ends up as 0.
        if (!(f > 0.0f))
            return 0;
        // The upper limit is tested before the cast, because converting a float beyond the byte
        // range is undefined. 0.5 becomes 127.5 and is cut to 127.
        return f >= 1.0f ? 255 : static_cast<std::uint8_t>(f * 255.0f);
    }
};

constexpr Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel.
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled as well: white * 0.5 is also half transparent.
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Equal when the four channels lie closer than 1e-5.
constexpr bool operator==(const Color& x, const Color& y)
{
    // The squared distance is compared with the squared tolerance, which saves a root. Alpha
    // counts too, and a NaN channel makes the colours unequal.
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}

constexpr Color Color::LerpUnclamped(const Color& from, const Color& to, float t) { return from + (to - from) * t; }
constexpr Color Color::Lerp(const Color& from, const Color& to, float t)
{
    // Clamp01 lets NaN through, so a NaN t gives NaN channels here, unlike in Color32::Lerp.
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

constexpr Color32 Color32::Lerp(const Color32& from, const Color32& to, float t)
{
    t = t > 0.0f ? Mathf::Min(t, 1.0f) : 0.0f; // NaN counts as 0
    // y - x is computed as int, so a falling channel works: 10 to 5 at t = 0.5 gives 7.5, cut to
    // 7. With t in 0..1 the result fits a byte.
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(x + (y - x) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace Engine
