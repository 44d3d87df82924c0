/*
 * Keeps the list of enabled cameras and works out each camera's viewport, matrices and point
 * projections. OnEnable and OnDisable maintain a list owned by the current Runtime, which
 * allCameras and main read. The projections build on one another: the pixel rectangle gives the
 * aspect, the aspect the projection matrix, and both matrices the viewport point. Rendering itself
 * is passed to CameraRenderPass; the replacement shader and command buffers are only stored here.
 */
#include "engine/rendering/camera.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/rendering/camera_event.h"
#include "engine/rendering/camera_render_pass.h"
#include "engine/rendering/camera_render_phase.h"
#include "engine/rendering/command_buffer.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Fetched as a service of the current Runtime, so the list belongs to that runtime rather than to
// the process.
struct CameraList {
    std::vector<Handle<Camera>> enabled;
};

std::vector<Handle<Camera>>& Enabled() { return Runtime::Current().Service<CameraList>().enabled; }

} // namespace

// Searches enabled cameras only, in depth order, so the lowest depth wins among several with the
// tag. Returns null if none has it.
Camera* Camera::main()
{
    for (Camera* camera : allCameras())
        if (camera->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

// Builds a new sorted list on each call and skips handles that test empty. The pointers are raw,
// so they should not be kept beyond the cameras' lifetime.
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

void Camera::OnEnable()
{
    CameraRenderPhase::Ensure();
    Enabled().emplace_back(this);
}

void Camera::OnDisable()
{
    auto& list = Enabled();
    // Also drops handles that have become empty, which nothing else in this list's handling
    // removes.
    std::erase_if(list, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
}

Rect Camera::pixelRect() const
{
    const RenderTexture* target = targetTexture.Get();
    const float width = static_cast<float>(target ? target->width() : Screen::width());
    const float height = static_cast<float>(target ? target->height() : Screen::height());
    // Each edge is clamped by itself, so a part outside the target is cut off, not shifted: edges
    // -0.25 and 0.5 on a width of 800 give 0 to 400.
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
    // A matrix set by hand replaces the transform entirely.
    if (worldToCamera_)
        return *worldToCamera_;
    // Camera space looks down -z, the object's forward axis down +z; its scale is ignored.
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
    // The flip is applied after the inverse: a point 5 units ahead has z +5 in the object's space
    // and -5 in camera space.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::projectionMatrix() const
{
    if (projection_)
        return *projection_;
    if (!orthographic)
        return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // The size is half the view's height: with size 5 and aspect 1.5 the view spans -7.5 to 7.5
    // across and -5 to 5 upwards.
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
    // Dividing by w gives -1 to 1 across the view, mapped here to 0 to 1. Points outside the view
    // are not clamped. The third value is the distance ahead of the camera, negative for a point
    // behind it.
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    const Vector3 viewport = WorldToViewportPoint(position);
    const Rect pixels = pixelRect();
    // The viewport's offset counts too: 0.5 in a rectangle starting at 100 and 400 wide gives 300.
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Camera* Camera::current() { return CameraRenderPass::current(); }

void Camera::Render() { CameraRenderPass::Render(*this); }

bool Camera::RenderToCubemap(RenderTexture* cubemap)
{
    if (!cubemap || !cubemap->isCubemap) {
        Log::Warning("Camera '" + name() + "': RenderToCubemap needs a cube map render texture");
        return false;
    }
    CameraRenderPass::RenderCubemap(*this, *cubemap);
    return true;
}

void Camera::SetReplacementShader(Shader* shader, const std::string& replacementTag)
{
    replacementShader_ = Handle<Shader>(shader);
    replacementTag_ = replacementTag;
}

void Camera::ResetReplacementShader()
{
    // Shader and tag are set as a pair and so cleared as a pair.
    replacementShader_ = nullptr;
    replacementTag_.clear();
}

Shader* Camera::replacementShader() const { return replacementShader_.Get(); }

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer* buffer)
{
    if (!buffer) {
        Log::Warning("Camera '" + name() + "': no command list to add");
        return;
    }
    // Duplicates are not looked for: a buffer added twice for one event is listed twice.
    commandBuffers_.emplace_back(event, Handle<CommandBuffer>(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer)
{
    // Removes every entry for this pair, not just one, along with entries of any event whose
    // buffer is gone.
    std::erase_if(commandBuffers_, [&](const auto& entry) {
        return !entry.second || (entry.first == event && entry.second.Get() == buffer);
    });
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent event) const
{
    // Buffers come back in the order they were added.
    std::vector<CommandBuffer*> out;
    for (const auto& [at, buffer] : commandBuffers_)
        if (at == event && buffer)
            out.push_back(buffer.Get());
    return out;
}

int Camera::commandBufferCount() const
{
    // Counts across all events, skipping entries whose handle is empty, as these stay stored until
    // the next RemoveCommandBuffer.
    return static_cast<int>(std::count_if(commandBuffers_.begin(), commandBuffers_.end(),
                                          [](const auto& entry) { return static_cast<bool>(entry.second); }));
}

} // namespace Engine
