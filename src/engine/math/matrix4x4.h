#pragma once

#include <array>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace Engine {

// A 4x4 float matrix stored by columns, applied to column vectors: M * v.
class Matrix4x4 {
public:
    // The zero matrix.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : values_{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                  column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w}
    {
    }

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position) { return TRS(position, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }
    static Matrix4x4 Scale(const Vector3& scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }
    // Right-handed view space looking down -z to clip space with depth in -1..1; fov is the
    // vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // row and column in 0..3.
    constexpr float operator()(int row, int column) const { return values_[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return values_[column * 4 + row]; }
    constexpr Vector4 GetColumn(int index) const
    {
        return {values_[index * 4], values_[index * 4 + 1], values_[index * 4 + 2], values_[index * 4 + 3]};
    }
    constexpr void SetColumn(int index, const Vector4& column)
    {
        values_[index * 4] = column.x;
        values_[index * 4 + 1] = column.y;
        values_[index * 4 + 2] = column.z;
        values_[index * 4 + 3] = column.w;
    }
    constexpr Vector4 GetRow(int index) const
    {
        return {values_[index], values_[4 + index], values_[8 + index], values_[12 + index]};
    }
    constexpr void SetRow(int index, const Vector4& row)
    {
        values_[index] = row.x;
        values_[4 + index] = row.y;
        values_[8 + index] = row.z;
        values_[12 + index] = row.w;
    }

    float Determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // The translation of an affine matrix.
    constexpr Vector3 GetPosition() const { return {values_[12], values_[13], values_[14]}; }
    // The rotation of a TRS matrix with positive scale.
    Quaternion rotation() const;
    // The lengths of the basis columns: the scale of a TRS matrix without skew or mirroring.
    Vector3 lossyScale() const;

    // With the projective divide.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // For affine matrices: the bottom row is ignored.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Without translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

private:
    std::array<float, 16> values_{};
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);

} // namespace Engine
