#include "engine/rendering/camera.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/rendering/screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct CameraList {
    std::vector<Handle<Camera>> enabled;
};

std::vector<Handle<Camera>>& Enabled() { return Runtime::Current().Service<CameraList>().enabled; }

} // namespace

Camera* Camera::main()
{
    for (auto& camera : Enabled())
        if (camera && camera->CompareTag("MainCamera"))
            return camera.Get();
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> out;
    for (auto& camera : Enabled())
        if (camera)
            out.push_back(camera.Get());
    return out;
}

void Camera::OnEnable() { Enabled().emplace_back(this); }

void Camera::OnDisable()
{
    auto& list = Enabled();
    std::erase_if(list, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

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
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

} // namespace Engine
