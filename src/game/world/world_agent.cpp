#include "game/world/world_agent.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "foundation/jobs/coroutine.h"

namespace Mewsly {

// Interface placeholder: the walking agent's jobs are built on top of this.
Engine::Vector3 WorldAgent::Position() const { return transform()->position(); }
void WorldAgent::SetPosition(const Engine::Vector3& position) { transform()->SetPosition(position); }
Engine::Quaternion WorldAgent::Rotation() const { return transform()->rotation(); }
void WorldAgent::SetRotation(const Engine::Quaternion& rotation) { transform()->SetRotation(rotation); }
float WorldAgent::CurrentSpeed() const { return 0.0f; }
float WorldAgent::CurrentAngularSpeed() const { return 0.0f; }
Engine::NavMeshAgent* WorldAgent::NavMeshAgent() const { return sceneObject()->GetComponent<Engine::NavMeshAgent>(); }
void WorldAgent::SteerTowards(const Engine::Vector3& worldPosition, bool, std::function<void(bool)>)
{
    if (auto* agent = NavMeshAgent())
        agent->SetDestination(worldPosition);
}
void WorldAgent::MoveToPoint(const Engine::Vector3& worldPosition, bool, bool, std::function<void()>)
{
    if (auto* agent = NavMeshAgent())
        agent->SetDestination(worldPosition);
}
void WorldAgent::TurnTowards(const Engine::Vector3&, float, std::function<void(bool)>) {}
void WorldAgent::ExecuteAfterSteering(std::function<void(bool)>) {}
void WorldAgent::StopSteering() {}
void WorldAgent::StopTurning() {}
void WorldAgent::Stop(bool) {}
void WorldAgent::StopMovement(bool) {}
void WorldAgent::Warp(const Engine::Vector3&, const Engine::Quaternion&) {}
bool WorldAgent::IsValidOffMeshLink(const Engine::OffMeshLinkData&) { return true; }
bool WorldAgent::GetOffMeshLinkData(Engine::Vector3&, Engine::Vector3&, Engine::Quaternion&) const { return false; }
Engine::Routine WorldAgent::TraverseOffMeshLink() { co_return; }
Engine::SceneObject* WorldAgent::FindClosestByTag(const Engine::Vector3&, const std::string&, float) const { return nullptr; }
void WorldAgent::SetFloat(std::int32_t, float) {}
Engine::Routine WorldAgent::SetFloatSmooth(std::int32_t, float, float) { co_return; }
float WorldAgent::GetAngle(const Engine::Vector3&, const Engine::Vector3&, const Engine::Vector3&) { return 0.0f; }
void WorldAgent::Awake() { WorldObject::Awake(); }
void WorldAgent::Update() {}
void WorldAgent::FixedUpdate() {}
void WorldAgent::OnAnimatorMove() {}
void WorldAgent::OnDisable() {}
Engine::Animator* WorldAgent::CachedAnimator() const { return cachedAnimator.Get(); }

} // namespace Mewsly
