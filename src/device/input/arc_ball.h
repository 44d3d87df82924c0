#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace Qor::Input {

// Measures a drag over the colliders under the input as an angular speed that decays:
// the angle that the hit point turned about the object since the drag began, times speed.
// The speed is measured only; nothing is turned by it.
class ArcBall : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    float damping = 0.9f; // per frame
    float speed = 0.1f;   // angular speed per degree of drag
    Engine::Vector3 fixedAxis; // authored; not used
    Engine::Vector3 vDown;     // hit point at the start of the drag, relative to the object
    Engine::Vector3 vDrag;     // hit point now, relative to the object
    bool dragging = false;
    float angularVelocity = 0.0f;

    void Start() override;
    void Update() override;
};

} // namespace Qor::Input
