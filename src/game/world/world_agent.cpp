/*
 * Walks, turns and stops a character whose body is moved by its animation. SteerTowards,
 * MoveToPoint and TurnTowards start coroutine jobs; on each frame of walking, the agent's desired
 * velocity becomes two animator parameters, and OnAnimatorMove sends the resulting root motion
 * back to the agent as velocity. Steering and moving share one job slot, turning has its own, and
 * a job that runs to its end empties its slot. Awake must run first, since it fills the parameter
 * hashes. The routines recheck a handle to this object after each yield, because it may be
 * destroyed while they wait.
 */
#include "game/world/world_agent.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "foundation/extensions/raycast_extension.h"
#include "foundation/jobs/coroutine.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Mewsly {

namespace {

// Every damped write of "Angle" and "Forward".
constexpr float kDampTime = 0.15f;
// A damping routine is done this close to its value.
constexpr float kSettled = 0.01f;
// A turn is done once its turning speed (angle over response time) falls below this.
constexpr float kFacing = 0.1f;
// The response time of the turn onto an off-mesh link.
constexpr float kLinkTurnTime = 0.3f;
constexpr float kLinkFacing = 0.01f;
// How far from the mesh a position still counts as on it, for a warp.
constexpr float kMeshReach = 1.0f;
// The squared distance to the ground below which the agent stands on it.
constexpr float kGroundedSqrReach = 0.5f;
// The game's usual turn response time, for a turn asked with none.
constexpr float kDefaultTurnSpeed = 0.3f;

// Dropping the height keeps a target above or below the agent from adding to a turn angle: (3, 2,
// 4) becomes (3, 0, 4).
Engine::Vector3 Flat(Engine::Vector3 v)
{
    v.y = 0.0f;
    return v;
}

bool OnMeshWithin(const Engine::Vector3& position, float reach)
{
    Engine::NavMeshHit hit;
    return Engine::NavMesh::SamplePosition(position, hit, reach, Engine::NavMesh::AllAreas);
}

} // namespace

Engine::Vector3 WorldAgent::Position() const { return transform()->position(); }

void WorldAgent::SetPosition(const Engine::Vector3& position)
{
    if (Engine::Rigidbody* body = cachedRigidbody.Get())
        body->MovePosition(position);
    else
        transform()->SetPosition(position);
}

Engine::Quaternion WorldAgent::Rotation() const { return transform()->rotation(); }

// A body follows its transform's rotation: there is no separate rotation of the body to move.
void WorldAgent::SetRotation(const Engine::Quaternion& rotation) { transform()->SetRotation(rotation); }

// Reads the parameter back from the animator, so during damping this is the value reached so far,
// not the speed the path asks for.
float WorldAgent::CurrentSpeed() const
{
    const Engine::Animator* animator = CachedAnimator();
    return animator ? animator->GetFloat(forwardHash) : 0.0f;
}

float WorldAgent::CurrentAngularSpeed() const
{
    const Engine::Animator* animator = CachedAnimator();
    return animator ? animator->GetFloat(angleHash) : 0.0f;
}

// The cached handle is empty before Awake and once the component is gone; the lookup then asks the
// scene object again, and the result may still be null.
Engine::NavMeshAgent* WorldAgent::NavMeshAgent() const
{
    if (Engine::NavMeshAgent* agent = navMeshAgent.Get())
        return agent;
    return sceneObject()->GetComponent<Engine::NavMeshAgent>();
}

Engine::Animator* WorldAgent::CachedAnimator() const
{
    if (Engine::Animator* animator = cachedAnimator.Get())
        return animator;
    return sceneObject()->GetComponent<Engine::Animator>();
}

void WorldAgent::Awake()
{
    WorldObject::Awake();
    // Converted in place, so the authored 5 degrees become about 0.087 radians. This must happen
    // exactly once, and a value assigned later has to be in radians already.
    deadZone *= Engine::Mathf::Deg2Rad;
    forwardHash = Engine::Animator::StringToHash("Forward");
    angleHash = Engine::Animator::StringToHash("Angle");
    navMeshAgent = sceneObject()->GetComponent<Engine::NavMeshAgent>();
    cachedAnimator = sceneObject()->GetComponent<Engine::Animator>();
    cachedRigidbody = sceneObject()->GetComponent<Engine::Rigidbody>();
    // Links are crossed by TraverseOffMeshLink, never by the navigation agent.
    if (Engine::NavMeshAgent* agent = navMeshAgent.Get())
        agent->autoTraverseOffMeshLink = false;
    // The animation moves the body; OnAnimatorMove feeds it to the navigation agent.
    if (Engine::Animator* animator = cachedAnimator.Get())
        animator->applyRootMotion = true;
}

