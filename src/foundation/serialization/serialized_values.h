/*
 * Holds plain float copies of engine colours, rotations and vectors in a form that can be stored.
 * Constructors from the engine types and conversion operators back are implicit, so either kind
 * can be passed where the other is expected. Components are copied as they are, without clamping
 * or normalizing; a step from three dimensions to two loses z.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Qor {

// Serializable twins of the engine's colour, rotation and vector values. Each converts
// implicitly both ways; fields are written in declared order.

// Alpha comes first, in the fields and in the constructor.
struct SerializedColor {
    float a = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    constexpr SerializedColor() = default;
    constexpr SerializedColor(float a, float r, float g, float b) : a(a), r(r), g(g), b(b) {}
    constexpr SerializedColor(const Engine::Color& color) : a(color.a), r(color.r), g(color.g), b(color.b) {}

    // The engine colour takes alpha last, so the order changes here: a 1, r 0.5, g 0.2, b 0
    // becomes {0.5, 0.2, 0, 1}.
    constexpr Engine::Color ToColor() const { return {r, g, b, a}; }
    // Assigns through the converting constructor, which keeps the channel mapping in one place.
    constexpr void FromColor(const Engine::Color& color) { *this = SerializedColor(color); }
    constexpr operator Engine::Color() const { return ToColor(); }
};

struct SerializedQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Starts at 0 like the rest, so a default value is not the identity rotation, which has w = 1.
    float w = 0.0f;

    constexpr SerializedQuaternion() = default;
    constexpr SerializedQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr SerializedQuaternion(const Engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

    constexpr Engine::Quaternion ToQuaternion() const { return {x, y, z, w}; }
    constexpr void FromQuaternion(const Engine::Quaternion& q) { *this = SerializedQuaternion(q); }
    constexpr operator Engine::Quaternion() const { return ToQuaternion(); }
};

// Must be defined before SerializedVector2, whose inline members read and build this type.
struct SerializedVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr SerializedVector3() = default;
    constexpr SerializedVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr SerializedVector3(const Engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    // (x, y, 0).
    constexpr SerializedVector3(const Engine::Vector2& v) : x(v.x), y(v.y) {}

    constexpr Engine::Vector3 ToVector3() const { return {x, y, z}; }
    constexpr void FromVector3(const Engine::Vector3& v) { *this = SerializedVector3(v); }
    constexpr operator Engine::Vector3() const { return ToVector3(); }
    // (x, y).
    constexpr operator Engine::Vector2() const { return {x, y}; }
};

struct SerializedVector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr SerializedVector2() = default;
    constexpr SerializedVector2(float x, float y) : x(x), y(y) {}
    constexpr SerializedVector2(const Engine::Vector2& v) : x(v.x), y(v.y) {}
    // z is dropped.
    constexpr SerializedVector2(const Engine::Vector3& v) : x(v.x), y(v.y) {}
    // Direct route between the twins: an implicit conversion may use only one user-defined step,
    // and going by way of an engine vector would take two.
    constexpr SerializedVector2(const SerializedVector3& v) : x(v.x), y(v.y) {}

    constexpr Engine::Vector2 ToVector2() const { return {x, y}; }
    constexpr void FromVector2(const Engine::Vector2& v) { *this = SerializedVector2(v); }
    constexpr operator Engine::Vector2() const { return ToVector2(); }
    // (x, y, 0).
    constexpr operator Engine::Vector3() const { return {x, y, 0.0f}; }
    constexpr operator SerializedVector3() const { return {x, y, 0.0f}; }
};

} // namespace Qor
