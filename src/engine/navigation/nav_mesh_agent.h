#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/navigation/navigation_mesh.h"

#include <cstdint>
#include <memory>
#include <string>

class dtPathCorridor;

namespace Engine {

// The off-mesh link an agent is on.
struct OffMeshLinkData {
    bool activated = false;
    Vector3 endPos = Vector3::zero;
    std::string linkType{};
    Vector3 startPos = Vector3::zero;
    bool valid = false;
};

// Walks its object over the active navigation mesh towards a destination, on Detour's path
// queries and path corridor with its own steering (no crowd avoidance).
//
// A destination asked for in a frame is taken to the mesh and its path computed in that
// frame's navigation phase (the next frame's, when asked for after it); until then the path
// is pending and the old one, if any, is followed. A destination off the mesh is taken to
// the nearest mesh point within the search extents; farther away the path is invalid.
// A destination that cannot be reached gives a partial path to the nearest reachable point.
//
// In each navigation phase the agent accelerates towards the next corner of its path at
// `speed`, brakes to stop at `stoppingDistance` before the end, turns its object towards its
// velocity at `angularSpeed`, and stays on the mesh. A velocity set from outside (root
// motion fed back) moves it instead for the next phase, kept on the mesh.
// Reaching the start of an off-mesh link it gets on the link: with automatic traversal it
// crosses at its speed, else it waits there until CompleteOffMeshLink, leaving the object
// to whoever crosses the link meanwhile.
class NavMeshAgent : public Component {
    RTTR_ENABLE(Component)
public:
    // Half extents of the box around a point in which the mesh is looked for.
    static constexpr Vector3 SearchExtents{2.0f, 2.0f, 2.0f};

    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second squared
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int areaMask = -1;
    bool updatePosition = true;
    bool updateRotation = true;
    bool autoTraverseOffMeshLink = true;

    // Asks for a path; false when there is no mesh to walk on.
    bool SetDestination(const Vector3& target);
    // The end of the path (on the mesh), or the destination asked for while it is pending
    // or without a path.
    Vector3 destination() const;
    void ResetPath();

    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    // Stops moving along the path; with stopUpdates also the updates of the object's
    // position and rotation, until Resume.
    void Stop(bool stopUpdates = false);
    void Resume();

    const Vector3& velocity() const { return velocity_; }
    // Moves the agent by this velocity in the next navigation phase instead of its steering.
    void SetVelocity(const Vector3& velocity);
    const Vector3& desiredVelocity() const { return desiredVelocity_; }
    // Along the path's corners from the agent; 0 without a path.
    float remainingDistance() const { return hasPath() ? remaining_ : 0.0f; }
    bool pathPending() const { return pending_; }
    bool hasPath() const { return status_ != NavMeshPathStatus::PathInvalid && hasCorridor_; }
    // The mesh changed (a new mesh, a link switched, a cost changed) since the path was computed.
    bool isPathStale() const;
    NavMeshPathStatus pathStatus() const { return status_; }
    // The position the agent simulates (the object's own when updatePosition is on).
    const Vector3& nextPosition() const { return position_; }
    bool isOnNavMesh() const { return onMesh_; }

    bool isOnOffMeshLink() const { return link_.valid; }
    const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
    // Places the agent at the end of the link it is on and lets it walk on.
    void CompleteOffMeshLink();

    // Moves the agent to the nearest mesh point within the search extents of the position,
    // dropping its path; false (and no move) when the mesh is not there.
    bool Warp(const Vector3& position);

    // The navigation phase's work for this agent (NavigationWorld).
    void NavigationStep(float deltaTime);

    NavMeshAgent();
    ~NavMeshAgent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    NavigationMesh* Mesh() const;
    bool PlaceOnMesh(const Vector3& position);
    void ComputePath();
    void FollowPath(float deltaTime);
    void MoveBy(const Vector3& step);
    void CrossLink(float deltaTime);
    void EnterLink(NavPolyRef linkRef);
    void UpdateRemaining();
    void Turn(float deltaTime);
    void WriteTransform();
    void ClearMotion();

    std::unique_ptr<dtPathCorridor> corridor_;
    const NavigationMesh* corridorMesh_ = nullptr;
    bool tracked_ = false;
    bool onMesh_ = false;
    bool hasCorridor_ = false;
    bool pending_ = false;
    bool stopped_ = false;
    bool updatesStopped_ = false;
    bool velocityFromOutside_ = false;
    Vector3 requested_ = Vector3::zero;
    Vector3 target_ = Vector3::zero;
    Vector3 position_ = Vector3::zero;
    Vector3 written_ = Vector3::zero; // the position last written to the object
    Vector3 velocity_ = Vector3::zero;
    Vector3 desiredVelocity_ = Vector3::zero;
    float remaining_ = 0.0f;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    std::uint64_t pathRevision_ = 0;
    OffMeshLinkData link_;
};

} // namespace Engine
