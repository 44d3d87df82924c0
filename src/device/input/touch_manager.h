#pragma once

#include "device/input/ireset.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "foundation/jobs/ipausable.h"

#include <map>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Qor {
class Coroutine;
}

namespace Qor::Input {

// Follows fingers over the 3D world: per touch it casts a ray from the main camera, keeps
// per finger the scene object under it, and reports begin, move, enter, exit and end as
// events. With NotifyCollider it also sends "OnTouchEnter", "OnTouchExit" and
// "OnTouchMove" (with the touch as argument) to the objects touched; nothing is sent when
// a touch begins.
//
// An update job processes InputHelper's touches every frame from construction on; its
// first pass runs inside the constructor, with this class's ray test. An owner that
// drives the manager itself pauses the job and calls UpdateTouch.
class TouchManager : public IPausable, public IReset {
public:
    explicit TouchManager(int layerMask);
    ~TouchManager() override;
    TouchManager(const TouchManager&) = delete;
    TouchManager& operator=(const TouchManager&) = delete;

    using TouchEvent = Engine::Callback<void(const Engine::Touch&)>;
    using TouchObjectEvent = Engine::Callback<void(const Engine::Touch&, Engine::SceneObject*)>;

    TouchEvent OnTouchBegin;
    TouchEvent OnTouchMoved;
    TouchEvent OnTouchEnded; // ended or canceled
    TouchObjectEvent OnTouchColliderExit;  // a moving touch left the object it was on
    TouchObjectEvent OnTouchColliderEnter; // a moving touch reached a new object
    TouchObjectEvent OnTouchColliderEnded; // a touch that was on an object ended or was canceled
    TouchObjectEvent OnTouchColliderBegin;
    TouchObjectEvent OnTouchColliderMove;

    int LayerMask;
    bool NotifyCollider = true;
    // Off: one finger at a time; a finger that begins while another is followed is ignored.
    bool AllowMultiTouch = false;

    // Processes the current touches once, whatever the paused state.
    void UpdateTouch();
    void ProcessTouch(const Engine::Touch& touch);
    // The object hit nearest under the screen position on LayerMask: the hit body's object,
    // else the collider's. Without a main camera: logged, none.
    virtual Engine::SceneObject* GetSceneObject(const Engine::Vector2& screenPosition);

    bool IsPaused() const override { return isPaused; }
    // Forgets the fingers and holds the update job.
    bool Pause() override;
    bool Continue() override;
    // Clears the paused flag and forgets the fingers; a held update job stays held.
    void DoReset() override;

private:
    Engine::Routine UpdateEveryFrame();
    void Send(Engine::SceneObject& target, const char* message, const Engine::Touch& touch) const;

    bool isPaused = false;
    std::shared_ptr<Coroutine> updateCoroutine;
    // Per finger, the object under it at its last processed touch; a destroyed one reads as none.
    std::map<int, Engine::Handle<Engine::SceneObject>> touches;
};

} // namespace Qor::Input