void WorldAgent::Update() { OnAgentUpdate(); }

void WorldAgent::FixedUpdate()
{
    const Engine::Vector3 position = Position();
    std::vector<Engine::RaycastHit> hits =
        Engine::Physics::RaycastAll(Engine::Ray(position, Engine::Vector3::down), Engine::Physics::Infinity,
                                    groundLayerMask);
    if (hits.empty())
        return;
    const Engine::RaycastHit closest = Qor::Extensions::RaycastExtension::ClosestHit(hits);
    // The comparison is squared, so the reach is about 0.71 units: a hit 0.7 below gives 0.49 and
    // counts as grounded, one 0.75 below gives 0.5625 and does not.
    isGrounded = (position - closest.point).SqrMagnitude() < kGroundedSqrReach;
    // Kept only while grounded, so LastGroundHit still tells the last ground stood on while the
    // agent is in the air.
    if (isGrounded)
        lastGroundHit = closest;
}

void WorldAgent::OnAnimatorMove()
{
    const Engine::Animator* animator = CachedAnimator();
    if (!animator)
        return;
    const float deltaTime = Engine::Time::deltaTime();
    Engine::NavMeshAgent* agent = NavMeshAgent();
    // Root motion is a distance per frame, so it is divided by the frame time: 0.05 units in 0.02
    // seconds is 2.5 units per second. A frame time of zero would divide by zero and is skipped.
    if (agent && agent->isActiveAndEnabled() && deltaTime > 0.0f)
        agent->SetVelocity(animator->deltaPosition() / deltaTime);
    // Only the rotation is written here directly; the movement goes through the agent's velocity
    // above.
    SetRotation(animator->rootRotation());
}

void WorldAgent::OnDisable()
{
    StopSteering();
    WorldObject::OnDisable();
}

void WorldAgent::SetFloat(std::int32_t hash, float value)
{
    if (Engine::Animator* animator = CachedAnimator())
        animator->SetFloat(hash, value);
}

void WorldAgent::DampFloat(std::int32_t hash, float value)
{
    if (Engine::Animator* animator = CachedAnimator())
        animator->SetFloat(hash, value, kDampTime, Engine::Time::deltaTime());
}

// Steps the parameter once per frame and ends when it is within kSettled of the value, without
// writing the exact value at the end. It also ends if the animator or this object disappears.
Engine::Routine WorldAgent::SetFloatSmooth(std::int32_t hash, float value, float dampTime)
{
    const Engine::Handle<WorldAgent> self(this);
    for (;;) {
        Engine::Animator* animator = self ? CachedAnimator() : nullptr;
        if (!animator || std::fabs(animator->GetFloat(hash) - value) <= kSettled)
            co_return;
        animator->SetFloat(hash, value, dampTime, Engine::Time::deltaTime());
        co_yield nullptr;
    }
}

float WorldAgent::GetAngle(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& up)
{
    if (to == Engine::Vector3::zero)
        return 0.0f;
    // The cross product points along up for one turning direction and against it for the other,
    // which gives the sign. With up (0, 1, 0), going from (0, 0, 1) to (1, 0, 0) crosses to (0, 1,
    // 0), so the result is +90 degrees, about +1.571 radians.
    const float sign = Engine::Mathf::Sign(Engine::Vector3::Dot(Engine::Vector3::Cross(from, to), up));
    return Engine::Vector3::Angle(from, to) * sign * Engine::Mathf::Deg2Rad;
}

