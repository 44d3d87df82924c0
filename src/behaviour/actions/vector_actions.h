#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/math/vector3.h"

namespace StateMachine::Action {

namespace VectorFunctions {
inline Engine::Vector3 Sum(const Engine::Vector3& a, const Engine::Vector3& b) { return a + b; }
inline Engine::Vector3 Difference(const Engine::Vector3& a, const Engine::Vector3& b) { return a - b; }

inline float Distance(const Engine::Vector3& a, const Engine::Vector3& b) { return Engine::Vector3::Distance(a, b); }
inline float Length(const Engine::Vector3& v) { return v.Magnitude(); }
inline Engine::Vector3 Direction(const Engine::Vector3& v) { return v.Normalized(); }
} // namespace VectorFunctions

// `store` = Fn(`a`, `b`).
template <class Store, auto Fn>
class VectorOperationAction : public StandardAction {
public:
    Engine::Handle<Vector3Parameter> a;
    Engine::Handle<Vector3Parameter> b;
    Engine::Handle<Store> store;

protected:
    void DoWork() final { Write(store, Fn(Read(a), Read(b))); }
};

class Add final : public VectorOperationAction<Vector3Parameter, &VectorFunctions::Sum> {
    RTTR_ENABLE(StandardAction)
};
class Subtract final : public VectorOperationAction<Vector3Parameter, &VectorFunctions::Difference> {
    RTTR_ENABLE(StandardAction)
};
class Distance final : public VectorOperationAction<FloatParameter, &VectorFunctions::Distance> {
    RTTR_ENABLE(StandardAction)
};

// `store` = Fn(`vector`).
template <class Store, auto Fn>
class VectorFunctionAction : public StandardAction {
public:
    Engine::Handle<Vector3Parameter> vector;
    Engine::Handle<Store> store;

protected:
    void DoWork() final { Write(store, Fn(Read(vector))); }
};

class Magnitude final : public VectorFunctionAction<FloatParameter, &VectorFunctions::Length> {
    RTTR_ENABLE(StandardAction)
};
// A vector too short to have a direction gives the zero vector.
class Normalize final : public VectorFunctionAction<Vector3Parameter, &VectorFunctions::Direction> {
    RTTR_ENABLE(StandardAction)
};

class Multiply final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> vector;
    Engine::Handle<FloatParameter> a;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override { Write(store, Read(vector) * Read(a)); }
};

// A random point around `initialPosition`: x and z each moved by a draw in [−range, range],
// y only when `setY` is set. The draws are made in the order x, y, z.
class GetInRange final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> initialPosition;
    Engine::Handle<FloatParameter> range;
    Engine::Handle<BoolParameter> setY;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action

namespace StateMachine::Action::EngineVector3 {

// Unsigned, in degrees (0 to 180).
class Angle final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> from;
    Engine::Handle<Vector3Parameter> to;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override { Write(store, Engine::Vector3::Angle(Read(from), Read(to))); }
};

// The angle from `from` to `to` in radians, negative when from × to points away from `up`.
// While `to` is the zero vector it stores 0 and stays unfinished, so that it tries again at
// the next update.
class SignAngle final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> from;
    Engine::Handle<Vector3Parameter> to;
    Engine::Handle<Vector3Parameter> up;
    Engine::Handle<FloatParameter> store;

    void OnEnter() override { Attempt(); }
    void OnUpdate() override { Attempt(); }

protected:
    void DoWork() override;

private:
    void Attempt();
};

class Construct final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> x;
    Engine::Handle<FloatParameter> y;
    Engine::Handle<FloatParameter> z;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override { Write(store, Engine::Vector3(Read(x), Read(y), Read(z))); }
};

// Writes the three components, x, y and z in that order.
class GetComponent final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> vector;
    Engine::Handle<FloatParameter> x;
    Engine::Handle<FloatParameter> y;
    Engine::Handle<FloatParameter> z;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action::EngineVector3

namespace StateMachine::Action::UVector3 {

// Per frame: moves `store` from `from` towards `to` by the frame's duration × `smooth`.
class Lerp final : public PerFrameAction {
    RTTR_ENABLE(PerFrameAction)
public:
    Engine::Handle<Vector3Parameter> from;
    Engine::Handle<Vector3Parameter> to;
    Engine::Handle<FloatParameter> smooth;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action::UVector3
