/*
 * Builds, inverts and applies 4x4 matrices in column storage. Because vectors stand on the right
 * of a matrix, the right-hand factor of a product acts first. TRS lays out the basis in columns 0
 * to 2 and the position in column 3, which is the layout that rotation, lossyScale and the affine
 * point and vector transforms read back. Determinant and Inverse both rest on the shared Adjugate
 * helper.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    // The columns are the rotated x, y and z axes, each then stretched by its own scale. The
    // formulas need a unit quaternion. A quarter turn about y (y = w = 0.7071) gives right (0, 0,
    // -1) and forward (1, 0, 0).
    const Vector4 right{(1.0f - 2.0f * (y * y + z * z)), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y), 0.0f};
    const Vector4 up{2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x), 0.0f};
    const Vector4 forward{2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y), 0.0f};
    return {right * scale.x, up * scale.y, forward * scale.z, {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar)
{
    // The cotangent of half the view angle: 90 degrees gives 1, so a point at a height equal to
    // its distance lands on the clip edge.
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    // These two entries map the near plane to -1 and the far plane to 1 after the divide by w.
    // With near 1 and far 3 they are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    m(2, 2) = (zFar + zNear) / depth;
    m(2, 3) = 2.0f * zFar * zNear / depth;
    // Puts -z, the distance ahead of the viewer, into w for the later divide.
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    // Starting from identity keeps w at 1, so no perspective divide is needed. Each axis is scaled
    // to a width of 2 and shifted to centre on 0: left 0 and right 10 give 0.2 * x - 1.
    Matrix4x4 m = identity;
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = -2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

namespace {

// The adjugate (transposed cofactors) of a 4x4 matrix in flat storage. Transposition
// commutes with it, so the storage order does not matter.
std::array<float, 16> Adjugate(const std::array<float, 16>& m)
{
    // Each entry is a signed 3x3 minor, and a matrix times its adjugate equals the determinant
    // times identity. The signs and index order matter in every term, since both Determinant and
    // Inverse depend on them.
    std::array<float, 16> r{};
    r[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    r[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    r[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    r[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    r[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    r[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    r[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    r[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    r[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    r[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    r[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    r[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    r[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    r[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    r[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    r[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    return r;
}

} // namespace

float Matrix4x4::Determinant() const
{
    const std::array<float, 16> adj = Adjugate(values_);
    // Expands along the first stored column: its four entries times their cofactors, which the
    // transposition places at 0, 4, 8 and 12.
    return values_[0] * adj[0] + values_[1] * adj[4] + values_[2] * adj[8] + values_[3] * adj[12];
}

Matrix4x4 Matrix4x4::Inverse() const
{
    const std::array<float, 16> adj = Adjugate(values_);
    // Repeats the expansion from Determinant so that the adjugate is computed only once.
    const float det = values_[0] * adj[0] + values_[1] * adj[4] + values_[2] * adj[8] + values_[3] * adj[12];
    // Only an exact zero or a non-finite determinant is refused. A nearly singular matrix is still
    // divided and can give very large entries.
    if (det == 0.0f || !std::isfinite(det))
        return zero;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i)
        result.values_[i] = adj[i] / det;
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result(column, row) = (*this)(row, column);
    return result;
}

Quaternion Matrix4x4::rotation() const
{
    // Columns 2 and 1 are the scaled forward and up axes. LookRotation normalises them, so
    // positive scale drops out.
    const Vector4 forward = GetColumn(2);
    const Vector4 up = GetColumn(1);
    return Quaternion::LookRotation({forward.x, forward.y, forward.z}, {up.x, up.y, up.z});
}

Vector3 Matrix4x4::lossyScale() const
{
    // Lengths carry no sign, so an axis scaled by -2 reports 2.
    return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(), Vector3(GetColumn(2)).Magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // w must not be 0. After Perspective it is -z, so points level with the viewer have no image.
    return Vector3{r.x, r.y, r.z} / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const
{
    const Matrix4x4& m = *this;
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const
{
    // Equivalent to w = 0, so column 3 has no part. Scale still applies, and a unit vector may
    // come out with another length.
    const Matrix4x4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 result;
    // Each column of the product is a applied to the matching column of b, so (a * b) * v equals a
    // * (b * v).
    for (int column = 0; column < 4; ++column)
        result.SetColumn(column, a * b.GetColumn(column));
    return result;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v)
{
    // The result is the columns of m weighted by the components of v; v.w decides how much of the
    // translation takes part.
    return m.GetColumn(0) * v.x + m.GetColumn(1) * v.y + m.GetColumn(2) * v.z + m.GetColumn(3) * v.w;
}

} // namespace Engine