void WorldAgent::UpdateAnimator()
{
    Engine::NavMeshAgent* agent = NavMeshAgent();
    if (!agent)
        return;
    Engine::Transform* body = transform();
    const Engine::Vector3 forward = body->forward();
    const Engine::Vector3 desired = agent->desiredVelocity();
    float angle = GetAngle(forward, desired, body->up());
    // Only the part of the desired velocity along the facing counts, so the agent slows while it
    // still has to turn: 2 units per second at 60 degrees off gives 1.
    const float speed =
        Engine::Mathf::Clamp(Engine::Vector3::Project(desired, forward).Magnitude(), 0.0f, maxForwardSpeed);
    if (std::fabs(angle) < deadZone) {
        // Nearly straight on: face the way the agent goes instead of turning by animation.
        const Engine::Vector3 velocity = agent->velocity();
        // LookRotation needs a direction, so an agent standing still keeps its rotation.
        if (velocity.SqrMagnitude() > 0.0f)
            body->SetRotation(Engine::Quaternion::LookRotation(velocity));
        angle = 0.0f;
    }
    DampFloat(angleHash, angle);
    DampFloat(forwardHash, speed);
}

bool WorldAgent::IsPathInvalid() const
{
    const Engine::NavMeshAgent* agent = NavMeshAgent();
    // A switched-off agent plans nothing: what it was asked for would stay pending for good.
    if (!agent || !agent->isActiveAndEnabled())
        return true;
    // A pending path keeps the status of the previous one (invalid before the first).
    return !agent->pathPending() && agent->pathStatus() == Engine::NavMeshPathStatus::PathInvalid;
}

bool WorldAgent::IsPathCompleted(const Engine::Vector3& destination, bool retargetOnPathStale)
{
    Engine::NavMeshAgent* agent = NavMeshAgent();
    // A path asked for this frame is planned in the frame's navigation phase, after the
    // routines; until then there is no remaining distance to compare (it reads 0).
    if (!agent || agent->pathPending())
        return false;
    // Asking again makes the path pending, so this reports not completed and the caller keeps
    // stepping until the new path can be measured.
    if (retargetOnPathStale && agent->isPathStale()) {
        agent->SetDestination(destination);
        return false;
    }
    return agent->remainingDistance() <= agent->stoppingDistance;
}

void WorldAgent::SteerTowards(const Engine::Vector3& worldPosition, bool retargetOnPathStale,
                              std::function<void(bool)> onCompleted)
{
    // The slot is shared with MoveToPoint, so this ends a running move job as well.
    if (steeringCoroutine)
        steeringCoroutine->KillCoroutine();
    const Engine::Handle<WorldAgent> self(this);
    const std::int32_t angle = angleHash;
    const std::int32_t forward = forwardHash;
    // Captures a handle and copies of the hashes instead of this, because the job may complete
    // after the agent is destroyed. The caller's callback is still told the outcome then.
    auto onJobComplete = [self, angle, forward, onCompleted = std::move(onCompleted)](bool wasKilled) {
        if (WorldAgent* agent = self.Get()) {
            agent->SetFloat(angle, 0.0f);
            agent->SetFloat(forward, 0.0f);
        }
        if (onCompleted)
            onCompleted(!wasKilled);
    };
    // Stored before it starts: a job that ends in its first step clears the reference itself.
    steeringCoroutine =
        Qor::Coroutine::Create(SteerRoutine(worldPosition, retargetOnPathStale), false, std::move(onJobComplete));
    // The local pointer keeps the job alive through Start, because the routine may reset the
    // member during that call.
    const std::shared_ptr<Qor::Coroutine> job = steeringCoroutine;
    job->Start();
}

Engine::Routine WorldAgent::SteerRoutine(Engine::Vector3 destination, bool retargetOnPathStale)
{
    const Engine::Handle<WorldAgent> self(this);
    if (Engine::NavMeshAgent* agent = NavMeshAgent())
        agent->SetDestination(destination);
    // The first pass skips the completion test, so even a destination already within stopping
    // distance gets one animator update and one frame. The invalid-path test does apply at once,
    // which is what ends the job when there is no usable agent.
    for (bool first = true;; first = false) {
        if (!first && IsPathCompleted(destination, retargetOnPathStale))
            break;
        if (IsPathInvalid())
            break;
        UpdateAnimator();
        co_yield nullptr;
        if (!self)
            co_return;
    }
    Engine::Routine angle = SetFloatSmooth(angleHash, 0.0f, kDampTime);
    Engine::Routine forward = SetFloatSmooth(forwardHash, 0.0f, kDampTime);
    // The two parameters settle one after the other: the forward routine takes its first step only
    // once the angle routine has finished.
    while (angle.MoveNext()) {
        co_yield nullptr;
        if (!self)
            co_return;
    }
    while (forward.MoveNext()) {
        co_yield nullptr;
        if (!self)
            co_return;
    }
    // Emptying the slot is what makes IsSteering false and lets MoveToPoint start a new job.
    steeringCoroutine.reset();
}

