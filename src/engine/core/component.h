#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <rttr/variant.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Collider;
class Collider2D;
class SceneObject;
class Transform;
struct Collision;
struct Collision2D;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// A part of a scene object. Lifecycle hooks run in this order: Awake once at the first
// activation (even while disabled), OnEnable at every switch to enabled-and-active,
// Start once before the first frame hook, then the per-frame hooks; OnDisable and
// OnDestroy on the way out.
class Component : public Object {
    RTTR_ENABLE(Object)
public:
    Component();
    ~Component() override;

    SceneObject* sceneObject() const { return owner_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, woken and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return enableState_; }
    // Some engine components (transforms) cannot be switched off.
    virtual bool CanBeDisabled() const { return true; }

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Step-wise routines hosted by this component; they stop when the component is
    // destroyed or its object is deactivated. The first step runs inside the call.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Delayed calls of a registered method by name, on scaled time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // Messages by method name to the components of this component's object.
    void SendMessage(const std::string& method, rttr::variant argument = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    void BroadcastMessage(const std::string& method, rttr::variant argument = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

    // The hooks, callable by name through messages too ("Awake", "Start").
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Event hooks, delivered to the enabled components of the object concerned with
    // DeliverHook (component_events.h). The animation passes come from the object's
    // animation controller: root motion, then inverse kinematics once per layer.
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    // Contacts, after the physics step: with the other party's collider or the contact.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // Notices of the hierarchy, delivered with NotifySubtree (component_events.h) to every
    // woken component of the subtree concerned, disabled ones and inactive objects included,
    // so that none keeps an answer that went stale while it was off:
    // the object or one of its ancestors was given another parent;
    virtual void OnTransformParentChanged() {}
    // a canvas group on the object or above it changed, was added, removed, enabled or
    // disabled, or the object or an ancestor was given another parent.
    virtual void OnCanvasGroupChanged() {}
    // The object's rect transform changed its rectangle (its size, anchors or pivot, or its
    // parent's rectangle); delivered to the object's enabled components.
    virtual void OnRectTransformDimensionsChange() {}
    // A child of the object was added, removed, moved among its siblings, or switched on or
    // off; delivered to the object's enabled components.
    virtual void OnTransformChildrenChanged() {}
    // The pointer on the object's collider, in the pointer phase (PointerEvents).
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

private:
    // The per-frame hooks. Overrides may be public; these base versions are private so that
    // they run only for a type that does not override them, which tells the frame loop to
    // leave that type out of the hook's list.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    // The immediate-mode GUI pass, once per frame at the end of the render phase.
    virtual void OnImmediateGui();

    friend class SceneObject;
    friend class Runtime;
    friend class ComponentHooks;
    friend class RoutineScheduler;
    friend struct SceneObjectFactory;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableState_ = false;
    bool listed_ = false; // in the per-frame hook lists since its first enable
    // Slots in the frame loop's per-hook lists (fixed, update, late, GUI); npos when not listed.
    std::uint32_t hookSlots_[4] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    // The routines this component hosts (an intrusive list owned by the scheduler).
    detail::RunningRoutine* routines_ = nullptr;

public:
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
};

// The kind of components written by the game and its framework (as opposed to the
// engine's own transforms, colliders and renderers).
class ScriptComponent : public Component {
    RTTR_ENABLE(Component)
};

} // namespace Engine
