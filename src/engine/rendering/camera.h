#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera_clear_flags.h"
#include "engine/rendering/depth_texture_mode.h"
#include "engine/rendering/rendering_path.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class CommandBuffer;
class RenderTexture;
class Shader;
enum class CameraEvent;

// A view of the scene: a perspective or orthographic projection looking along the
// object's forward axis onto its viewport, a part of the screen. Headless: it projects,
// it does not draw.
class Camera : public Component {
    RTTR_ENABLE(Component)
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units
    int cullingMask = -1;          // the layers it renders, one bit per layer
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f}; // what it clears to
    float depth = 0.0f; // drawing order: lower depths draw first, higher ones over them
    // The viewport in screen fractions (0..1, bottom left 0,0); the part outside the
    // screen is cut off.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    bool useOcclusionCulling = true;

    // The first enabled camera tagged "MainCamera" in drawing order, or null.
    static Camera* main();
    // The enabled cameras on active objects in drawing order: by depth, cameras of the
    // same depth in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // The viewport in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x and y in 0..1 across the view (bottom left 0,0); z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    // x and y in screen pixels (the viewport's corner included); z as above.
    Vector3 WorldToScreenPoint(const Vector3& position) const;

    // Where it renders: into the texture, whose size then gives the pixel size, or onto the
    // screen when none is set.
    Handle<RenderTexture> targetTexture;

    // The camera rendering at the moment (during Render and the hooks it runs), else null.
    static Camera* current();

    // Renders now, whether enabled or not, as the render phase does for each enabled camera:
    // the "about to be rendered" message to each renderer it sees, then it clears its target
    // and records its draws, running its command lists at their events, then its image
    // effects. Nothing is rasterized.
    void Render();
    // Renders the six faces of the cube map from the camera's position, each a square
    // 90-degree view; false (with a warning) for a texture that is not a cube map.
    bool RenderToCubemap(RenderTexture* cubemap);

    // Renders draw with the shader: a renderer whose material's shader has the same value of
    // the tag as the replacement shader (any renderer when the tag is empty) is drawn with it,
    // the others are not drawn.
    void SetReplacementShader(Shader* shader, const std::string& replacementTag);
    void ResetReplacementShader();
    Shader* replacementShader() const;
    const std::string& replacementTag() const { return replacementTag_; }

    // Set matrices hold until they are reset; the projection set also stops following the
    // field of view and aspect.
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }

    // Command lists run at their event in every render; one list may be added at several
    // events, and a destroyed list is skipped.
    void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    // Removes the list from that event (every time it was added there).
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveAllCommandBuffers() { commandBuffers_.clear(); }
    // The live lists at the event, in the order they were added.
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent event) const;
    int commandBufferCount() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
    Handle<Shader> replacementShader_;
    std::string replacementTag_;
    std::vector<std::pair<CameraEvent, Handle<CommandBuffer>>> commandBuffers_;
};

} // namespace Engine
