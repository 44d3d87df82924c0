#pragma once

#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_property.h"

namespace Engine {

class RandomSource;
class Transform;

// What a shake moves; a flag set.
enum class TweenShakeKind : int { Position = 1, Scale = 2, EulerAngles = 4 };

// Shakes the target's transform around its start values by random offsets of up to
// `magnitude` on each axis, fading with the tween's eased progress, drawn anew every
// `frameDivisor`-th step. It shows the start values at both ends of the tween, so a shake
// always ends where it began.
class TweenShakeProperty : public TweenProperty {
public:
    // A divisor below 1 is 1. Offsets come from `random`, the engine's shared source when null.
    TweenShakeProperty(const Vector3& magnitude, int kinds = static_cast<int>(TweenShakeKind::Position),
                       int frameDivisor = 1, bool local = false, RandomSource* random = nullptr);

    bool Bind(Object& target) override;
    void ReadStart(bool from) override;
    void Apply(float progress, float eased) override;

private:
    bool Has(TweenShakeKind kind) const { return (kinds_ & static_cast<int>(kind)) != 0; }
    Vector3 Offset(float amplitude);
    void Show(const Vector3& position, const Vector3& scale, const Quaternion& rotation);

    Vector3 magnitude_;
    int kinds_ = 0;
    int frameDivisor_ = 1;
    bool local_ = false;
    RandomSource* random_ = nullptr;
    Handle<Transform> transform_;
    Vector3 startPosition_;
    Vector3 startScale_;
    Vector3 startEuler_;
    Quaternion startRotation_;
    Vector3 offsets_[3];
    int steps_ = 0;
};

} // namespace Engine
