/*
 * Jitters a transform around a snapshot of its pose. Bind keeps a handle to the transform,
 * ReadStart takes the snapshot and restarts the step count, and Apply, which relies on both, adds
 * random offsets to the snapshot rather than to the current pose, so they never accumulate. Show
 * does all the writing and touches the chosen kinds only.
 */
#include "engine/tween/tween_shake_property.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_properties.h"

namespace Engine {

TweenShakeProperty::TweenShakeProperty(const Vector3& magnitude, int kinds, int frameDivisor, bool local,
                                       RandomSource* random)
    : magnitude_(magnitude), kinds_(kinds), frameDivisor_(frameDivisor < 1 ? 1 : frameDivisor), local_(local),
      random_(random)
{
}

bool TweenShakeProperty::Bind(Object& target)
{
    transform_ = Handle<Transform>(TweenProperties::TransformOf(target));
    return static_cast<bool>(transform_);
}

void TweenShakeProperty::ReadStart(bool /*from*/)
{
    // A shake has no end value to run from: it always shakes around where the target is.
    const Transform* t = transform_.Get();
    if (!t)
        return;
    startPosition_ = local_ ? t->localPosition() : t->position();
    startScale_ = t->localScale();
    startRotation_ = local_ ? t->localRotation() : t->rotation();
    startEuler_ = startRotation_.EulerAngles();
    steps_ = 0;
}

Vector3 TweenShakeProperty::Offset(float amplitude)
{
    RandomSource& random = random_ ? *random_ : Random::Shared();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    return Vector3{x * magnitude_.x, y * magnitude_.y, z * magnitude_.z} * amplitude;
}

void TweenShakeProperty::Apply(float progress, float eased)
{
    // Both ends show the snapshot itself, whatever the ease gives there, and do not count as
    // steps.
    if (progress <= 0.0f || progress >= 1.0f) {
        Show(startPosition_, startScale_, startRotation_);
        return;
    }
    // With a divisor of 3, steps 0, 3 and 6 draw new offsets and the steps between reuse the old
    // ones.
    if (steps_++ % frameDivisor_ == 0) {
        // An eased 0.25 leaves offsets of up to 0.75 of the magnitude.
        const float amplitude = 1.0f - eased;
        // Offsets are drawn for all three kinds, chosen or not, so each redraw takes nine numbers
        // from the random source.
        for (Vector3& offset : offsets_)
            offset = Offset(amplitude);
    }
    Show(startPosition_ + (Has(TweenShakeKind::Position) ? offsets_[0] : Vector3::zero),
         startScale_ + (Has(TweenShakeKind::Scale) ? offsets_[1] : Vector3::zero),
         Has(TweenShakeKind::EulerAngles) ? Quaternion::Euler(startEuler_ + offsets_[2]) : startRotation_);
}

void TweenShakeProperty::Show(const Vector3& position, const Vector3& scale, const Quaternion& rotation)
{
    Transform* t = transform_.Get();
    if (!t)
        return;
    if (Has(TweenShakeKind::Position))
        local_ ? t->SetLocalPosition(position) : t->SetPosition(position);
    if (Has(TweenShakeKind::Scale))
        t->SetLocalScale(scale);
    if (Has(TweenShakeKind::EulerAngles))
        local_ ? t->SetLocalRotation(rotation) : t->SetRotation(rotation);
}

} // namespace Engine
