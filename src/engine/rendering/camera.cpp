#include "engine/rendering/camera.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/rendering/screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct CameraList {
    std::vector<Handle<Camera>> enabled;
};

std::vector<Handle<Camera>>& Enabled() { return Runtime::Current().Service<CameraList>().enabled; }

} // namespace

Camera* Camera::main()
{
    for (Camera* camera : allCameras())
        if (camera->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> out;
    for (auto& camera : Enabled())
        if (camera)
            out.push_back(camera.Get());
    // Stable, with a strict comparison: equal depths keep their enabling order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable()
{
    auto& list = Enabled();
    std::erase_if(list, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
}

Rect Camera::pixelRect() const
{
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return Rect::MinMaxRect(Mathf::Clamp01(rect.xMin()) * width, Mathf::Clamp01(rect.yMin()) * height,
                            Mathf::Clamp01(rect.xMax()) * width, Mathf::Clamp01(rect.yMax()) * height);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const
{
    // A viewport without area (or one turned inside out) still gets a finite projection.
    const Rect pixels = pixelRect();
    return std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f);
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    // Camera space looks down -z, the object's forward axis down +z; its scale is ignored.
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::projectionMatrix() const
{
    if (!orthographic)
        return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Vector3 eye = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
    // A point in the camera's own plane has no projection; it lands on the view's centre.
    if (clip.w == 0.0f)
        return {0.5f, 0.5f, -eye.z};
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    const Vector3 viewport = WorldToViewportPoint(position);
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

} // namespace Engine
