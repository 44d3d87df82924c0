#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace Qor::StateMachine::Conditions::NavMeshAgent {

// Tests of the navigation agent on `agent`'s object itself, found when the state is entered.
// An entry without the object keeps the agent found before; without an agent nothing holds.
class AbstractNavMeshAgentCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter agent;
    Engine::Handle<Engine::NavMeshAgent> cachedNavMeshAgent; // not authored

    void OnStateEntered() override;
    bool Validate() override;

protected:
    virtual bool Holds(const Engine::NavMeshAgent& found) const = 0;
};

class HasPath : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool hasPath = true;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override { return found.hasPath() == hasPath; }
};

// Never off the mesh. On it, reached means the remaining distance is within the stopping
// distance; with `equals` false (the default) it holds while the target is not reached.
class HasReachedTarget : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool equals = false;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override;
};

class IsOnNavMesh : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool isOnNavMesh = true;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override { return found.isOnNavMesh() == isOnNavMesh; }
};

class IsOnOffMeshLink : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool isOnOffMeshLink = true;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override
    {
        return found.isOnOffMeshLink() == isOnOffMeshLink;
    }
};

class IsPathPending : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool pathPending = true;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override { return found.pathPending() == pathPending; }
};

class IsPathStale : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool isPathStale = true;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override { return found.isPathStale() == isPathStale; }
};

class IsStopped : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    bool isStopped = true;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override { return found.isStopped() == isStopped; }
};

class PathStatus : public AbstractNavMeshAgentCondition {
    RTTR_ENABLE(AbstractNavMeshAgentCondition)
public:
    Engine::NavMeshPathStatus pathStatus = Engine::NavMeshPathStatus::PathComplete;

protected:
    bool Holds(const Engine::NavMeshAgent& found) const override { return found.pathStatus() == pathStatus; }
};

// Whether the 2D colliders on the two objects themselves touch, after the last physics step.
// Both are found when the state is entered; an object or collider missing then (or
// destroyed since) makes it false, whatever the flag.
class IsTouching : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter colliderA;
    Parameters::SceneObjectParameter colliderB;
    bool isTouching = true;
    Engine::Handle<Engine::Collider2D> cachedColliderA; // not authored
    Engine::Handle<Engine::Collider2D> cachedColliderB; // not authored

    void OnStateEntered() override;
    bool Validate() override;
};

// Whether the 2D collider on `colliderA`'s object itself touches any collider on a layer of
// `layerMask` (bit n: layer n). Found when the state is entered; missing, it is false.
class IsTouchingLayers : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter colliderA;
    int layerMask = 0;
    bool isTouchingLayers = true;
    Engine::Handle<Engine::Collider2D> cachedColliderA; // not authored

    void OnStateEntered() override;
    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::NavMeshAgent
