#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "engine/math/animation_curve.h"

namespace StateMachine::Action {

// Random values are drawn from the engine's shared source, so a seeded run repeats.

// Uniform in [`min`, `max`].
class Range final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> min;
    Engine::Handle<FloatParameter> max;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// Uniform in [0, 1].
class UnitValue final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// A point uniform over the unit disc, scaled by `radius`.
class InsideUnitCircle final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> radius;
    Engine::Handle<Vector2Parameter> store;

protected:
    void DoWork() override;
};

// Plays `curve` into `store` from the state's entry: on scaled frame time, or on real time
// (which ignores time scale and pauses) with `realTime`. Finishes in the first update at or
// past the last key, having written the curve there; a curve without keys finishes at once.
class AnimateFloat final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::AnimationCurve curve;
    Engine::Handle<BoolParameter> realTime;
    Engine::Handle<FloatParameter> store;
    float startTime = 0.0f;
    float currentTime = 0.0f;
    float endTime = 0.0f;

    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace StateMachine::Action
