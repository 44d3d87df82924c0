#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "game/world/world_object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
class SceneObject;
struct OffMeshLinkData;
} // namespace Engine

namespace Qor {
class Coroutine;
} // namespace Qor

namespace Mewsly {

// The world object that walks: its navigation agent plans the path, its animator moves
// the body by root motion. The agent never moves the body itself. Each frame of a motion
// it writes a signed turning angle ("Angle", radians) and a forward speed ("Forward") from
// the path, and feeds the animation's motion back into the navigation agent as its
// velocity. Motions are step-wise jobs with completion callbacks: at most one steering job
// (steer or move) and one turning job at a time.
class WorldAgent : public WorldObject {
    RTTR_ENABLE(WorldObject)
public:
    // Authored.
    float deadZone = 5.0f; // degrees; radians once the component is created
    float maxForwardSpeed = 2.5f;
    int groundLayerMask = Engine::Physics::DefaultRaycastLayers;
    bool ScareOthers = false;

    Engine::Vector3 Position() const;
    // Moves the rigid body when there is one, else the transform.
    void SetPosition(const Engine::Vector3& position);
    Engine::Quaternion Rotation() const;
    void SetRotation(const Engine::Quaternion& rotation);

    float CurrentSpeed() const;        // the current "Forward"
    float CurrentAngularSpeed() const; // the current "Angle"
    bool IsSteering() const { return steeringCoroutine != nullptr; }
    std::int32_t AngleHash() const { return angleHash; }
    Engine::NavMeshAgent* NavMeshAgent() const;
    bool IsGrounded() const { return isGrounded; }
    const Engine::RaycastHit& LastGroundHit() const { return lastGroundHit; }

    // Replaces a running steering job (whose callback hears false) with one walking to the
    // position; onCompleted hears true when it ran to its end (an invalid path included),
    // false when killed. Returns at once.
    void SteerTowards(const Engine::Vector3& worldPosition, bool retargetOnPathStale,
                      std::function<void(bool)> onCompleted);
    // Sets the destination and the reached callback; starts the move job only when no
    // steering job runs, otherwise the running job walks on to the new destination.
    // cancelCurrentMove has no effect.
    void MoveToPoint(const Engine::Vector3& worldPosition, bool retargetOnPathStale, bool cancelCurrentMove,
                     std::function<void()> onReachedTarget);
    // Turns in place towards the point; a running turn is replaced.
    void TurnTowards(const Engine::Vector3& worldPosition, float turnSpeed, std::function<void(bool)> onCompleted);
    // onComplete(false) at once without a steering job, else when the job ends (true when killed).
    void ExecuteAfterSteering(std::function<void(bool)> onComplete);
    void StopSteering();
    void StopTurning();
    // Kills both jobs, then brings "Angle" and "Forward" to 0 (over 0.15 s when smooth).
    virtual void Stop(bool smooth);
    void StopMovement(bool smooth);
    virtual void Warp(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    virtual bool IsValidOffMeshLink(const Engine::OffMeshLinkData& link);
    // The nearer end of the current link as start, the farther as end, and the flat
    // rotation along it; false (all three at the current pose) off a link.
    bool GetOffMeshLinkData(Engine::Vector3& start, Engine::Vector3& end, Engine::Quaternion& rotation) const;
    Engine::Routine TraverseOffMeshLink();
    // The tagged object other than this one nearest to the point, its squared distance
    // compared with radius; null when none.
    Engine::SceneObject* FindClosestByTag(const Engine::Vector3& targetPosition, const std::string& tag,
                                          float radius) const;

    void SetFloat(std::int32_t hash, float value);
    Engine::Routine SetFloatSmooth(std::int32_t hash, float value, float dampTime);
    // The signed angle in radians from `from` to `to` about `up`; 0 when `to` is zero.
    static float GetAngle(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& up);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnAnimatorMove() override;
    void OnDisable() override;

protected:
    // The per-frame hook; CatAgent overrides it.
    virtual void OnAgentUpdate() {}

private:
    Engine::Animator* CachedAnimator() const;
    // The job bodies.
    Engine::Routine SteerRoutine(Engine::Vector3 destination, bool retargetOnPathStale);
    Engine::Routine MoveRoutine(Engine::Vector3 destination, bool retargetOnPathStale);
    Engine::Routine TurnRoutine(Engine::Vector3 target, float responseTime);
    // One frame of walking: "Angle" and "Forward" damped towards the path's wish.
    void UpdateAnimator();
    // The destination reached; a stale path, when asked to, is planned anew instead.
    bool IsPathCompleted(const Engine::Vector3& destination, bool retargetOnPathStale);
    // Neither a path nor the prospect of one.
    bool IsPathInvalid() const;
    void DampFloat(std::int32_t hash, float value);

    Engine::Handle<Engine::Animator> cachedAnimator;
    Engine::Handle<Engine::NavMeshAgent> navMeshAgent;
    Engine::Handle<Engine::Rigidbody> cachedRigidbody;
    std::int32_t forwardHash = 0;
    std::int32_t angleHash = 0;
    bool isGrounded = false;
    Engine::RaycastHit lastGroundHit{};
    bool hasTarget = false;
    std::function<void()> onReachedTarget;
    std::shared_ptr<Qor::Coroutine> steeringCoroutine;
    std::shared_ptr<Qor::Coroutine> turningCoroutine;
};

} // namespace Mewsly