void WorldAgent::MoveToPoint(const Engine::Vector3& worldPosition, bool retargetOnPathStale, bool /*cancelCurrentMove*/,
                             std::function<void()> reached)
{
    // Set before the job check, because a move job that is already settling to a halt watches this
    // flag and goes back to walking when it turns true.
    hasTarget = true;
    if (Engine::NavMeshAgent* agent = NavMeshAgent())
        agent->SetDestination(worldPosition);
    onReachedTarget = std::move(reached);
    // A running job is kept and follows the agent's new destination, so the character does not
    // stop between two targets.
    if (steeringCoroutine)
        return;
    steeringCoroutine = Qor::Coroutine::Create(MoveRoutine(worldPosition, retargetOnPathStale), false);
    const std::shared_ptr<Qor::Coroutine> job = steeringCoroutine;
    job->Start();
}

// Runs walk, callback and settling in a loop, so that one job can serve several targets in a row.
// It leaves the loop only when both parameters have settled and no new target has come in.
Engine::Routine WorldAgent::MoveRoutine(Engine::Vector3 destination, bool retargetOnPathStale)
{
    const Engine::Handle<WorldAgent> self(this);
    while (!hasTarget) {
        co_yield nullptr;
        if (!self)
            co_return;
    }
    for (;;) {
        if (!IsPathInvalid()) {
            UpdateAnimator();
            co_yield nullptr;
            if (!self)
                co_return;
            // Ends on arrival or when the path turns invalid. Both lead to the callback below, so
            // the callback alone does not prove that the point was reached.
            while (!IsPathCompleted(destination, retargetOnPathStale) && !IsPathInvalid()) {
                UpdateAnimator();
                co_yield nullptr;
                if (!self)
                    co_return;
            }
        }
        // Cleared before the call: a callback that sets off again keeps its new target.
        hasTarget = false;
        // Called through a copy, since the callback may call MoveToPoint, which replaces
        // onReachedTarget while the old function is still running.
        if (const std::function<void()> reached = onReachedTarget)
            reached();
        if (!self)
            co_return;
        Engine::Routine angle = SetFloatSmooth(angleHash, 0.0f, kDampTime);
        Engine::Routine forward = SetFloatSmooth(forwardHash, 0.0f, kDampTime);
        // The flag is tested before each step, so a target set by the callback or during settling
        // cuts the slowdown short and the outer loop walks on.
        while (!hasTarget && angle.MoveNext()) {
            co_yield nullptr;
            if (!self)
                co_return;
        }
        while (!hasTarget && forward.MoveNext()) {
            co_yield nullptr;
            if (!self)
                co_return;
        }
        if (!hasTarget)
            break;
    }
    steeringCoroutine.reset();
}

void WorldAgent::TurnTowards(const Engine::Vector3& worldPosition, float turnSpeed, std::function<void(bool)> onCompleted)
{
    // Written as a negated comparison so that NaN is caught too. The value is used as a divisor:
    // zero would give no finite turning speed, and infinity would make every turn look finished at
    // once.
    if (!(turnSpeed > 0.0f) || !std::isfinite(turnSpeed)) {
        Engine::Log::Warning("WorldAgent on '" + sceneObject()->name() + "': the turn speed " +
                                 std::to_string(turnSpeed) + " is not a positive number; turning with " +
                                 std::to_string(kDefaultTurnSpeed),
                             this);
        turnSpeed = kDefaultTurnSpeed;
    }
    if (turningCoroutine)
        turningCoroutine->KillCoroutine();
    const Engine::Handle<WorldAgent> self(this);
    auto onJobComplete = [self, worldPosition, turnSpeed, onCompleted = std::move(onCompleted)](bool wasKilled) {
        if (!onCompleted)
            return;
        const WorldAgent* agent = self.Get();
        float angle = 0.0f;
        if (agent) {
            const Engine::Transform* body = agent->transform();
            angle = GetAngle(body->forward(), Flat(worldPosition - body->position()), body->up());
        }
        // A killed turn still counts as done when the body already faces the point closely enough.
        // With a turnSpeed of 0.3 that means an angle below 0.1 * 0.3 = 0.03 radians, about 1.7
        // degrees.
        onCompleted(!wasKilled || (agent && std::fabs(angle / turnSpeed) < kFacing));
    };
    turningCoroutine = Qor::Coroutine::Create(TurnRoutine(worldPosition, turnSpeed), false, std::move(onJobComplete));
    const std::shared_ptr<Qor::Coroutine> job = turningCoroutine;
    job->Start();
}

