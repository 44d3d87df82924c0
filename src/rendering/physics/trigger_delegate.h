/*
 * Passes the engine's trigger callbacks on to the base delegate, dropping colliders that are
 * triggers themselves when ignoreTrigger is set. Each callback hands the other collider and its
 * matching step, Enter, Stay or Exit, to PerformTriggerAction, which filters before the base acts.
 * The filter is a template because 3D and 2D have separate collider types and callback names.
 */
#pragma once

#include "engine/physics/collider.h"
#include "rendering/physics/abstract_trigger_delegate.h"

namespace Qor::Physics {

// The trigger filter over a world's reports; with ignoreTrigger it drops colliders that
// are triggers themselves, whatever their layer or tag.
template <class TCollider>
class FilteredTriggerDelegate : public AbstractTriggerDelegate<TCollider> {
    RTTR_ENABLE(Qor::Physics::AbstractTriggerDelegate<TCollider>)
public:
    using Base = AbstractTriggerDelegate<TCollider>;

    void PerformTriggerAction(TCollider* other, typename Base::Action action) override
    {
        // A null other goes on to the base, since isTrigger can only be read from a collider that
        // is there. The this-> is required because ignoreTrigger belongs to a base that depends on
        // TCollider.
        if (this->ignoreTrigger && other && other->isTrigger)
            return;
        Base::PerformTriggerAction(other, action);
    }
};

// 3D trigger reports.
class TriggerDelegate : public FilteredTriggerDelegate<Engine::Collider> {
    RTTR_ENABLE(Qor::Physics::FilteredTriggerDelegate<Engine::Collider>)
public:
    void OnTriggerEnter(Engine::Collider* other) override { PerformTriggerAction(other, &Base::Enter); }
    void OnTriggerStay(Engine::Collider* other) override { PerformTriggerAction(other, &Base::Stay); }
    void OnTriggerExit(Engine::Collider* other) override { PerformTriggerAction(other, &Base::Exit); }
};

// 2D trigger reports.
class TriggerDelegate2D : public FilteredTriggerDelegate<Engine::Collider2D> {
    RTTR_ENABLE(Qor::Physics::FilteredTriggerDelegate<Engine::Collider2D>)
public:
    void OnTriggerEnter2D(Engine::Collider2D* other) override { PerformTriggerAction(other, &Base::Enter); }
    void OnTriggerStay2D(Engine::Collider2D* other) override { PerformTriggerAction(other, &Base::Stay); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { PerformTriggerAction(other, &Base::Exit); }
};

} // namespace Qor::Physics
