/*
 * Tests navigation agents and 2D collider contacts using components cached on state entry. Agent
 * conditions share one lookup and one null test, then differ in Holds. The two touching conditions
 * stand apart from that base and cache their own colliders, so they override both hooks
 * themselves.
 */
#include "visualsm/conditions/component_state/nav_mesh_agent_conditions.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace Qor::StateMachine::Conditions::NavMeshAgent {
namespace {

// Looks on the referenced object itself and gives null when there is no object.
Engine::Collider2D* ColliderOn(const Parameters::SceneObjectParameter& reference)
{
    Engine::SceneObject* object = reference.Value();
    return object ? object->GetComponent<Engine::Collider2D>() : nullptr;
}

} // namespace

void AbstractNavMeshAgentCondition::OnStateEntered()
{
    // An agent reference that changes during the state is not noticed until the next entry, as
    // Validate reads only the cache.
    if (Engine::SceneObject* object = agent.Value())
        cachedNavMeshAgent = object->GetComponent<Engine::NavMeshAgent>();
}

bool AbstractNavMeshAgentCondition::Validate()
{
    const Engine::NavMeshAgent* found = cachedNavMeshAgent.Get();
    return found && Holds(*found);
}

bool HasReachedTarget::Holds(const Engine::NavMeshAgent& found) const
{
    // Comes before the comparison so that off the mesh the answer is false even when equals is
    // false; the distance is not consulted there.
    if (!found.isOnNavMesh())
        return false;
    // The bound is inclusive: with 0.5 remaining and a stopping distance of 0.5 the target counts
    // as reached, so the condition holds with equals true and fails with the default false.
    const bool reached = found.remainingDistance() <= found.stoppingDistance;
    return reached == equals;
}

void IsTouching::OnStateEntered()
{
    // Assigned without a test, unlike the agent cache: an entry without the object clears the old
    // collider instead of keeping it.
    cachedColliderA = ColliderOn(colliderA);
    cachedColliderB = ColliderOn(colliderB);
}

bool IsTouching::Validate()
{
    const Engine::Collider2D* a = cachedColliderA.Get();
    const Engine::Collider2D* b = cachedColliderB.Get();
    // == binds tighter than &&, so the flag is compared only with the contact result. Two
    // colliders apart with isTouching false hold; one missing collider fails either way.
    return a && b && a->IsTouching(b) == isTouching;
}

void IsTouchingLayers::OnStateEntered() { cachedColliderA = ColliderOn(colliderA); }

bool IsTouchingLayers::Validate()
{
    const Engine::Collider2D* a = cachedColliderA.Get();
    // The mask is a plain field, not a bindable parameter. A mask of 5, binary 101, asks about
    // layers 0 and 2.
    return a && a->IsTouchingLayers(layerMask) == isTouchingLayers;
}

} // namespace Qor::StateMachine::Conditions::NavMeshAgent
