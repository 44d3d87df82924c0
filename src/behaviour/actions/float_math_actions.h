#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "engine/math/mathf.h"

#include <limits>

namespace StateMachine::Action {

// `value` × the last frame's duration, written on entry and at every update. It never
// finishes: `everyFrame` is ignored.
class PerSecond final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> value;
    Engine::Handle<FloatParameter> store;

    void OnEnter() override { DoWork(); }
    void OnUpdate() override { DoWork(); }

protected:
    void DoWork() override;
};

// The share of the way a per-frame blend moves in this frame: the frame's duration × rate,
// limited to 0..1.
float FrameBlend(float rate);

} // namespace StateMachine::Action

// Float maths. Nothing here reports an error: input outside a function's domain gives NaN
// or an infinity, and conversions to int saturate.
namespace StateMachine::Action::Math {

namespace Functions {
inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Sum(float a, float b) { return a + b; }
inline float Difference(float a, float b) { return a - b; }
inline float Product(float a, float b) { return a * b; }
inline float Quotient(float a, float b) { return a / b; }
} // namespace Functions

// `store` = Fn(`f`).
template <class Store, auto Fn>
class FloatFunctionAction : public StandardAction {
public:
    Engine::Handle<FloatParameter> f;
    Engine::Handle<Store> store;

protected:
    void DoWork() final { Write(store, Fn(Read(f))); }
};

class Abs final : public FloatFunctionAction<FloatParameter, &Engine::Mathf::Abs> {
    RTTR_ENABLE(StandardAction)
};
class Sin final : public FloatFunctionAction<FloatParameter, &Functions::Sin> {
    RTTR_ENABLE(StandardAction)
};
class Cos final : public FloatFunctionAction<FloatParameter, &Functions::Cos> {
    RTTR_ENABLE(StandardAction)
};
class Tan final : public FloatFunctionAction<FloatParameter, &Functions::Tan> {
    RTTR_ENABLE(StandardAction)
};
class Asin final : public FloatFunctionAction<FloatParameter, &Functions::Asin> {
    RTTR_ENABLE(StandardAction)
};
class Acos final : public FloatFunctionAction<FloatParameter, &Functions::Acos> {
    RTTR_ENABLE(StandardAction)
};
class Atan final : public FloatFunctionAction<FloatParameter, &Functions::Atan> {
    RTTR_ENABLE(StandardAction)
};
class Ceil final : public FloatFunctionAction<FloatParameter, &Engine::Mathf::Ceil> {
    RTTR_ENABLE(StandardAction)
};
class Floor final : public FloatFunctionAction<FloatParameter, &Engine::Mathf::Floor> {
    RTTR_ENABLE(StandardAction)
};
class Sqrt final : public FloatFunctionAction<FloatParameter, &Functions::Sqrt> {
    RTTR_ENABLE(StandardAction)
};
// As integers: NaN gives 0, values beyond the int range its nearest limit.
class CeilToInt final : public FloatFunctionAction<IntParameter, &Engine::Mathf::CeilToInt> {
    RTTR_ENABLE(StandardAction)
};
class FloorToInt final : public FloatFunctionAction<IntParameter, &Engine::Mathf::FloorToInt> {
    RTTR_ENABLE(StandardAction)
};

// `store` = Fn(`value`).
template <class Value, class Store, auto Fn>
class ValueFunctionAction : public StandardAction {
public:
    Engine::Handle<Value> value;
    Engine::Handle<Store> store;

protected:
    void DoWork() final { Write(store, Fn(Read(value))); }
};

// Nearest integer, halves to the even neighbour; saturating as above.
class RoundToInt final : public ValueFunctionAction<FloatParameter, IntParameter, &Engine::Mathf::RoundToInt> {
    RTTR_ENABLE(StandardAction)
};
class ClosestPowerOfTwo final
    : public ValueFunctionAction<IntParameter, IntParameter, &Engine::Mathf::ClosestPowerOfTwo> {
    RTTR_ENABLE(StandardAction)
};

class Clamp final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> value;
    Engine::Handle<FloatParameter> min;
    Engine::Handle<FloatParameter> max;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override { Write(store, Engine::Mathf::Clamp(Read(value), Read(min), Read(max))); }
};

// The shortest signed turn from `current` to `target`, in degrees (−180, 180].
class DeltaAngle final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> current;
    Engine::Handle<FloatParameter> target;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override { Write(store, Engine::Mathf::DeltaAngle(Read(current), Read(target))); }
};

// `store` = Fn(`first`, `second`).
template <float (*Fn)(float, float)>
class FloatOperationAction : public StandardAction {
public:
    Engine::Handle<FloatParameter> first;
    Engine::Handle<FloatParameter> second;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() final { Write(store, Fn(Read(first), Read(second))); }
};

class Sum final : public FloatOperationAction<&Functions::Sum> {
    RTTR_ENABLE(StandardAction)
};
class Subtract final : public FloatOperationAction<&Functions::Difference> {
    RTTR_ENABLE(StandardAction)
};
class Multiply final : public FloatOperationAction<&Functions::Product> {
    RTTR_ENABLE(StandardAction)
};
// Division by zero gives an infinity or NaN.
class Divide final : public FloatOperationAction<&Functions::Quotient> {
    RTTR_ENABLE(StandardAction)
};

class Atan2 final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> y;
    Engine::Handle<FloatParameter> x;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override { Write(store, std::atan2(Read(y), Read(x))); }
};

class Pow final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> f;
    Engine::Handle<FloatParameter> p;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override { Write(store, std::pow(Read(f), Read(p))); }
};

class Exp final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> power;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override { Write(store, std::exp(Read(power))); }
};

// Equal within a millionth of the larger magnitude, or within 8 × the smallest float near 0.
class Approximately final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> a;
    Engine::Handle<FloatParameter> b;
    Engine::Handle<BoolParameter> store;

protected:
    void DoWork() override { Write(store, Engine::Mathf::Approximately(Read(a), Read(b))); }
};

// Per frame: moves `store` from `from` towards `to` by the frame's duration × `speed`; with
// no `speed` parameter at all, by the frame's duration.
class Lerp final : public PerFrameAction {
    RTTR_ENABLE(PerFrameAction)
public:
    Engine::Handle<FloatParameter> from;
    Engine::Handle<FloatParameter> to;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// Writes a constant into `store` on entry and stays unfinished.
template <float Constant>
class FloatConstantAction : public OnceUnfinishedAction {
public:
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() final { Write(store, Constant); }
};

class Deg2Rad final : public FloatConstantAction<Engine::Mathf::Deg2Rad> {
    RTTR_ENABLE(OnceUnfinishedAction)
};
class Rad2Deg final : public FloatConstantAction<Engine::Mathf::Rad2Deg> {
    RTTR_ENABLE(OnceUnfinishedAction)
};
class PI final : public FloatConstantAction<Engine::Mathf::PI> {
    RTTR_ENABLE(OnceUnfinishedAction)
};
class Infinity final : public FloatConstantAction<Engine::Mathf::Infinity> {
    RTTR_ENABLE(OnceUnfinishedAction)
};
class NegativeInfinity final : public FloatConstantAction<-Engine::Mathf::Infinity> {
    RTTR_ENABLE(OnceUnfinishedAction)
};
class Epsilon final : public FloatConstantAction<Engine::Mathf::Epsilon> {
    RTTR_ENABLE(OnceUnfinishedAction)
};

} // namespace StateMachine::Action::Math
