/*
 * Solves a two-bone limb with the law of cosines. The bone lengths are taken from the pose at
 * Awake and again at Start, so the bones must keep their spacing afterwards. LateUpdate derives
 * the elbow and shoulder angles from those lengths and the distance to the goal.
 */
#include "rendering/animation/inverse_kinematic_limb.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace Qor::Animation {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// asin in degrees of an argument rounding may have pushed just outside [−1, 1].
float AsinDegrees(float value) { return std::asin(std::clamp(value, -1.0f, 1.0f)) * kDegreesPerRadian; }

} // namespace

void InverseKinematicLimb::Awake()
{
    CachedComponent::Awake();
    MeasureBones();
}

void InverseKinematicLimb::Start() { MeasureBones(); }

void InverseKinematicLimb::MeasureBones()
{
    if (!wrist || !forearm || !upperArm)
        return;
    upperArmLength = Engine::Vector3::Distance(upperArm->position(), forearm->position());
    foreArmLength = Engine::Vector3::Distance(wrist->position(), forearm->position());
}

void InverseKinematicLimb::LateUpdate()
{
    if (!wrist || !upperArm || !target)
        return;
    const float U = upperArmLength;
    const float F = foreArmLength;
    // Both lengths are divisors below; the negated test also refuses NaN.
    if (!(U > 0.0f) || !(F > 0.0f)) {
        if (!warnedZeroBone_) {
            warnedZeroBone_ = true;
            Engine::Log::Warning("InverseKinematicLimb on " + sceneObject()->name() +
                                     ": a bone has length 0 (upper arm " + std::to_string(U) + ", forearm " +
                                     std::to_string(F) + "); the limb is left as it is",
                                 this);
        }
        return;
    }
    const Engine::Vector3 shoulder = upperArm->position();
    Engine::Vector3 goal = target->position();
    // Shifts the goal so that the offset point, rather than the wrist, is brought to the target.
    if (offset)
        goal += wrist->position() - offset->position();
    const float d = Engine::Vector3::Distance(goal, shoulder);
    const Engine::Vector3 hint = elbowWeight ? elbowWeight->position() - shoulder : Engine::Vector3::up;
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(target->position() - shoulder, hint);

    float forearmAngle = 0.0f;
    float a = 0.0f;
    // The zero test matters for equal bones, where the difference is 0 and d = 0 would otherwise
    // reach the division by d.
    if (d < std::fabs(U - F) || d == 0.0f) {
        forearmAngle = 180.0f;
    } else if (d > std::fabs(U + F)) {
        forearmAngle = 0.0f;
    } else {
        // For U = 3, F = 4, d = 5 the first argument is 0, giving a forearm angle of 90; the
        // second is 0.6, giving a = 36.87 − 90 = −53.13. At d = U + F the forearm angle comes out
        // as 0, so it meets the straight branch without a jump.
        forearmAngle = AsinDegrees((U * U + F * F - d * d) / (2.0f * U * F)) + 90.0f;
        a = AsinDegrees((d * d + U * U - F * F) / (2.0f * d * U)) - 90.0f;
    }
    if (Engine::Transform* bone = forearm.Get()) {
        const Engine::Vector3 euler = bone->localEulerAngles();
        // Only z is replaced; x and y keep the bone's current values.
        bone->SetLocalEulerAngles({euler.x, euler.y, forearmAngle});
    }
    upperArm->SetRotation(look * Engine::Quaternion::Euler(0.0f, -270.0f, a));
}

} // namespace Qor::Animation
