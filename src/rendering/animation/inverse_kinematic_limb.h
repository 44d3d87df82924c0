#pragma once

#include "engine/core/transform.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Animation {

// Bends a two-bone limb (upper arm, forearm, wrist) after every frame so that the wrist
// reaches the target, the elbow bending towards the elbow hint (elbowWeight). The forearm
// turns about its local z axis; the upper arm is aimed at the target. A goal beyond reach
// straightens the limb, one closer than the two bones' difference (or on the shoulder)
// folds it. A limb with a bone of length 0 is left alone, with one warning.
class InverseKinematicLimb : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Transform> upperArm;
    Engine::Handle<Engine::Transform> forearm;
    Engine::Handle<Engine::Transform> wrist;
    Engine::Handle<Engine::Transform> elbowWeight; // the elbow hint
    Engine::Handle<Engine::Transform> offset;      // optional: the goal moves by wrist − offset
    float foreArmLength = 0.0f;  // measured
    float upperArmLength = 0.0f; // measured

    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* value) { target = value; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void MeasureBones();

    bool warnedZeroBone_ = false;
};

} // namespace Qor::Animation
