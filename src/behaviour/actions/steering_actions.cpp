/*
 * Steers a navigation agent by giving it new destinations while a state is active. Each OnEnter
 * finds the agent, applies the speeds and stores what the updates need; each OnUpdate then decides
 * whether to send a new destination. A failed entry check clears enabled, which has to be tested
 * before the agent is dereferenced. Agents and followed transforms are held in handles and tested
 * again in later frames, since they may disappear while the state lasts.
 */
#include "behaviour/actions/steering_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

#include <fmt/format.h>

namespace StateMachine::Action {
namespace {

// The entry checks of a steering action: the object, then its agent; null with the action
// switched off and warned about when either is missing.
Engine::NavMeshAgent* SteeredAgent(StateAction& action, const Engine::Handle<ObjectParameter>& sceneObject)
{
    return EntryComponent<Engine::NavMeshAgent>(action, sceneObject, "", "NavMeshAgent", kAddedInSameState);
}

// A further object input checked like the action's own object.
bool RequireObject(StateAction& action, const Engine::Handle<ObjectParameter>& input)
{
    if (SceneObjectIn(input))
        return true;
    DisableAction(action, Engine::LogType::Warning, MissingObjectWarning(action, ""));
    return false;
}

void StartSteering(Engine::NavMeshAgent& agent, const Engine::Handle<FloatParameter>& speed,
                   const Engine::Handle<FloatParameter>& angularSpeed)
{
    agent.speed = Read(speed);
    agent.angularSpeed = Read(angularSpeed);
    agent.SetEnabled(true);
}

Engine::Vector3 PositionOf(const Engine::NavMeshAgent& agent) { return agent.transform()->position(); }

} // namespace

void Patrol::OnEnter()
{
    agent = SteeredAgent(*this, sceneObject);
    // The order matters: when the agent is missing, the short circuit skips the second check and
    // its warning. Past this line both the agent and the waypoint root exist.
    if (!enabled || !RequireObject(*this, waypointRoot))
        return;
    Engine::NavMeshAgent& walker = *agent;
    StartSteering(walker, speed, angularSpeed);

    root = SceneObjectIn(waypointRoot)->transform();
    // Entering again rebuilds the list, so waypoints moved since the last entry are picked up;
    // moves during the state are not.
    waypoints.clear();
    for (int i = 0; i < root->childCount(); ++i)
        waypoints.push_back(root->GetChild(i)->position());
    if (waypoints.empty()) {
        // The step's remainder by the number of waypoints has nothing to work on.
        Engine::Log::Warning(fmt::format("{}: the waypoint root {} has no children, so there is nothing to patrol.",
                                         ActionTypeName(*this), root->sceneObject()->name()),
                             this);
        return;
    }

    const Engine::Vector3 at = PositionOf(walker);
    waypointIndex = 0;
    // Squared lengths order the same way as lengths and save the square root.
    float nearest = (waypoints[0] - at).SqrMagnitude();
    for (int i = 1; i < static_cast<int>(waypoints.size()); ++i) {
        const float distance = (waypoints[i] - at).SqrMagnitude();
        // The strict comparison keeps the earlier child when two are equally near.
        if (distance < nearest) {
            nearest = distance;
            waypointIndex = i;
        }
    }
    Step();
}

void Patrol::OnUpdate() { Step(); }

void Patrol::Step()
{
    Engine::NavMeshAgent* walker = agent.Get();
    // Testing for an empty list protects the remainder below from dividing by zero. A path still
    // being computed also waits, so that a waypoint is not skipped on a distance that does not yet
    // belong to it.
    if (!walker || waypoints.empty() || walker->pathPending() || walker->remainingDistance() >= Read(threshold))
        return;
    // With three waypoints and index 1 nearest, the first step goes to 2 and the next wraps round
    // to 0.
    waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
    walker->SetDestination(waypoints[waypointIndex]);
}

void Seek::OnEnter()
{
    agent = SteeredAgent(*this, sceneObject);
    if (!enabled || !RequireObject(*this, target))
        return;
    Engine::NavMeshAgent& walker = *agent;
    StartSteering(walker, speed, angularSpeed);
    walker.stoppingDistance = Read(stoppingDistance);
    mTarget = SceneObjectIn(target)->transform();
    walker.SetDestination(TargetPosition());
}

void Seek::OnUpdate()
{
    if (Engine::NavMeshAgent* walker = agent.Get())
        walker->SetDestination(TargetPosition());
}

Engine::Vector3 Seek::TargetPosition()
{
    // Each sighting refreshes the stored position. OnEnter calls this while the target exists, so
    // the initial zero is replaced before it could serve as a destination.
    if (const Engine::Transform* followed = mTarget.Get())
        lastTargetPosition = followed->position();
    return lastTargetPosition;
}

void Wander::OnEnter()
{
    agent = SteeredAgent(*this, sceneObject);
    if (!enabled)
        return;
    StartSteering(*agent, speed, angularSpeed);
    Pick();
}

void Wander::OnUpdate()
{
    const Engine::NavMeshAgent* walker = agent.Get();
    if (walker && walker->remainingDistance() < Read(threshold))
        Pick();
}

void Wander::Pick()
{
    Engine::NavMeshAgent* walker = agent.Get();
    if (!walker)
        return;
    const Engine::Vector3 at = PositionOf(*walker);
    const float distance = Read(wanderDistance);
    // A field left empty (an action made in code) has no start position either.
    if (!startPosition || startPosition->isNone) {
        // The forward vector has length 1, so a turnRate of 0 goes straight ahead and larger
        // values let the random part outweigh it.
        const Engine::Vector3 heading =
            walker->transform()->forward() + Engine::Random::insideUnitSphere() * Read(turnRate);
        walker->SetDestination(at + heading.Normalized() * distance);
        return;
    }
    // The range runs from 1 to the radius whichever is larger: a value between the two bounds.
    const Engine::Vector3 scatter = Engine::Random::insideUnitSphere();
    const Engine::Vector3 centre = Read(startPosition) + scatter * Engine::Random::Range(1.0f, walker->radius);
    const Engine::Vector3 offset = centre - at;
    // With a wanderDistance of 10, a centre 4 units away is pushed out along the same line to 10,
    // while one 15 units away is used as it is.
    walker->SetDestination(offset.Magnitude() < distance ? at + offset.Normalized() * distance : centre);
}

void Flee::OnEnter()
{
    agent = SteeredAgent(*this, sceneObject);
    if (!enabled)
        return;
    Engine::NavMeshAgent& walker = *agent;
    StartSteering(walker, speed, angularSpeed);
    const Engine::SceneObject* threat = SceneObjectIn(target);
    // Null is allowed here and makes Threat fall back to targetPosition.
    mTarget = threat ? threat->transform() : nullptr;
    walker.SetDestination(FleePoint());
}

void Flee::OnUpdate()
{
    Engine::NavMeshAgent* walker = agent.Get();
    if (!walker)
        return;
    const float distance = Read(fleedDistance);
    // Both sides are squared. With a fleedDistance of 5 and the threat 3 units away, 9 is below
    // 25, and the new point lies 5 units beyond the agent, 8 from the threat.
    if ((PositionOf(*walker) - Threat()).SqrMagnitude() < distance * distance)
        walker->SetDestination(FleePoint());
}

Engine::Vector3 Flee::Threat() const
{
    if (const Engine::Transform* threat = mTarget.Get())
        return threat->position();
    return Read(targetPosition);
}

Engine::Vector3 Flee::FleePoint() const
{
    // Dereferences the agent without a test, so callers must have made sure that it exists.
    const Engine::Vector3 at = PositionOf(*agent);
    return at + (at - Threat()).Normalized() * Read(fleedDistance);
}

} // namespace StateMachine::Action
