#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera_clear_flags.h"
#include "engine/rendering/depth_texture_mode.h"
#include "engine/rendering/rendering_path.h"

#include <vector>

namespace Engine {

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

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
