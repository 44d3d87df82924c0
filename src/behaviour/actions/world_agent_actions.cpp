/*
 * Carries out the walking actions by handing a goal or a stop to the agent component.
 * WorldAgentAction::OnEnter has to come first, because it finds the agent that every DoWork here
 * fetches through Agent(); when that is null, the work is skipped. Flee and move-to-point prefer
 * the object in `target` and fall back on a position parameter.
 */
#include "behaviour/actions/world_agent_actions.h"

#include "behaviour/actions/flee_search.h"
#include "behaviour/actions/parameter_access.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace StateMachine::Action {
namespace {

// How far from a flee candidate the mesh may lie.
constexpr float kFleeSampleDistance = 1.0f;

} // namespace

void WorldAgentAction::OnEnter()
{
    SceneObjectAction::OnEnter();
    // The base entry may leave the action disabled, and the search below needs a subject to
    // dereference.
    if (!enabled)
        return;
    worldAgent = Subject()->GetComponent<Mewsly::WorldAgent>();
    if (!worldAgent)
        DisableAction(*this, Engine::LogType::Warning, MissingComponentWarning(*this, "WorldAgent", kAddedInSameState));
}

void WorldAgentFlee::DoWork()
{
    const Engine::SceneObject* threat = TargetIn(target);
    // Set on every run, to null as well, so a transform from an earlier run is not used again.
    cachedTarget = threat ? threat->transform() : nullptr;
    Mewsly::WorldAgent* walker = Agent();
    if (!walker)
        return;
    const Engine::Transform* threatTransform = cachedTarget.Get();
    const Engine::Vector3 threatPoint = threatTransform ? threatTransform->position() : Read(targetPosition);
    // An agent without its navigation agent cannot be limited to its areas: all of them count.
    const Engine::NavMeshAgent* navigation = walker->NavMeshAgent();
    const int areaMask = navigation ? navigation->areaMask : Engine::NavMesh::AllAreas;
    // Tells the search whether a candidate can be walked to: with mesh of the allowed areas within
    // 1 unit it gives the nearest mesh point, otherwise nullopt. The mask is captured by value.
    const MeshSampler onMesh = [areaMask](const Engine::Vector3& candidate) -> std::optional<Engine::Vector3> {
        Engine::NavMeshHit hit;
        if (!Engine::NavMesh::SamplePosition(candidate, hit, kFleeSampleDistance, areaMask))
            return std::nullopt;
        return hit.position;
    };
    const Engine::Vector3 goal = FindFleePosition(walker->Position(), threatPoint, Read(fleeDistance), onMesh);
    walker->SteerTowards(goal, true, nullptr);
}

void WorldAgentMoveToPoint::DoWork()
{
    Mewsly::WorldAgent* walker = Agent();
    if (!walker)
        return;
    const Engine::SceneObject* goal = TargetIn(target);
    // `destination` is read only when there is no target object.
    walker->MoveToPoint(goal ? goal->transform()->position() : Read(destination), true, true, nullptr);
}

void WorldAgentSetDestination::DoWork()
{
    if (Mewsly::WorldAgent* walker = Agent())
        walker->SteerTowards(Read(destination), false, nullptr);
}

void WorldAgentStop::DoWork()
{
    if (Mewsly::WorldAgent* walker = Agent())
        walker->Stop(smooth);
}

} // namespace StateMachine::Action
