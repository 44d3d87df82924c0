/*
 * Walks an object over the mesh with a Detour path corridor and copies the resulting position to
 * the transform. SetDestination and SetVelocity only record a request; NavigationStep acts on it,
 * handling in order a changed mesh, moves from outside, the pending path, the movement, getting on
 * a link, and last the turn and the transform. While walking, position_ and the corridor's
 * position agree; on a link they differ, because the corridor already stands at the link's far
 * end. The written_ field holds what the transform was last given, so a difference reveals a move
 * by someone else.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/navigation_world.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The corridor's capacity in polygons, fixed by init in the constructor.
constexpr int kMaxPath = 256;
// A longer path is seen only up to this many corners at a time, which is why FollowPath checks for
// the end flag before it brakes.
constexpr int kMaxCorners = 32;
// Own steering stops exactly at a link's start; a velocity from outside gets within the radius.
constexpr float kLinkReach = 0.05f;
// Closer than this to where it stops, the agent has arrived: it stands still, exactly.
constexpr float kArrived = 1e-3f;

// The arrays start uninitialized; only the first `count` entries, filled by findCorners, may be
// read.
struct Corners {
    float points[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polygons[kMaxCorners];
    int count = 0;
    Vector3 At(int i) const { return {points[i * 3], points[i * 3 + 1], points[i * 3 + 2]}; }
};

// Drops the height, so that a slope changes neither the heading nor the distance at which a link
// is reached.
Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 FromDetour(const float* p) { return {p[0], p[1], p[2]}; }

} // namespace

// After init the corridor has room but no position; PlaceOnMesh must reset it onto a polygon
// before it can be moved or queried.
NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(kMaxPath); }

// Defined here because unique_ptr needs the complete dtPathCorridor to delete it, and the header
// only declares that class.
NavMeshAgent::~NavMeshAgent() = default;

NavigationMesh* NavMeshAgent::Mesh() const { return NavigationWorld::ActiveMesh(); }

void NavMeshAgent::OnEnable()
{
    // OnDisable leaves tracked_ set, so enabling the agent again does not register it twice.
    if (!tracked_) {
        tracked_ = true;
        NavigationWorld::Track(this);
    }
    corridorMesh_ = Mesh();
    if (corridorMesh_ && PlaceOnMesh(transform()->position()))
        WriteTransform();
}

void NavMeshAgent::OnDisable()
{
    ClearMotion();
    onMesh_ = false;
    corridorMesh_ = nullptr;
}

// Leaves stopped_, updatesStopped_, requested_ and position_ alone: a stopped agent stays stopped
// through a warp or a new mesh, and the last destination can be searched again.
void NavMeshAgent::ClearMotion()
{
    hasCorridor_ = false;
    pending_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    velocity_ = desiredVelocity_ = Vector3::zero;
    velocityFromOutside_ = false;
    remaining_ = 0.0f;
    link_ = OffMeshLinkData{};
}

// On failure position_ still takes the given point, with onMesh_ false. On success the corridor
// shrinks to the single polygon found and loses its route, so a caller that may hold a path runs
// ClearMotion first.
bool NavMeshAgent::PlaceOnMesh(const Vector3& position)
{
    position_ = position;
    onMesh_ = false;
    NavigationMesh* mesh = Mesh();
    NavPolyRef ref = 0;
    Vector3 nearest;
    if (!mesh || !mesh->FindNearest(position, SearchExtents, areaMask, ref, nearest))
        return false;
    const float p[3] = {nearest.x, nearest.y, nearest.z};
    corridor_->reset(ref, p);
    position_ = nearest;
    onMesh_ = true;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    if (!Finite(target)) {
        Log::Warning("NavMeshAgent on '" + sceneObject()->name() + "': the destination is not finite; it is ignored", this);
        return false;
    }
    if (!Mesh()) {
        Log::Warning("NavMeshAgent on '" + sceneObject()->name() + "': there is no navigation mesh to walk to " +
                         target.ToString(),
                     this);
        return false;
    }
    // Only recorded here: of several calls before the next step, the last one wins and a single
    // search is made.
    requested_ = target;
    pending_ = true;
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasPath() && !pending_ ? target_ : requested_; }

void NavMeshAgent::ResetPath()
{
    // This also ends a link crossing, so position_ may lie midway over the link when it is taken
    // to the mesh below.
    ClearMotion();
    if (Mesh())
        PlaceOnMesh(position_);
}

void NavMeshAgent::SetIsStopped(bool stopped)
{
    if (stopped)
        Stop(false);
    else
        Resume();
}

void NavMeshAgent::Stop(bool stopUpdates)
{
    // The corridor and a pending request are kept, so Resume continues on the same path.
    stopped_ = true;
    updatesStopped_ = stopUpdates;
    velocity_ = desiredVelocity_ = Vector3::zero;
    velocityFromOutside_ = false;
}

void NavMeshAgent::Resume()
{
    stopped_ = false;
    updatesStopped_ = false;
}

void NavMeshAgent::SetVelocity(const Vector3& velocity)
{
    if (!Finite(velocity)) {
        Log::Warning("NavMeshAgent on '" + sceneObject()->name() + "': the velocity is not finite; it is ignored", this);
        return;
    }
    // The flag lasts for one step, but the velocity itself remains, and steering afterwards
    // accelerates or brakes from it.
    velocity_ = velocity;
    velocityFromOutside_ = true;
}

bool NavMeshAgent::isPathStale() const
{
    // ComputePath stores the revision it searched with. A stale path is still followed; a new
    // search needs another SetDestination.
    return hasPath() && Runtime::TryCurrent() && pathRevision_ != NavigationWorld::Current().revision();
}

bool NavMeshAgent::Warp(const Vector3& position)
{
    NavigationMesh* mesh = Mesh();
    NavPolyRef ref = 0;
    Vector3 nearest;
    // The search comes before ClearMotion, so a failed warp leaves the current path and link
    // untouched.
    if (!Finite(position) || !mesh || !mesh->FindNearest(position, SearchExtents, areaMask, ref, nearest))
        return false;
    ClearMotion();
    corridorMesh_ = mesh;
    PlaceOnMesh(nearest);
    // Set directly, not through WriteTransform, so a warp moves the object even when
    // updatePosition is off or updates are stopped.
    transform()->SetPosition(position_);
    written_ = position_;
    return true;
}

void NavMeshAgent::CompleteOffMeshLink()
{
    if (!link_.valid)
        return;
    link_ = OffMeshLinkData{};
    // EnterLink has already moved the corridor to the link's far end, so its position is the
    // landing point.
    position_ = FromDetour(corridor_->getPos());
    velocity_ = Vector3::zero;
    UpdateRemaining();
    WriteTransform();
}

void NavMeshAgent::NavigationStep(float deltaTime)
{
    NavigationMesh* mesh = Mesh();
    if (mesh != corridorMesh_) {
        // A new mesh (or none): the old polygons mean nothing there.
        const bool wanted = pending_ || hasCorridor_;
        ClearMotion();
        // ClearMotion has just dropped the request, hence the copy in `wanted`; requested_
        // survives it and is searched again on the new mesh.
        pending_ = wanted && mesh;
        corridorMesh_ = mesh;
        if (mesh)
            PlaceOnMesh(transform()->position());
    }
    if (!mesh) {
        pending_ = false;
        return;
    }
    // The object moved by someone else: the agent follows, on the mesh.
    if (updatePosition && !updatesStopped_ && !link_.valid) {
        const Vector3 p = transform()->position();
        if (p.x != written_.x || p.y != written_.y || p.z != written_.z) {
            // Moving through the corridor keeps the path and slides along the mesh's edge instead
            // of leaving it. An agent that is off the mesh has no corridor position to move from
            // and is searched for afresh.
            if (onMesh_)
                MoveBy(p - position_);
            else
                PlaceOnMesh(p);
        }
    }
    // Done before the check below, so that a request made off the mesh ends as an invalid path
    // instead of staying pending.
    if (pending_)
        ComputePath();
    if (!onMesh_)
        return;

    if (link_.valid && !autoTraverseOffMeshLink) {
        // Waiting for CompleteOffMeshLink: whoever crosses the link moves the object meanwhile.
        velocity_ = desiredVelocity_ = Vector3::zero;
        velocityFromOutside_ = false;
        UpdateRemaining();
        return;
    }
    if (link_.valid) {
        if (stopped_)
            velocity_ = desiredVelocity_ = Vector3::zero;
        else
            CrossLink(deltaTime);
    } else if (stopped_) {
        velocity_ = desiredVelocity_ = Vector3::zero;
    } else if (velocityFromOutside_) {
        desiredVelocity_ = Vector3::zero;
        FollowPath(0.0f); // the desired velocity only
        MoveBy(velocity_ * deltaTime);
    } else {
        FollowPath(deltaTime);
    }
    // Kept before the flag is cleared, because the reach of the link test depends on how this step
    // moved the agent.
    const bool pushed = velocityFromOutside_;
    velocityFromOutside_ = false;

    // Getting on a link whose start the agent has reached.
    if (!link_.valid && hasCorridor_) {
        Corners c;
        dtQueryFilter filter;
        mesh->MakeFilter(areaMask, filter);
        c.count = corridor_->findCorners(c.points, c.flags, c.polygons, kMaxCorners, &mesh->query(), &filter);
        // Only a link that is the very next corner counts; one behind another corner has to wait
        // until that corner is passed.
        if (c.count > 0 && (c.flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            const Vector3 d = Flat(c.At(0) - position_);
            // With the default radius of 0.5 a pushed agent gets on from 0.5 away, a steering one
            // only within 0.05.
            const float reach = pushed ? std::max(kLinkReach, radius) : kLinkReach;
            if (d.SqrMagnitude() <= reach * reach)
                EnterLink(c.polygons[0]);
        }
    }
    Turn(deltaTime);
    UpdateRemaining();
    WriteTransform();
}

void NavMeshAgent::ComputePath()
{
    pending_ = false;
    NavigationMesh* mesh = Mesh();
    if (!onMesh_ || !mesh) {
        hasCorridor_ = false;
        status_ = NavMeshPathStatus::PathInvalid;
        return;
    }
    // On a link the new path starts where the link ends.
    const Vector3 from = link_.valid ? FromDetour(corridor_->getPos()) : position_;
    const NavPolygonPath path = mesh->FindPath(from, requested_, SearchExtents, areaMask);
    pathRevision_ = NavigationWorld::Current().revision();
    status_ = path.status;
    if (path.status == NavMeshPathStatus::PathInvalid) {
        hasCorridor_ = false;
        const float p[3] = {from.x, from.y, from.z};
        // Without a route the corridor keeps just its first polygon, so MoveBy can still hold the
        // agent on the mesh.
        corridor_->reset(corridor_->getFirstPoly(), p);
        return;
    }
    const float s[3] = {path.start.x, path.start.y, path.start.z};
    const float t[3] = {path.target.x, path.target.y, path.target.z};
    // The reset supplies the start position, since setCorridor takes only the target and the
    // polygons; front() relies on a valid path having at least one polygon.
    corridor_->reset(path.polygons.front(), s);
    corridor_->setCorridor(t, path.polygons.data(), static_cast<int>(path.polygons.size()));
    hasCorridor_ = true;
    target_ = path.target;
    // On a link the agent keeps its place on the crossing; only the corridor starts at the far
    // end.
    if (!link_.valid)
        position_ = path.start;
}

// With a deltaTime of 0 this only computes desiredVelocity_. Without a corridor the desired
// velocity is zero and the step unlimited, so the agent coasts to a stop at its acceleration.
void NavMeshAgent::FollowPath(float deltaTime)
{
    desiredVelocity_ = Vector3::zero;
    NavigationMesh* mesh = Mesh();
    Corners c;
    if (hasCorridor_) {
        dtQueryFilter filter;
        mesh->MakeFilter(areaMask, filter);
        c.count = corridor_->findCorners(c.points, c.flags, c.polygons, kMaxCorners, &mesh->query(), &filter);
    }
    float maxStep = std::numeric_limits<float>::infinity();
    if (c.count > 0) {
        // The distance to the end when it is among the corners, else to the last corner seen.
        float ahead = Vector3::Distance(position_, c.At(0));
        for (int i = 1; i < c.count; ++i)
            ahead += Vector3::Distance(c.At(i - 1), c.At(i));
        const unsigned char last = c.flags[c.count - 1];
        const bool endInSight = (last & DT_STRAIGHTPATH_END) != 0;
        const bool linkNext = (c.flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
        // While the end is out of sight nothing limits the braking distance, and the agent keeps
        // its full speed.
        float brake = endInSight ? std::max(0.0f, ahead - stoppingDistance) : std::numeric_limits<float>::infinity();
        // A link's start must be hit exactly, so it brakes the agent like an end, but without
        // stoppingDistance.
        if (linkNext)
            brake = std::min(brake, Vector3::Distance(position_, c.At(0)));
        if (brake < kArrived)
            brake = 0.0f;
        const Vector3 toCorner = Flat(c.At(0) - position_);
        if (brake > 0.0f && toCorner.SqrMagnitude() > 0.0f) {
            // The highest speed that can still be braked to zero over the distance, from v² = 2ad.
            // With acceleration 8 and 0.5 left it is about 2.83; at speed 3.5 braking begins about
            // 0.77 before the stop.
            const float wanted = std::min(speed, std::sqrt(2.0f * acceleration * brake));
            desiredVelocity_ = toCorner.Normalized() * wanted;
        }
        maxStep = brake;
    }
    if (deltaTime <= 0.0f)
        return;
    velocity_ = Vector3::MoveTowards(velocity_, desiredVelocity_, acceleration * deltaTime);
    Vector3 step = velocity_ * deltaTime;
    // Prevents overshooting, and keeps the velocity true to the move made: at velocity 2 over 0.1
    // s the step is 0.2; with 0.05 left it becomes 0.05 and the velocity 0.5.
    if (step.Magnitude() > maxStep) {
        step = step.Normalized() * maxStep;
        velocity_ = step * (1.0f / deltaTime);
    }
    if (step.SqrMagnitude() > 0.0f)
        MoveBy(step);
}

void NavMeshAgent::MoveBy(const Vector3& step)
{
    NavigationMesh* mesh = Mesh();
    if (!mesh || !onMesh_)
        return;
    dtQueryFilter filter;
    mesh->MakeFilter(areaMask, filter);
    const Vector3 target = position_ + step;
    const float p[3] = {target.x, target.y, target.z};
    corridor_->movePosition(p, &mesh->query(), &filter);
    // Read back because the corridor may have stopped at an edge or changed the height to follow
    // the surface.
    position_ = FromDetour(corridor_->getPos());
}

void NavMeshAgent::EnterLink(NavPolyRef linkRef)
{
    NavigationMesh* mesh = Mesh();
    dtPolyRef refs[2];
    float start[3], end[3];
    // On success the corridor drops the polygons up to and including the link and stands at its
    // end, while position_ stays at the start.
    if (!corridor_->moveOverOffmeshConnection(linkRef, refs, start, end, &mesh->query()))
        return;
    const NavigationMesh::Link* link = mesh->LinkOf(linkRef);
    link_.valid = true;
    link_.startPos = FromDetour(start);
    link_.endPos = FromDetour(end);
    link_.activated = link ? link->authored.activated : true;
    link_.linkType = link ? link->authored.linkType : std::string();
    if (!autoTraverseOffMeshLink)
        velocity_ = desiredVelocity_ = Vector3::zero;
}

void NavMeshAgent::CrossLink(float deltaTime)
{
    // A straight line at constant speed, without acceleration: at speed 3.5 and 0.1 s steps, a
    // link 1 long takes three steps, to 0.35, 0.7 and 1. The test below relies on MoveTowards
    // landing exactly on endPos.
    const Vector3 next = Vector3::MoveTowards(position_, link_.endPos, speed * deltaTime);
    velocity_ = deltaTime > 0.0f ? (next - position_) * (1.0f / deltaTime) : Vector3::zero;
    desiredVelocity_ = velocity_;
    position_ = next;
    if (Vector3::Distance(position_, link_.endPos) <= 0.0f)
        CompleteOffMeshLink();
}

void NavMeshAgent::UpdateRemaining()
{
    remaining_ = 0.0f;
    NavigationMesh* mesh = Mesh();
    if (!hasCorridor_ || !mesh)
        return;
    Vector3 from = position_;
    // On a link the sum is the rest of the crossing plus the corners counted from its far end,
    // where the corridor stands.
    if (link_.valid) {
        remaining_ = Vector3::Distance(position_, link_.endPos);
        from = FromDetour(corridor_->getPos());
    }
    Corners c;
    dtQueryFilter filter;
    mesh->MakeFilter(areaMask, filter);
    c.count = corridor_->findCorners(c.points, c.flags, c.polygons, kMaxCorners, &mesh->query(), &filter);
    for (int i = 0; i < c.count; ++i) {
        const Vector3 corner = c.At(i);
        remaining_ += Vector3::Distance(from, corner);
        from = corner;
    }
}

void NavMeshAgent::Turn(float deltaTime)
{
    if (!updateRotation || updatesStopped_ || deltaTime <= 0.0f)
        return;
    const Vector3 heading = Flat(velocity_);
    // Below a ground speed of 0.0001 there is no usable direction, so the object keeps its facing.
    if (heading.SqrMagnitude() < 1e-8f)
        return;
    Transform* t = transform();
    // At the default 120 degrees per second, a 0.1 s step turns the object by 12 degrees at most.
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(heading), angularSpeed * deltaTime));
}

void NavMeshAgent::WriteTransform()
{
    if (!updatePosition || updatesStopped_)
        return;
    transform()->SetPosition(position_);
    // Changed only together with the transform; otherwise the next step would take the object's
    // old place for a move from outside.
    written_ = position_;
}

} // namespace Engine
