/*
 * Passes values from a state's parameters to a navigation agent, and copies the agent's own
 * figures into output parameters. Entry looks the agent up once; the work methods then fetch it
 * through Agent() and skip their run when it is null. Inputs are read at the moment of use, so a
 * repeated run picks up changed parameters. ApplyRootMotion works in the animator's root-motion
 * pass instead and needs a transform and an animator besides the agent.
 */
#include "behaviour/actions/nav_agent_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/actions/vector_actions.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

#include <string_view>

namespace StateMachine::Action::UNavMeshAgent {
namespace {

// This family's advice follows "Action disabled!" without a blank.
constexpr std::string_view kAdvice = kAddedInSameState.substr(1);

} // namespace

// The lookup happens at entry alone, so an object parameter changed later has no effect until the
// next entry.
void NavMeshAgentAction::OnEnter()
{
    agent = EntryComponent<Engine::NavMeshAgent>(*this, sceneObject, "", "NavMeshAgent", kAdvice);
}

void SetDestination::DoWork()
{
    Engine::NavMeshAgent* walker = Agent();
    if (!walker)
        return;
    // An object goal wins over the fixed point. Its position is sampled at this run, so a moving
    // target is followed only as far as later runs send its new position.
    const Engine::SceneObject* goal = TargetIn(target);
    walker->SetDestination(goal ? goal->transform()->position() : Read(destination));
}

void SetSpeed::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->speed = Read(speed);
}

void SetAngularSpeed::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->angularSpeed = Read(angularSpeed);
}

void SetStoppingDistance::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->stoppingDistance = Read(value);
}

void SetUpdatePosition::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->updatePosition = Read(value);
}

void SetUpdateRotation::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->updateRotation = Read(value);
}

void SetAutoTraverseOffMeshLink::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->autoTraverseOffMeshLink = Read(value);
}

void Stop::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->Stop(Read(stopUpdates));
}

void Resume::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->Resume();
}

void CompleteOffMeshLink::DoWork()
{
    if (Engine::NavMeshAgent* walker = Agent())
        walker->CompleteOffMeshLink();
}

void GetVelocity::DoWork()
{
    if (const Engine::NavMeshAgent* walker = Agent())
        Write(store, walker->velocity());
}

void GetDesiredVelocity::DoWork()
{
    if (const Engine::NavMeshAgent* walker = Agent())
        Write(store, walker->desiredVelocity());
}

void GetProjectedVelocity::DoWork()
{
    const Engine::NavMeshAgent* walker = Agent();
    if (!walker)
        return;
    // With a desired velocity of (3, 0, 4) and forward (0, 0, 1) this gives (0, 0, 4) and a
    // magnitude of 4. The magnitude carries no sign: moving backwards at 2 also stores 2.
    const Engine::Vector3 projected = Engine::Vector3::Project(walker->desiredVelocity(), walker->transform()->forward());
    Write(velocity, projected);
    Write(magnitude, projected.Magnitude());
}

void GetRemainingDistance::DoWork()
{
    if (const Engine::NavMeshAgent* walker = Agent())
        Write(store, walker->remainingDistance());
}

void GetAngularVelocity::DoWork()
{
    const Engine::NavMeshAgent* walker = Agent();
    if (!walker)
        return;
    const Engine::Vector3& desired = walker->desiredVelocity();
    const Engine::Transform* own = walker->transform();
    // A zero vector has no direction to measure an angle to, hence the separate case. A desired
    // velocity at a right angle to forward gives about 1.571, which a response time of 0.5 turns
    // into about 3.14.
    const float angle = desired == Engine::Vector3::zero ? 0.0f
                                                         : SignedAngleInRadians(own->forward(), desired, own->up());
    Write(store, angle / Read(responseTime));
}

void GetCurrentOffMeshLinkData::DoWork()
{
    const Engine::NavMeshAgent* walker = Agent();
    if (!walker)
        return;
    const Engine::OffMeshLinkData& link = walker->currentOffMeshLinkData();
    Write(activated, link.activated);
    Write(endPos, link.endPos);
    Write(linkType, link.linkType);
    Write(startPos, link.startPos);
    Write(valid, link.valid);
}

void ApplyRootMotion::OnEnter()
{
    NavMeshAgentAction::OnEnter();
    const Engine::NavMeshAgent* walker = Agent();
    // The base entry may already have switched the action off with its own warning; going on would
    // use a null agent.
    if (!enabled || !walker)
        return;
    cachedTransform = walker->transform();
    animator = walker->sceneObject()->GetComponent<Engine::Animator>();
    if (!animator)
        DisableAction(*this, Engine::LogType::Warning, MissingComponentWarning(*this, "Animator", ""));
}

void ApplyRootMotion::OnAnimatorMove()
{
    Engine::NavMeshAgent* walker = Agent();
    if (!walker)
        return;
    const bool fromAnimation = Read(value);
    // Set before the early return, so that turning goes back to the agent as soon as `value` reads
    // false, and agent and animation do not both turn the object.
    walker->updateRotation = !fromAnimation;
    const Engine::Animator* controller = animator.Get();
    Engine::Transform* own = cachedTransform.Get();
    if (!fromAnimation || !controller || !own)
        return;
    own->SetRotation(controller->rootRotation());
    // A frame of no time has no speed to hand on (and would divide by zero).
    const float frame = Engine::Time::deltaTime();
    // A movement of 0.1 in a frame of 0.02 seconds becomes a speed of 5. In a frame of no time the
    // agent keeps the velocity it had.
    if (frame > 0.0f)
        walker->SetVelocity(controller->deltaPosition() / frame);
}

} // namespace StateMachine::Action::UNavMeshAgent
