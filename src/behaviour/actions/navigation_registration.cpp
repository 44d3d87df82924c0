/*
 * Enters the agent actions and the steering actions in the reflection registry, each under its
 * full dotted name with its fields. Nothing calls this code by name: the registration block runs
 * by itself when the program or library holding it is loaded. The agent actions share a base that
 * registers the object parameter and the agent, and the standard variant adds `everyFrame`, so
 * each of them lists just the fields it declares itself. The steering actions list their object
 * and agent themselves. The inner block keeps the short names of the agent namespace, such as Stop
 * and Resume, out of the steering part.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/nav_agent_actions.h"
#include "behaviour/actions/steering_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using StateMachine::Action::MemberOf;

// Registers an action whose single field of its own is called `value`, whatever parameter kind
// that field holds: a float for the stopping distance, a bool for the three switches. It returns
// nothing, so no further field can be chained on; an action with more fields, such as
// ApplyRootMotion, has to be written out in the block below. The name must be the full dotted one,
// as it is passed on unchanged.
template <class T>
void WithValue(std::string_view name)
{
    // The type of `&T::value` names the class that declares the member, which for the types passed
    // here is T itself. The inherited `everyFrame` goes through MemberOf instead. The string is
    // not tied to the member by the compiler, so renaming one leaves the other as it was.
    Class<T>(name).Field("value", &T::value);
}

// The counterpart for actions that only read from the agent and have one output called `store`, be
// it a vector for the velocities or a float for the remaining distance. GetAngularVelocity has a
// `store` too, but also an input, and is therefore registered in full below.
template <class T>
void WithStore(std::string_view name)
{
    // No NonSerialized mark here: `store` is an authored choice of where the result goes, unlike
    // the agent found at entry.
    Class<T>(name).Field("store", &T::store);
}

} // namespace

// The agents, transforms and controllers found at entry are state of the copy, not authored.
RTTR_REGISTRATION
{
    {
        using namespace StateMachine::Action::UNavMeshAgent;
        Class<NavMeshAgentAction>("StateMachine.Action.UNavMeshAgent.NavMeshAgentAction")
            .Field("sceneObject", &NavMeshAgentAction::sceneObject)
            .Field("agent", &NavMeshAgentAction::agent, NonSerialized);
        Class<StandardNavMeshAgentAction>("StateMachine.Action.UNavMeshAgent.StandardNavMeshAgentAction")
            .Field("everyFrame", MemberOf<StandardNavMeshAgentAction>(&StandardNavMeshAgentAction::everyFrame));
        Class<OnceUnfinishedNavMeshAgentAction>("StateMachine.Action.UNavMeshAgent.OnceUnfinishedNavMeshAgentAction");

        Class<SetDestination>("StateMachine.Action.UNavMeshAgent.SetDestination")
            .Field("destination", &SetDestination::destination)
            .Field("target", &SetDestination::target);
        Class<SetSpeed>("StateMachine.Action.UNavMeshAgent.SetSpeed").Field("speed", &SetSpeed::speed);
        Class<SetAngularSpeed>("StateMachine.Action.UNavMeshAgent.SetAngularSpeed")
            .Field("angularSpeed", &SetAngularSpeed::angularSpeed);
        WithValue<SetStoppingDistance>("StateMachine.Action.UNavMeshAgent.SetStoppingDistance");
        WithValue<SetUpdatePosition>("StateMachine.Action.UNavMeshAgent.SetUpdatePosition");
        WithValue<SetUpdateRotation>("StateMachine.Action.UNavMeshAgent.SetUpdateRotation");
        WithValue<SetAutoTraverseOffMeshLink>("StateMachine.Action.UNavMeshAgent.SetAutoTraverseOffMeshLink");
        Class<Stop>("StateMachine.Action.UNavMeshAgent.Stop").Field("stopUpdates", &Stop::stopUpdates);
        Class<Resume>("StateMachine.Action.UNavMeshAgent.Resume");
        Class<CompleteOffMeshLink>("StateMachine.Action.UNavMeshAgent.CompleteOffMeshLink");
        WithStore<GetVelocity>("StateMachine.Action.UNavMeshAgent.GetVelocity");
        WithStore<GetDesiredVelocity>("StateMachine.Action.UNavMeshAgent.GetDesiredVelocity");
        Class<GetProjectedVelocity>("StateMachine.Action.UNavMeshAgent.GetProjectedVelocity")
            .Field("velocity", &GetProjectedVelocity::velocity)
            .Field("magnitude", &GetProjectedVelocity::magnitude);
        WithStore<GetRemainingDistance>("StateMachine.Action.UNavMeshAgent.GetRemainingDistance");
        Class<GetAngularVelocity>("StateMachine.Action.UNavMeshAgent.GetAngularVelocity")
            .Field("responseTime", &GetAngularVelocity::responseTime)
            .Field("store", &GetAngularVelocity::store);
        Class<GetCurrentOffMeshLinkData>("StateMachine.Action.UNavMeshAgent.GetCurrentOffMeshLinkData")
            .Field("activated", &GetCurrentOffMeshLinkData::activated)
            .Field("endPos", &GetCurrentOffMeshLinkData::endPos)
            .Field("linkType", &GetCurrentOffMeshLinkData::linkType)
            .Field("startPos", &GetCurrentOffMeshLinkData::startPos)
            .Field("valid", &GetCurrentOffMeshLinkData::valid);
        Class<ApplyRootMotion>("StateMachine.Action.UNavMeshAgent.ApplyRootMotion")
            .Field("value", &ApplyRootMotion::value)
            .Field("cachedTransform", &ApplyRootMotion::cachedTransform, NonSerialized)
            .Field("animator", &ApplyRootMotion::animator, NonSerialized);
    }

    using namespace StateMachine::Action;
    // The waypoint list is rebuilt at every entry and is not reflected.
    Class<Patrol>("StateMachine.Action.Patrol")
        .Field("sceneObject", &Patrol::sceneObject)
        .Field("speed", &Patrol::speed)
        .Field("angularSpeed", &Patrol::angularSpeed)
        .Field("threshold", &Patrol::threshold)
        .Field("waypointRoot", &Patrol::waypointRoot)
        .Field("root", &Patrol::root, NonSerialized)
        .Field("waypointIndex", &Patrol::waypointIndex, NonSerialized)
        .Field("agent", &Patrol::agent, NonSerialized);
    Class<Seek>("StateMachine.Action.Seek")
        .Field("sceneObject", &Seek::sceneObject)
        .Field("target", &Seek::target)
        .Field("speed", &Seek::speed)
        .Field("angularSpeed", &Seek::angularSpeed)
        .Field("stoppingDistance", &Seek::stoppingDistance)
        .Field("agent", &Seek::agent, NonSerialized)
        .Field("mTarget", &Seek::mTarget, NonSerialized)
        .Field("lastTargetPosition", &Seek::lastTargetPosition, NonSerialized);
    Class<Wander>("StateMachine.Action.Wander")
        .Field("sceneObject", &Wander::sceneObject)
        .Field("startPosition", &Wander::startPosition)
        .Field("speed", &Wander::speed)
        .Field("angularSpeed", &Wander::angularSpeed)
        .Field("threshold", &Wander::threshold)
        .Field("wanderDistance", &Wander::wanderDistance)
        .Field("turnRate", &Wander::turnRate)
        .Field("agent", &Wander::agent, NonSerialized);
    Class<Flee>("StateMachine.Action.Flee")
        .Field("sceneObject", &Flee::sceneObject)
        .Field("target", &Flee::target)
        .Field("speed", &Flee::speed)
        .Field("angularSpeed", &Flee::angularSpeed)
        .Field("fleedDistance", &Flee::fleedDistance)
        .Field("targetPosition", &Flee::targetPosition)
        .Field("agent", &Flee::agent, NonSerialized)
        .Field("mTarget", &Flee::mTarget, NonSerialized);
}
