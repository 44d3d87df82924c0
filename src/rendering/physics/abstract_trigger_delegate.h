#pragma once

#include "engine/core/callback.h"
#include "engine/core/scene_object.h"
#include "foundation/singletons/cached_component.h"
#include "foundation/utilities/layer_mask_utility.h"

#include <string>

namespace Qor::Physics {

// Raises the trigger contacts of the first TCollider on its object with colliders on the
// accepted layers or, failing that, with the accepted tag. The concrete delegates feed the
// engine's trigger reports of their world into PerformTriggerAction.
template <class TCollider>
class AbstractTriggerDelegate : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // (this object's collider, the other collider)
    using TriggerEvent = Engine::Callback<void(TCollider*, TCollider*)>;
    using Action = void (AbstractTriggerDelegate::*)(TCollider*);

    std::string targetTag;    // accepted when the layer test fails; empty: none
    int targetLayerMask = ~0; // layers accepted
    bool ignoreTrigger = false; // the concrete delegates drop colliders that are triggers

    TriggerEvent TriggerEnter;
    TriggerEvent TriggerExit;
    TriggerEvent TriggerStay;

    Engine::Handle<TCollider> cachedCollider; // the first one on the object, taken at wake

    void Awake() override
    {
        CachedComponent::Awake();
        cachedCollider = sceneObject()->template GetComponent<TCollider>();
    }

    // The layer test holds only while enabled; the tag test holds even while disabled.
    virtual void PerformTriggerAction(TCollider* other, Action action)
    {
        if (!action || !other || !other->sceneObject())
            return;
        const Engine::SceneObject& otherObject = *other->sceneObject();
        if (enabled() && targetLayerMask != 0
            && Utilities::LayerMaskUtility::ContainsLayer(targetLayerMask, otherObject.layer()))
            (this->*action)(other);
        else if (!targetTag.empty() && otherObject.CompareTag(targetTag))
            (this->*action)(other);
    }

    void Enter(TCollider* other) { Raise(TriggerEnter, other); }
    void Stay(TCollider* other) { Raise(TriggerStay, other); }
    void Exit(TCollider* other) { Raise(TriggerExit, other); }

    void OnReturnedToPool()
    {
        TriggerEnter.Clear();
        TriggerExit.Clear();
        TriggerStay.Clear();
    }

private:
    void Raise(const TriggerEvent& event, TCollider* other)
    {
        if (!event.Empty())
            event.Invoke(cachedCollider.Get(), other);
    }
};

} // namespace Qor::Physics
