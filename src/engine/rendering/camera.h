#pragma once

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

// A view of the scene: a perspective or orthographic projection looking along the
// object's forward axis onto the whole screen. Headless: it projects, it does not draw.
class Camera : public Component {
    RTTR_ENABLE(Component)
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units
    int cullingMask = -1;          // the layers it renders, one bit per layer

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x and y in 0..1 across the view (bottom left 0,0); z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    // x and y in pixels; z as above.
    Vector3 WorldToScreenPoint(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
