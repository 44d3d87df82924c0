/*
 * Runs a per-frame job that feeds InputHelper's touches through ProcessTouch, which turns their
 * phases into events and messages for the object under the finger. The touches map is the memory
 * between frames: a begin or move records the object hit, and an end or cancel removes the finger.
 * The same map decides in UpdateTouch which fingers are followed while multi-touch is off. Pausing
 * and resetting empty it without reporting an exit for the objects forgotten.
 */
#include "device/input/touch_manager.h"

#include "device/input/input_helper.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"
#include "foundation/extensions/raycast_extension.h"
#include "foundation/jobs/coroutine.h"

namespace Qor::Input {

using Engine::SceneObject;
using Engine::Touch;
using Engine::TouchPhase;

TouchManager::TouchManager(int layerMask) : LayerMask(layerMask)
{
    updateCoroutine = Coroutine::Create(UpdateEveryFrame());
}

TouchManager::~TouchManager()
{
    // The job runs on this object, so it is stopped before the members go.
    updateCoroutine->KillCoroutine();
    touches.clear();
}

Engine::Routine TouchManager::UpdateEveryFrame()
{
    for (;;) {
        UpdateTouch();
        co_yield nullptr;
    }
}

void TouchManager::UpdateTouch()
{
    // The map is asked anew for each touch: once the followed finger's end has erased it, a later
    // touch in the same list can be taken.
    for (const Touch& touch : InputHelper::Touches())
        if (AllowMultiTouch || touches.empty() || touches.contains(touch.fingerId))
            ProcessTouch(touch);
}

void TouchManager::Send(SceneObject& target, const char* message, const Touch& touch) const
{
    if (NotifyCollider)
        target.SendMessage(message, touch);
}

void TouchManager::ProcessTouch(const Touch& touch)
{
    switch (touch.phase) {
    case TouchPhase::Began: {
        SceneObject* hit = GetSceneObject(touch.position);
        // Recorded even when nothing is hit: the entry marks the finger as followed, so with
        // multi-touch off a finger on empty space still shuts out others.
        touches[touch.fingerId] = hit;
        OnTouchBegin.Invoke(touch);
        if (hit)
            OnTouchColliderBegin.Invoke(touch, hit);
        break;
    }
    case TouchPhase::Moved: {
        const auto recorded = touches.find(touch.fingerId);
        SceneObject* previous = recorded == touches.end() ? nullptr : recorded->second.Get();
        SceneObject* hit = GetSceneObject(touch.position);
        // Sliding from A to B gives exit A, enter B, move B and then OnTouchMoved; sliding off A
        // onto nothing gives exit A and OnTouchMoved. A finger with no entry counts as coming from
        // nothing, so it can enter at once.
        if (previous && hit != previous) {
            Send(*previous, "OnTouchExit", touch);
            OnTouchColliderExit.Invoke(touch, previous);
        }
        if (hit && hit != previous) {
            Send(*hit, "OnTouchEnter", touch);
            OnTouchColliderEnter.Invoke(touch, hit);
        }
        touches[touch.fingerId] = hit;
        if (hit) {
            Send(*hit, "OnTouchMove", touch);
            OnTouchColliderMove.Invoke(touch, hit);
        }
        OnTouchMoved.Invoke(touch);
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
        if (const auto recorded = touches.find(touch.fingerId); recorded != touches.end()) {
            // The object gets the same "OnTouchExit" message as when a finger slides off it, while
            // listeners get the Ended event instead of the Exit one.
            if (SceneObject* object = recorded->second.Get()) {
                Send(*object, "OnTouchExit", touch);
                OnTouchColliderEnded.Invoke(touch, object);
            }
            touches.erase(touch.fingerId);
        }
        OnTouchEnded.Invoke(touch);
        break;
    }
    case TouchPhase::Stationary:
        break;
    }
}

SceneObject* TouchManager::GetSceneObject(const Engine::Vector2& screenPosition)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        Engine::Log::Error("Camera has been destroyed or is not set, touch input will not be recognized");
        return nullptr;
    }
    auto hits = Engine::Physics::RaycastAll(Engine::ScreenPointToRay(*camera, Engine::Vector3(screenPosition)),
                                            Engine::Physics::Infinity, LayerMask);
    if (hits.empty())
        return nullptr;
    // The body's object answers for its colliders.
    return Extensions::RaycastExtension::ClosestHit(hits).transform()->sceneObject();
}

bool TouchManager::Pause()
{
    if (isPaused)
        return false;
    touches.clear();
    isPaused = true;
    updateCoroutine->Pause();
    return true;
}

bool TouchManager::Continue()
{
    if (!isPaused)
        return false;
    updateCoroutine->Continue();
    isPaused = false;
    return true;
}

void TouchManager::DoReset()
{
    isPaused = false;
    touches.clear();
}

} // namespace Qor::Input
