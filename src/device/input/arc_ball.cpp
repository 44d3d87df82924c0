/*
 * Casts a ray through the held input every frame, compares the hit point with the one that began
 * the drag, and damps the resulting speed in the same frame. Releasing the input or missing the
 * colliders ends the drag, and the speed then fades out.
 */
#include "device/input/arc_ball.h"

#include "device/input/input_helper.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"

namespace Qor::Input {

void ArcBall::Start()
{
    dragging = false;
    angularVelocity = 0.0f;
}

void ArcBall::Update()
{
    if (InputHelper::IsInputAvailable()) {
        const Engine::Camera* camera = Engine::Camera::main();
        Engine::RaycastHit hit;
        if (!camera) {
            Engine::Log::Error("ArcBall: there is no main camera to cast the input's ray from", this);
            dragging = false;
        } else if (Engine::Physics::Raycast(Engine::ScreenPointToRay(*camera, InputHelper::GetInputScreenPosition()),
                                            hit)) {
            const Engine::Vector3 v = hit.point - transform()->position();
            if (dragging) {
                vDrag = v;
                // Measured from the start of the drag, so holding still keeps the speed up: 90
                // degrees × 0.1 gives 9, damped to 8.1 below.
                angularVelocity = Engine::Vector3::Angle(vDown, vDrag) * speed;
            } else {
                vDown = v;
                dragging = true;
            }
        } else {
            dragging = false;
        }
    } else {
        dragging = false;
    }
    // The cut-off at 0.01 brings the speed to exactly zero.
    if (angularVelocity > 0.0f)
        angularVelocity = angularVelocity > 0.01f ? angularVelocity * damping : 0.0f;
}

} // namespace Qor::Input
