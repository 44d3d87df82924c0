/*
 * Describes the physics components to reflection: their string names, the fields that can be
 * reached by name and the pool callback. The listener and trigger bases are templates, so the 3D
 * and 2D instantiations are registered as separate classes with distinct names. Their shared
 * fields and OnReturnedToPool are registered once on those bases, and the concrete listeners and
 * trigger delegates that add nothing get a bare entry.
 */
#include "engine/reflection/registration.h"
#include "rendering/physics/collider_event_listener.h"
#include "rendering/physics/collision_delegate.h"
#include "rendering/physics/combine_mesh_collider.h"
#include "rendering/physics/dont_go_through_things.h"
#include "rendering/physics/pausable_rigidbody.h"
#include "rendering/physics/trigger_delegate.h"
#include "rendering/physics/trigger_pass_delegate.h"

// Lists settings but leaves out state the components work out themselves, such as
// groupsAllowInteraction, minimumExtent or the velocities saved by a pause. The callback fields
// are absent too, so subscribers attach in code. OnReturnedToPool is not virtual in the two
// template bases, so its entry here is what makes it reachable by name. The strings do not follow
// a renamed C++ member; changing one changes the name that lookups need.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Physics;
    using Listener3D = ContactEventListener<Engine::Collider, Engine::Collision>;
    using Listener2D = ContactEventListener<Engine::Collider2D, Engine::Collision2D>;
    Class<Listener3D>("Qor.Physics.ContactEventListener3D")
        .Field("interactable", &Listener3D::interactable)
        .Method("OnReturnedToPool", &Listener3D::OnReturnedToPool);
    Class<Listener2D>("Qor.Physics.ContactEventListener2D")
        .Field("interactable", &Listener2D::interactable)
        .Method("OnReturnedToPool", &Listener2D::OnReturnedToPool);
    Class<ColliderEventListener>("Qor.Physics.ColliderEventListener");
    Class<Collider2DEventListener>("Qor.Physics.Collider2DEventListener");

    Class<CollisionDelegate>("Qor.Physics.CollisionDelegate")
        .Field("targetTag", &CollisionDelegate::targetTag)
        .Field("targetLayerMask", &CollisionDelegate::targetLayerMask);

    using Trigger3D = AbstractTriggerDelegate<Engine::Collider>;
    using Trigger2D = AbstractTriggerDelegate<Engine::Collider2D>;
    Class<Trigger3D>("Qor.Physics.AbstractTriggerDelegate3D")
        .Field("targetTag", &Trigger3D::targetTag)
        .Field("targetLayerMask", &Trigger3D::targetLayerMask)
        .Field("ignoreTrigger", &Trigger3D::ignoreTrigger)
        .Method("OnReturnedToPool", &Trigger3D::OnReturnedToPool);
    Class<Trigger2D>("Qor.Physics.AbstractTriggerDelegate2D")
        .Field("targetTag", &Trigger2D::targetTag)
        .Field("targetLayerMask", &Trigger2D::targetLayerMask)
        .Field("ignoreTrigger", &Trigger2D::ignoreTrigger)
        .Method("OnReturnedToPool", &Trigger2D::OnReturnedToPool);
    Class<FilteredTriggerDelegate<Engine::Collider>>("Qor.Physics.FilteredTriggerDelegate3D");
    Class<FilteredTriggerDelegate<Engine::Collider2D>>("Qor.Physics.FilteredTriggerDelegate2D");
    Class<TriggerDelegate>("Qor.Physics.TriggerDelegate");
    Class<TriggerDelegate2D>("Qor.Physics.TriggerDelegate2D");
    Class<TriggerPassDelegate>("Qor.Physics.TriggerPassDelegate")
        .Field("separationNormal", &TriggerPassDelegate::separationNormal)
        .Field("layerMask", &TriggerPassDelegate::layerMask)
        .Field("trigger", &TriggerPassDelegate::trigger)
        .Method("OnReturnedToPool", &TriggerPassDelegate::OnReturnedToPool);

    Class<PausableRigidbody>("Qor.Physics.PausableRigidbody");
    Class<CombineMeshCollider>("Qor.Physics.CombineMeshCollider")
        .Field("smoothSphereCollisions", &CombineMeshCollider::smoothSphereCollisions);
    Class<DontGoThroughThings>("Qor.Physics.DontGoThroughThings")
        .Field("layerMask", &DontGoThroughThings::layerMask)
        .Field("skinWidth", &DontGoThroughThings::skinWidth);
}