Engine::Routine WorldAgent::TurnRoutine(Engine::Vector3 target, float responseTime)
{
    const Engine::Handle<WorldAgent> self(this);
    for (;;) {
        const Engine::Transform* body = transform();
        const float angle = GetAngle(body->forward(), Flat(target - body->position()), body->up());
        // The turning speed shrinks with the angle left, so the turn eases out: at 90 degrees with
        // a response time of 0.3 it is 1.571 / 0.3, about 5.24, and at 9 degrees about 0.52. The
        // angle is measured afresh each frame because the animation does the turning.
        const float turning = angle / responseTime;
        SetFloat(angleHash, turning);
        if (std::fabs(turning) < kFacing)
            break;
        co_yield nullptr;
        if (!self)
            co_return;
    }
    SetFloat(angleHash, 0.0f);
    turningCoroutine.reset();
}

// The callback is handed to the job's own completion event, so its argument means "was killed",
// the opposite sense of the one SteerTowards reports.
void WorldAgent::ExecuteAfterSteering(std::function<void(bool)> onComplete)
{
    if (!onComplete)
        return;
    if (!steeringCoroutine) {
        onComplete(false);
        return;
    }
    steeringCoroutine->OnJobComplete.Add(std::move(onComplete));
}

void WorldAgent::StopSteering()
{
    // The slot is emptied before the kill, so a completion callback sees no steering job, and a
    // job it starts is not cleared again by this call. StopTurning does the same for its slot.
    if (const std::shared_ptr<Qor::Coroutine> job = std::exchange(steeringCoroutine, nullptr))
        job->KillCoroutine();
}

void WorldAgent::StopTurning()
{
    if (const std::shared_ptr<Qor::Coroutine> job = std::exchange(turningCoroutine, nullptr))
        job->KillCoroutine();
}

void WorldAgent::Stop(bool smooth)
{
    StopSteering();
    StopTurning();
    StopMovement(smooth);
}

void WorldAgent::StopMovement(bool smooth)
{
    if (!smooth) {
        SetFloat(angleHash, 0.0f);
        SetFloat(forwardHash, 0.0f);
        return;
    }
    // Two independent jobs, each ending by itself once its parameter is at rest.
    Qor::Coroutine::Create(SetFloatSmooth(angleHash, 0.0f, kDampTime));
    Qor::Coroutine::Create(SetFloatSmooth(forwardHash, 0.0f, kDampTime));
}

// Places the agent on the mesh when a mesh point lies within kMeshReach of the target, using that
// point instead of the exact position. Otherwise it switches the navigation agent off and moves
// the transform alone; a later warp onto the mesh switches it on again.
void WorldAgent::Warp(const Engine::Vector3& position, const Engine::Quaternion& rotation)
{
    StopSteering();
    StopTurning();
    Engine::NavMeshAgent* agent = NavMeshAgent();
    // Stop is virtual, so this also runs a derived class's stop, but only for an agent that stands
    // on the mesh and is not crossing a link.
    if (agent && !agent->isOnOffMeshLink() && OnMeshWithin(Position(), kMeshReach))
        Stop(false);
    Engine::NavMeshHit onMesh;
    if (agent && Engine::NavMesh::SamplePosition(position, onMesh, kMeshReach, Engine::NavMesh::AllAreas)) {
        // Enabled before the warp, since an earlier warp off the mesh may have left the agent
        // switched off.
        agent->SetEnabled(true);
        agent->Warp(onMesh.position);
    } else {
        // Off the mesh the navigation agent would pull the body back onto it.
        if (agent)
            agent->SetEnabled(false);
        transform()->SetPosition(position);
    }
    transform()->SetRotation(rotation);
    StopMovement(true);
}

bool WorldAgent::IsValidOffMeshLink(const Engine::OffMeshLinkData&) { return true; }

