/*
 * Turns the mouse state of each pointer phase into hook calls on scene objects. A runtime service
 * registers itself for the phase, casts one ray to find the object under the mouse, then handles
 * the left button before the change of hover. The hovered and pressed objects are kept as handles
 * between phases, since either can be destroyed meanwhile.
 */
#include "engine/physics/pointer_events.h"

#include "engine/core/component_events.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"

namespace Engine {
namespace {

constexpr int kLeftButton = 0;

// What the pointer is over and what it pressed, from one pointer phase to the next.
class PointerPick {
public:
    PointerPick()
    {
        // The hook captures this, so the service has to stay at its address for as long as the
        // runtime can run the phase.
        Runtime::Current().AddPhaseHook(FramePhase::Pointer, [this] { Step(); });
    }

private:
    static SceneObject* Pick()
    {
        const Camera* camera = Camera::main();
        if (!camera)
            return nullptr;
        const Ray ray = ScreenPointToRay(*camera, Input::mousePosition());
        RaycastHit hit;
        const float reach = camera->farClipPlane - camera->nearClipPlane;
        // A layer must be in both masks to be picked: one the camera draws is still passed over
        // when the default raycast layers leave it out.
        if (!Physics::Raycast(ray, hit, reach, camera->cullingMask & Physics::DefaultRaycastLayers))
            return nullptr;
        return hit.collider ? hit.collider->sceneObject() : nullptr;
    }

    // Each delivery reads the handle again: a hook may destroy the object.
    static void Send(const Handle<SceneObject>& target, void (Component::*hook)())
    {
        if (SceneObject* object = target.Get())
            DeliverHook(*object, hook);
    }

    void Step()
    {
        const Handle<SceneObject> under(Pick());

        if (Input::GetMouseButtonDown(kLeftButton)) {
            // A press over nothing stores an empty handle, so the drags and the release that
            // follow reach no object.
            pressed_ = under;
            Send(pressed_, &Component::OnMouseDown);
        } else if (Input::GetMouseButtonUp(kLeftButton)) {
            // Copied and cleared before the hook runs, so the press is already over while
            // OnMouseUp executes.
            const Handle<SceneObject> released = pressed_;
            pressed_.Reset();
            Send(released, &Component::OnMouseUp);
        } else if (Input::GetMouseButton(kLeftButton)) {
            Send(pressed_, &Component::OnMouseDrag);
        }

        if (under.Get() != hovered_.Get()) {
            const Handle<SceneObject> left = hovered_;
            // Updated before the hooks, from a copy of the old handle; the old object hears the
            // exit before the new one hears the enter.
            hovered_ = under;
            Send(left, &Component::OnMouseExit);
            Send(under, &Component::OnMouseEnter);
        }
        Send(under, &Component::OnMouseOver);
    }

    Handle<SceneObject> hovered_;
    Handle<SceneObject> pressed_;
};

} // namespace

void PointerEvents::Start()
{
    // Without a runtime this does nothing, and a later call can still start the picking.
    if (auto* runtime = Runtime::TryCurrent())
        runtime->Service<PointerPick>();
}

} // namespace Engine
