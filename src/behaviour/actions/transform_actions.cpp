/*
 * Carries out the transform actions: they take the scene object from Subject(), read their
 * parameters, and then write results to parameters or change the transform. Some look the object
 * up again at each run, while others keep transform handles from entry and test them before use,
 * since the object may be gone by then. A missing subject ends a run quietly; a missing target is
 * an error, a switch-off or a fallback, depending on the action. Smoothing and shaking also carry
 * state from one update to the next, which their OnEnter sets up.
 */
#include "behaviour/actions/transform_actions.h"

#include "behaviour/actions/float_math_actions.h"
#include "behaviour/actions/vector_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

#include <cmath>

namespace StateMachine::Action {
namespace {

// The frame's share of a per-second amount, or the whole amount.
Engine::Vector3 PerFrame(const Engine::Vector3& amount, bool perSecond)
{
    // With perSecond, an amount of 90 in a frame of 0.02 s gives 1.8; without it the full 90 is
    // applied at each run.
    return perSecond ? amount * Engine::Time::deltaTime() : amount;
}

// The target's transform; a target that is gone is an error of the action.
const Engine::Transform& RequireTarget(const StateAction& action, const Engine::Transform* target)
{
    // The action is passed in only so that the message can carry its type name.
    if (!target)
        throw StateMachineError(ActionTypeName(action) + ": the target is null");
    return *target;
}

// Gives null for a missing object and leaves the response to the caller: GetDirection throws,
// LookAt2D does nothing and SmoothLookAt falls back to a fixed position.
const Engine::Transform* TransformIn(const Engine::Handle<ObjectParameter>& field)
{
    const Engine::SceneObject* object = SceneObjectIn(field);
    return object ? object->transform() : nullptr;
}

} // namespace

namespace TransformReads {
Engine::Vector3 EulerAngles(const Engine::Transform& transform) { return transform.eulerAngles(); }
Engine::Vector3 Forward(const Engine::Transform& transform) { return transform.forward(); }
Engine::Vector3 Up(const Engine::Transform& transform) { return transform.up(); }
} // namespace TransformReads

void GetPosition::DoWork()
{
    const Engine::SceneObject* object = Subject();
    if (!object)
        return;
    Write(store, object->transform()->position());
    const Engine::Vector3 stored = Read(store);
    Write(x, stored.x);
    Write(y, stored.y);
    Write(z, stored.z);
}

void TransformDirection::DoWork()
{
    if (const Engine::SceneObject* object = Subject())
        Write(store, object->transform()->TransformDirection(Read(direction)));
}

void TransformPoint::DoWork()
{
    if (const Engine::SceneObject* object = Subject())
        Write(store, object->transform()->TransformPoint(Read(position)));
}

void GetDirection::DoWork()
{
    const Engine::SceneObject* object = Subject();
    if (!object)
        return;
    // Checked after the subject, so a run without a subject returns quietly even if the target is
    // gone too.
    const Engine::Transform& to = RequireTarget(*this, TransformIn(target));
    const Engine::Vector3 difference = to.position() - object->transform()->position();
    // A difference of (3, 4, 0) gives the unit direction (0.6, 0.8, 0) and the distance 5. The
    // outputs come from the local difference, so writing one parameter cannot disturb the next.
    Write(normalized, difference.Normalized());
    Write(magnitude, difference.Magnitude());
    Write(direction, difference);
    Write(x, difference.x);
    Write(y, difference.y);
    Write(z, difference.z);
}

void GetPositionInRange::DoWork()
{
    if (const Engine::SceneObject* object = Subject())
        Write(store, PointInRange(object->transform()->position(), Read(range), Read(setY)));
}

namespace EngineTransform {

void GetAngularVelocity::OnEnter()
{
    if (const Engine::SceneObject* object = Subject())
        cachedSceneObjectTransform = object->transform();
    // Both handles are filled before the base entry, so work started from there already finds
    // them. A missing target is stored as null and raises its error only in DoWork.
    cachedTargetTransform = TransformIn(target);
    StandardSceneObjectAction::OnEnter();
}

void GetAngularVelocity::DoWork()
{
    const Engine::Transform* own = cachedSceneObjectTransform.Get();
    if (!own)
        return;
    const Engine::Transform& to = RequireTarget(*this, cachedTargetTransform.Get());
    const float angle = SignedAngleInRadians(own->forward(), to.position() - own->position(), own->up());
    // A target a quarter turn away (about 1.57 radians) with a response time of 0.5 gives about
    // 3.14 radians per second.
    Write(store, angle / Read(responseTime));
}

} // namespace EngineTransform

void SetPosition::DoWork()
{
    const Engine::SceneObject* object = Subject();
    if (!object)
        return;
    Engine::Transform& transform = *object->transform();
    const Engine::Vector3 goal = Read(position);
    const float rate = Read(smooth);
    // Zero is a special case meaning "jump", because a share of 0 would never move the object.
    // With smooth 5 and a frame of 0.02 s the share is 0.1: from 0 toward 10 the steps reach 1,
    // then 1.9, so the approach slows as it nears the goal.
    transform.SetPosition(rate == 0.0f ? goal : Engine::Vector3::LerpUnclamped(transform.position(), goal, FrameBlend(rate)));
}

void SetEulerAngles::DoWork()
{
    const Engine::SceneObject* object = Subject();
    if (!object)
        return;
    Engine::Transform& transform = *object->transform();
    const Engine::Quaternion goal = Engine::Quaternion::Euler(Read(eulerAngles));
    const float rate = Read(smooth);
    // The blend starts from the present rotation at each run, so the remaining turn shrinks from
    // run to run, as in SetPosition.
    transform.SetRotation(rate == 0.0f ? goal : Engine::Quaternion::Lerp(transform.rotation(), goal, FrameBlend(rate)));
}

void Rotate::OnEnter()
{
    // The transform can be kept after the base entry because the turning starts only at a later
    // step.
    PerFrameSceneObjectAction::OnEnter();
    if (const Engine::SceneObject* object = Subject())
        transform = object->transform();
}

void Rotate::DoWork()
{
    if (Engine::Transform* kept = transform.Get())
        kept->Rotate(PerFrame(Read(eulerAngles), Read(deltaTime)), space);
}

void Translate::DoWork()
{
    // Looks the subject up at each run, unlike Rotate, which holds on to the transform from entry.
    if (const Engine::SceneObject* object = Subject())
        object->transform()->Translate(PerFrame(Read(translation), Read(deltaTime)), space);
}

// Besides testing the target, this fills the two handles that DoWork relies on; they are set only
// when the check succeeds.
bool LookAt::CheckInputs()
{
    const Engine::SceneObject* aim = SceneObjectIn(target);
    if (!aim) {
        DisableAction(*this, Engine::LogType::Warning, MissingObjectWarning(*this, ""));
        return false;
    }
    transform = Subject()->transform();
    targetTransform = aim->transform();
    return true;
}

void LookAt::DoWork()
{
    Engine::Transform* own = transform.Get();
    const Engine::Transform* aim = targetTransform.Get();
    if (!own || !aim)
        return;
    // With inY the aim is raised or lowered to the object's own height, so a target at height 5
    // seen from height 2 is treated as if at 2 and causes no tilt.
    Engine::Vector3 point = aim->position();
    if (Read(inY))
        point.y = own->position().y;
    own->LookAt(point, Read(worldUp));
}

void LookAt2D::OnEnter()
{
    // Leaves before the base entry, so none of its work starts for an action that has just been
    // switched off.
    if (!Subject() || !SceneObjectIn(target)) {
        enabled = false;
        return;
    }
    StandardSceneObjectAction::OnEnter();
}

void LookAt2D::DoWork()
{
    const Engine::SceneObject* object = Subject();
    const Engine::Transform* aim = TransformIn(target);
    if (!object || !aim)
        return;
    const Engine::Vector3 difference = aim->position() - object->transform()->position();
    // The angle is measured from the world x axis, so the object's local x axis ends up pointing
    // at the target: a difference of (0, 1) gives 90 degrees and (-1, 0) gives 180. Depth is
    // ignored, and a zero difference gives 0.
    const float degrees = std::atan2(difference.y, difference.x) * Engine::Mathf::Rad2Deg;
    object->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void SmoothLookAt::OnEnter()
{
    SceneObjectAction::OnEnter();
    // `enabled` is tested after the base entry, so an action that is off by then takes no starting
    // rotation.
    if (const Engine::SceneObject* object = Subject(); object && enabled) {
        lastRotation = object->transform()->rotation();
        desiredRotation = lastRotation; // no turn until there is a direction to turn to
    }
}

void SmoothLookAt::OnUpdate()
{
    const Engine::SceneObject* object = Subject();
    if (!object)
        return;
    Engine::Transform& own = *object->transform();
    const Engine::Transform* aim = TransformIn(target);
    Engine::Vector3 point = aim ? aim->position() : Read(position);
    if (Read(inY))
        point.y = own.position().y;
    const Engine::Vector3 difference = point - own.position();
    // A zero difference has no direction, so the last desired rotation stays in force while the
    // object sits on its aim.
    if (difference.Magnitude() > 0.0f)
        desiredRotation = Engine::Quaternion::LookRotation(difference);
    // Blends from the kept rotation, not the transform's present one, so turns made elsewhere are
    // overwritten at the next update. With speed 5 and a frame of 0.02 s the share is 0.1, which
    // closes 9 degrees of a 90 degree gap.
    lastRotation = Engine::Quaternion::Slerp(lastRotation, desiredRotation, Read(speed) * Engine::Time::deltaTime());
    own.SetRotation(lastRotation);
}

void Shake::OnEnter()
{
    SceneObjectAction::OnEnter();
    const Engine::SceneObject* object = Subject();
    if (!object || !enabled)
        return;
    transform = object->transform();
    originPosition = transform->position();
    originRotation = transform->rotation();
    // Intensity and decay are copied once, so later changes to the parameters take effect only at
    // the next entry. The copy is what OnUpdate counts down.
    shakeIntensity = Read(intensity);
    shakeDecay = Read(decay);
}

void Shake::OnUpdate()
{
    Engine::Transform* kept = transform.Get();
    // With intensity 0.5 and decay 0.25 the object shakes for two updates and then stays where the
    // second left it. A decay of 0 keeps it shaking.
    if (!kept || shakeIntensity <= 0.0f)
        return;
    // Offsets start from the entry position, so they do not add up to a drift, and the distance is
    // bounded by the current intensity.
    kept->SetPosition(originPosition + Engine::Random::insideUnitSphere() * shakeIntensity);
    // An intensity of 0.5 moves a rotation component by at most 0.1 either way. Drawing into four
    // named locals fixes the order of the random draws, which constructor arguments would leave
    // open.
    const auto jitter = [this] { return Engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f; };
    const float x = originRotation.x + jitter();
    const float y = originRotation.y + jitter();
    const float z = originRotation.z + jitter();
    const float w = originRotation.w + jitter();
    // The transform normalizes the jittered components on assignment.
    kept->SetRotation(Engine::Quaternion(x, y, z, w));
    shakeIntensity -= shakeDecay;
}

} // namespace StateMachine::Action
