/*
 * Registers the three navigation conditions with reflection, with their authored inputs as
 * ordinary fields and the looked-up agent as NonSerialized.
 */
#include "behaviour/conditions/navigation_conditions.h"
#include "engine/reflection/registration.h"

// A new member that OnEnter fills needs the NonSerialized mark as `agent` has it.
// GetRemainingDistance registers a comparer and a value in place of `equals`, since it tests a
// number.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Condition;

    // The agent found at entry is state of the copy, not authored.
    Class<HasPath>("StateMachine.Condition.HasPath")
        .Field("sceneObject", &HasPath::sceneObject)
        .Field("equals", &HasPath::equals)
        .Field("agent", &HasPath::agent, NonSerialized);
    Class<IsOnOffMeshLink>("StateMachine.Condition.IsOnOffMeshLink")
        .Field("sceneObject", &IsOnOffMeshLink::sceneObject)
        .Field("equals", &IsOnOffMeshLink::equals)
        .Field("agent", &IsOnOffMeshLink::agent, NonSerialized);
    Class<GetRemainingDistance>("StateMachine.Condition.GetRemainingDistance")
        .Field("sceneObject", &GetRemainingDistance::sceneObject)
        .Field("comparer", &GetRemainingDistance::comparer)
        .Field("value", &GetRemainingDistance::value)
        .Field("agent", &GetRemainingDistance::agent, NonSerialized);
}
