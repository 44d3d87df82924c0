/*
 * Makes the component conditions known to reflection: animator, audio, both collider kinds, script
 * component, navigation agent and both rigidbody kinds. In most families the abstract base is
 * registered with the shared reference and any cache, and the concrete classes add only their own
 * fields. Audio differs, as its base has no fields and each concrete class registers audio itself.
 * The two touching conditions of the navigation family also list their references and caches
 * themselves, because they do not derive from the agent base. The registered fields must follow
 * the class declarations in the headers.
 */
#include "visualsm/conditions/component_state/animator_conditions.h"
#include "visualsm/conditions/component_state/audio_conditions.h"
#include "visualsm/conditions/component_state/collider_2d_conditions.h"
#include "visualsm/conditions/component_state/collider_conditions.h"
#include "visualsm/conditions/component_state/component_conditions.h"
#include "visualsm/conditions/component_state/nav_mesh_agent_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_2d_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_conditions.h"
#include "engine/reflection/registration.h"

// Runs during static initialisation. Handles filled on state entry are marked NonSerialized, which
// keeps run-time lookups apart from authored data; a new cache field needs the same mark. Class
// names such as IsEnabled, IsTouching and IsSleeping occur in several families, so the family part
// of the text name is what tells them apart. Field names follow the members even where these are
// uneven: IsInvoking registers isEnabled, and the layer test's flag is isTouchingLayers in the
// navigation family but isTouching in the 2D rigidbody one. When adding a condition, check that
// name, class and member pointer all belong to the same family.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace C = Qor::StateMachine::Conditions;
    namespace An = C::Animator;
    namespace Au = C::Audio;
    namespace Co = C::Collider;
    namespace Co2 = C::Collider2D;
    namespace Cm = C::Component;
    namespace Na = C::NavMeshAgent;
    namespace Rb = C::Rigidbody;
    namespace Rb2 = C::Rigidbody2D;

    Class<An::AbstractAnimatorCondition>("Qor.StateMachine.Conditions.Animator.AbstractAnimatorCondition")
        .Field("sceneObject", &An::AbstractAnimatorCondition::sceneObject)
        .Field("cachedAnimator", &An::AbstractAnimatorCondition::cachedAnimator, NonSerialized);
    Class<An::HasBoundPlayables>("Qor.StateMachine.Conditions.Animator.HasBoundPlayables")
        .Field("hasBoundPlayables", &An::HasBoundPlayables::hasBoundPlayables);
    Class<An::HasRootMotion>("Qor.StateMachine.Conditions.Animator.HasRootMotion")
        .Field("hasRootMotion", &An::HasRootMotion::hasRootMotion);
    Class<An::HasTransformHierarchy>("Qor.StateMachine.Conditions.Animator.HasTransformHierarchy")
        .Field("hasTransformHierarchy", &An::HasTransformHierarchy::hasTransformHierarchy);
    Class<An::IsHuman>("Qor.StateMachine.Conditions.Animator.IsHuman").Field("isHuman", &An::IsHuman::isHuman);
    Class<An::IsInTransition>("Qor.StateMachine.Conditions.Animator.IsInTransition")
        .Field("isInTransition", &An::IsInTransition::isInTransition)
        .Field("layerIndex", &An::IsInTransition::layerIndex);
    Class<An::IsInitialized>("Qor.StateMachine.Conditions.Animator.IsInitialized")
        .Field("isInitialized", &An::IsInitialized::isInitialized);
    Class<An::IsMatchingTarget>("Qor.StateMachine.Conditions.Animator.IsMatchingTarget")
        .Field("isMatchingTarget", &An::IsMatchingTarget::isMatchingTarget);
    Class<An::IsOptimizable>("Qor.StateMachine.Conditions.Animator.IsOptimizable")
        .Field("isOptimizable", &An::IsOptimizable::isOptimizable);
    Class<An::LayersAffectMassCenter>("Qor.StateMachine.Conditions.Animator.LayersAffectMassCenter")
        .Field("layersAffectMassCenter", &An::LayersAffectMassCenter::layersAffectMassCenter);

    Class<Au::AbstractAudioCondition>("Qor.StateMachine.Conditions.Audio.AbstractAudioCondition");
    Class<Au::IsPaused>("Qor.StateMachine.Conditions.Audio.IsPaused").Field("audio", &Au::IsPaused::audio);
    Class<Au::IsPlaying>("Qor.StateMachine.Conditions.Audio.IsPlaying").Field("audio", &Au::IsPlaying::audio);

    Class<Co::AbstractColliderCondition>("Qor.StateMachine.Conditions.Collider.AbstractColliderCondition")
        .Field("collider", &Co::AbstractColliderCondition::collider);
    Class<Co::IsEnabled>("Qor.StateMachine.Conditions.Collider.IsEnabled").Field("isEnabled", &Co::IsEnabled::isEnabled);
    Class<Co::IsTrigger>("Qor.StateMachine.Conditions.Collider.IsTrigger").Field("isTrigger", &Co::IsTrigger::isTrigger);

    Class<Co2::AbstractCollider2DCondition>("Qor.StateMachine.Conditions.Collider2D.AbstractCollider2DCondition")
        .Field("collider", &Co2::AbstractCollider2DCondition::collider);
    Class<Co2::IsEnabled>("Qor.StateMachine.Conditions.Collider2D.IsEnabled")
        .Field("isEnabled", &Co2::IsEnabled::isEnabled);
    Class<Co2::IsTrigger>("Qor.StateMachine.Conditions.Collider2D.IsTrigger")
        .Field("isTrigger", &Co2::IsTrigger::isTrigger);

    Class<Cm::AbstractComponentCondition>("Qor.StateMachine.Conditions.Component.AbstractComponentCondition")
        .Field("component", &Cm::AbstractComponentCondition::component);
    Class<Cm::IsEnabled>("Qor.StateMachine.Conditions.Component.IsEnabled")
        .Field("isEnabled", &Cm::IsEnabled::isEnabled);
    Class<Cm::IsInvoking>("Qor.StateMachine.Conditions.Component.IsInvoking")
        .Field("isEnabled", &Cm::IsInvoking::isEnabled);
    Class<Cm::IsInvokingMethod>("Qor.StateMachine.Conditions.Component.IsInvokingMethod")
        .Field("methodName", &Cm::IsInvokingMethod::methodName)
        .Field("isInvoking", &Cm::IsInvokingMethod::isInvoking);

    Class<Na::AbstractNavMeshAgentCondition>("Qor.StateMachine.Conditions.NavMeshAgent.AbstractNavMeshAgentCondition")
        .Field("agent", &Na::AbstractNavMeshAgentCondition::agent)
        .Field("cachedNavMeshAgent", &Na::AbstractNavMeshAgentCondition::cachedNavMeshAgent, NonSerialized);
    Class<Na::HasPath>("Qor.StateMachine.Conditions.NavMeshAgent.HasPath").Field("hasPath", &Na::HasPath::hasPath);
    Class<Na::HasReachedTarget>("Qor.StateMachine.Conditions.NavMeshAgent.HasReachedTarget")
        .Field("equals", &Na::HasReachedTarget::equals);
    Class<Na::IsOnNavMesh>("Qor.StateMachine.Conditions.NavMeshAgent.IsOnNavMesh")
        .Field("isOnNavMesh", &Na::IsOnNavMesh::isOnNavMesh);
    Class<Na::IsOnOffMeshLink>("Qor.StateMachine.Conditions.NavMeshAgent.IsOnOffMeshLink")
        .Field("isOnOffMeshLink", &Na::IsOnOffMeshLink::isOnOffMeshLink);
    Class<Na::IsPathPending>("Qor.StateMachine.Conditions.NavMeshAgent.IsPathPending")
        .Field("pathPending", &Na::IsPathPending::pathPending);
    Class<Na::IsPathStale>("Qor.StateMachine.Conditions.NavMeshAgent.IsPathStale")
        .Field("isPathStale", &Na::IsPathStale::isPathStale);
    Class<Na::IsStopped>("Qor.StateMachine.Conditions.NavMeshAgent.IsStopped")
        .Field("isStopped", &Na::IsStopped::isStopped);
    Class<Na::PathStatus>("Qor.StateMachine.Conditions.NavMeshAgent.PathStatus")
        .Field("pathStatus", &Na::PathStatus::pathStatus);
    Class<Na::IsTouching>("Qor.StateMachine.Conditions.NavMeshAgent.IsTouching")
        .Field("colliderA", &Na::IsTouching::colliderA)
        .Field("colliderB", &Na::IsTouching::colliderB)
        .Field("isTouching", &Na::IsTouching::isTouching)
        .Field("cachedColliderA", &Na::IsTouching::cachedColliderA, NonSerialized)
        .Field("cachedColliderB", &Na::IsTouching::cachedColliderB, NonSerialized);
    Class<Na::IsTouchingLayers>("Qor.StateMachine.Conditions.NavMeshAgent.IsTouchingLayers")
        .Field("colliderA", &Na::IsTouchingLayers::colliderA)
        .Field("layerMask", &Na::IsTouchingLayers::layerMask)
        .Field("isTouchingLayers", &Na::IsTouchingLayers::isTouchingLayers)
        .Field("cachedColliderA", &Na::IsTouchingLayers::cachedColliderA, NonSerialized);

    Class<Rb::AbstractRigidbodyCondition>("Qor.StateMachine.Conditions.Rigidbody.AbstractRigidbodyCondition")
        .Field("sceneObject", &Rb::AbstractRigidbodyCondition::sceneObject)
        .Field("cachedRigidbody", &Rb::AbstractRigidbodyCondition::cachedRigidbody, NonSerialized);
    Class<Rb::IsKinematic>("Qor.StateMachine.Conditions.Rigidbody.IsKinematic")
        .Field("isKinematic", &Rb::IsKinematic::isKinematic);
    Class<Rb::IsSleeping>("Qor.StateMachine.Conditions.Rigidbody.IsSleeping")
        .Field("isSleeping", &Rb::IsSleeping::isSleeping);

    Class<Rb2::AbstractRigidbody2DCondition>("Qor.StateMachine.Conditions.Rigidbody2D.AbstractRigidbody2DCondition")
        .Field("sceneObject", &Rb2::AbstractRigidbody2DCondition::sceneObject)
        .Field("cachedRigidbody2D", &Rb2::AbstractRigidbody2DCondition::cachedRigidbody2D, NonSerialized);
    Class<Rb2::IsAwake>("Qor.StateMachine.Conditions.Rigidbody2D.IsAwake").Field("isAwake", &Rb2::IsAwake::isAwake);
    Class<Rb2::IsKinematic>("Qor.StateMachine.Conditions.Rigidbody2D.IsKinematic")
        .Field("isKinematic", &Rb2::IsKinematic::isKinematic);
    Class<Rb2::IsSleeping>("Qor.StateMachine.Conditions.Rigidbody2D.IsSleeping")
        .Field("isSleeping", &Rb2::IsSleeping::isSleeping);
    Class<Rb2::IsTouching>("Qor.StateMachine.Conditions.Rigidbody2D.IsTouching")
        .Field("collider", &Rb2::IsTouching::collider)
        .Field("isTouching", &Rb2::IsTouching::isTouching);
    Class<Rb2::IsTouchingLayers>("Qor.StateMachine.Conditions.Rigidbody2D.IsTouchingLayers")
        .Field("layerMask", &Rb2::IsTouchingLayers::layerMask)
        .Field("isTouching", &Rb2::IsTouchingLayers::isTouching);
}