bool WorldAgent::GetOffMeshLinkData(Engine::Vector3& start, Engine::Vector3& end, Engine::Quaternion& rotation) const
{
    const Engine::Vector3 position = Position();
    // The outputs are filled with the current pose first, so a caller that gets false still holds
    // usable values.
    start = end = position;
    rotation = Rotation();
    const Engine::NavMeshAgent* agent = NavMeshAgent();
    if (!agent || !agent->isOnOffMeshLink())
        return false;
    const Engine::OffMeshLinkData& link = agent->currentOffMeshLinkData();
    // A link can be entered from either end, so the nearer one becomes the start; on a tie the
    // link's own start is taken.
    const bool startIsNearer = (link.startPos - position).SqrMagnitude() <= (link.endPos - position).SqrMagnitude();
    start = startIsNearer ? link.startPos : link.endPos;
    end = startIsNearer ? link.endPos : link.startPos;
    const Engine::Vector3 along = Flat(end - start);
    // A purely vertical link has no flat direction, and the current rotation is kept.
    if (along.SqrMagnitude() > 0.0f)
        rotation = Engine::Quaternion::LookRotation(along);
    return true;
}

// Crosses the link in three steps: turn in place, slide in a straight line at the agent's speed,
// then hand control back to the navigation agent. The routine is returned to the caller and not
// stored in the steering slot, so IsSteering does not report it.
Engine::Routine WorldAgent::TraverseOffMeshLink()
{
    const Engine::Handle<WorldAgent> self(this);
    Engine::Vector3 start;
    Engine::Vector3 end;
    Engine::Quaternion rotation;
    if (!GetOffMeshLinkData(start, end, rotation))
        co_return;
    Stop(false);
    SetFloat(angleHash, 0.0f);
    SetFloat(forwardHash, 0.0f);
    // Starts from where the agent really stands, not from the link's end point, so the slide
    // begins without a jump.
    start = Position();
    const Engine::Vector3 alignment = Flat(end - start);
    for (;;) {
        const Engine::Transform* body = transform();
        const float turning = GetAngle(body->forward(), alignment, body->up()) / kLinkTurnTime;
        SetFloat(angleHash, turning);
        co_yield nullptr;
        // Checked before anything else touches the object, as it may have been destroyed during
        // the yield.
        if (!self)
            co_return;
        if (std::fabs(turning) <= kLinkFacing)
            break;
    }
    Engine::NavMeshAgent* agent = NavMeshAgent();
    const float speed = agent ? agent->speed : 0.0f;
    // Without a speed to cross at, the agent is across at once.
    const float duration = speed > 0.0f ? Engine::Vector3::Distance(start, end) / speed : 0.0f;
    float elapsed = 0.0f;
    for (;;) {
        // A crossing of 3 units at speed 1.5 takes 2 seconds, so after 0.5 seconds t is 0.25.
        // Clamping makes the last pass write the end point exactly, however long the frame was.
        const float t = duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
        SetPosition(Engine::Vector3::Lerp(start, end, t));
        DampFloat(forwardHash, speed);
        elapsed += Engine::Time::deltaTime();
        co_yield nullptr;
        if (!self)
            co_return;
        // Tests the t used for this pass's write, so the loop ends only after the end point itself
        // has been set and shown for a frame.
        if (t >= 1.0f)
            break;
    }
    // Looked up again because the component may have gone during the crossing. Completing the link
    // tells the agent that it is across; without this it would remain on the link, as automatic
    // traversal is switched off in Awake.
    if ((agent = NavMeshAgent()))
        agent->CompleteOffMeshLink();
    Stop(true);
}

Engine::SceneObject* WorldAgent::FindClosestByTag(const Engine::Vector3& targetPosition, const std::string& tag,
                                                  float radius) const
{
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    Engine::SceneObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Engine::SceneObject* candidate : runtime->FindSceneObjectsWithTag(tag)) {
        if (candidate == sceneObject())
            continue;
        // The radius is compared with squared distances.
        const float distance = (candidate->transform()->position() - targetPosition).SqrMagnitude();
        // With a radius of 4, an object 2 units away gives 4 and still counts, one 3 units away
        // gives 9 and does not. Between equally near objects the first one found is kept.
        if (distance <= radius && distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

} // namespace Mewsly
