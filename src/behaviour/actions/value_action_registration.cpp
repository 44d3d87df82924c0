/*
 * Makes the parameter, conversion, float, vector, random and curve actions known to reflection.
 * Small templates cover the field layouts that recur, and classes with other field names are
 * spelled out by hand in the block at the end. That block is run by the RTTR macro during static
 * initialization, and each template call there enters one class. The templates find fields by
 * member name, so an action fits one only if its members are named exactly so; otherwise the call
 * does not compile. The names passed in are string literals, so the views stay valid for the whole
 * run.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/float_math_actions.h"
#include "behaviour/actions/parameter_actions.h"
#include "behaviour/actions/random_actions.h"
#include "behaviour/actions/vector_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// For actions that copy `value` into `parameter`; here the destination is not called `store`, so
// ValueToStore does not fit. MemberOf is told T explicitly because the language types `&T::value`
// as a pointer into the base class when the member is inherited from one.
template <class T>
void SetValue(std::string_view name)
{
    Class<T>(name).Field("value", MemberOf<T>(&T::value)).Field("parameter", MemberOf<T>(&T::parameter));
}

// The two choices have different names from class to class, so their names and pointers are passed
// in, while `value` and `store` are found by name. The calls leave T to be deduced from those
// pointers, which works only while the two members are declared in the action itself: if they
// moved to a base, T would become that base and the wrong class would be entered. Both pointers
// must also share one member type P.
template <class T, class P>
void BoolToValue(std::string_view name, std::string_view trueName, P T::*whenTrue, std::string_view falseName,
                 P T::*whenFalse)
{
    Class<T>(name)
        .Field("value", MemberOf<T>(&T::value))
        .Field(trueName, whenTrue)
        .Field(falseName, whenFalse)
        .Field("store", MemberOf<T>(&T::store));
}

// Serves conversions that read `value` and write `store`. The types of the two fields are left
// open, so one template covers StringToFloat as well as PerSecond. Math::RoundToInt and
// Math::ClosestPowerOfTwo come here rather than to FloatFunction because their input is called
// `value`, not `f`.
template <class T>
void ValueToStore(std::string_view name)
{
    Class<T>(name).Field("value", MemberOf<T>(&T::value)).Field("store", MemberOf<T>(&T::store));
}

// For one-input maths whose operand is called `f`. The type of `store` is not fixed, so the
// variants that end in ToInt use it beside Sin or Sqrt. Math::Pow has an `f` as well, but is
// written out by hand because this template would leave its `p` unregistered.
template <class T>
void FloatFunction(std::string_view name)
{
    Class<T>(name).Field("f", MemberOf<T>(&T::f)).Field("store", MemberOf<T>(&T::store));
}

// For the four basic float operations. The string names keep the operands apart: with
// Math::Subtract and Math::Divide, swapping the two pointers would exchange the operands of saved
// data without any compile error.
template <class T>
void FloatOperation(std::string_view name)
{
    Class<T>(name)
        .Field("first", MemberOf<T>(&T::first))
        .Field("second", MemberOf<T>(&T::second))
        .Field("store", MemberOf<T>(&T::store));
}

// For actions without an input, which have only a place to put their result. UnitValue has the
// same single field but is entered directly in the block below.
template <class T>
void FloatConstant(std::string_view name)
{
    Class<T>(name).Field("store", MemberOf<T>(&T::store));
}

// For Magnitude and Normalize, which take one `vector`. Multiply also has a `vector`, but needs
// its factor `a` registered too and so is written out.
template <class T>
void VectorFunction(std::string_view name)
{
    Class<T>(name).Field("vector", MemberOf<T>(&T::vector)).Field("store", MemberOf<T>(&T::store));
}

// For Add, Subtract and Distance, whose operands are called `a` and `b`. `store` may differ in
// type between them, as nothing here ties it to the operands.
template <class T>
void VectorOperation(std::string_view name)
{
    Class<T>(name)
        .Field("a", MemberOf<T>(&T::a))
        .Field("b", MemberOf<T>(&T::b))
        .Field("store", MemberOf<T>(&T::store));
}

} // namespace

// Qualifiers decide which class is meant: plain Subtract and Multiply are the vector actions,
// while Math::Subtract and Math::Multiply work on floats, and Lerp exists under both Math and
// UVector3. The qualifier is repeated in the string, which keeps the registered names distinct, so
// a call and its string must be changed together. Math::Atan2 lists `y` before `x`, the argument
// order of the standard atan2. The three time fields of AnimateFloat are marked NonSerialized,
// unlike its curve, realTime and store. A new action needs an entry here before it can be found by
// name.
RTTR_REGISTRATION
{
    // Parameters and conversions.
    SetValue<SetBool>("StateMachine.Action.SetBool");
    SetValue<SetInt>("StateMachine.Action.SetInt");
    SetValue<SetFloat>("StateMachine.Action.SetFloat");
    SetValue<SetString>("StateMachine.Action.SetString");
    SetValue<SetVector2>("StateMachine.Action.SetVector2");
    SetValue<SetVector3>("StateMachine.Action.SetVector3");
    SetValue<SetColor>("StateMachine.Action.SetColor");
    SetValue<SetObject>("StateMachine.Action.SetObject");
    BoolToValue("StateMachine.Action.BoolToColor", "trueColor", &BoolToColor::trueColor, "falseColor",
                &BoolToColor::falseColor);
    BoolToValue("StateMachine.Action.BoolToFloat", "trueFloat", &BoolToFloat::trueFloat, "falseFloat",
                &BoolToFloat::falseFloat);
    BoolToValue("StateMachine.Action.BoolToInt", "trueInt", &BoolToInt::trueInt, "falseInt", &BoolToInt::falseInt);
    BoolToValue("StateMachine.Action.BoolToObject", "trueObject", &BoolToObject::trueObject, "falseObject",
                &BoolToObject::falseObject);
    BoolToValue("StateMachine.Action.BoolToString", "trueString", &BoolToString::trueString, "falseString",
                &BoolToString::falseString);
    BoolToValue("StateMachine.Action.BoolToVector2", "trueVector", &BoolToVector2::trueVector, "falseVector",
                &BoolToVector2::falseVector);
    BoolToValue("StateMachine.Action.BoolToVector3", "trueVector", &BoolToVector3::trueVector, "falseVector",
                &BoolToVector3::falseVector);
    ValueToStore<StringToFloat>("StateMachine.Action.StringToFloat");
    ValueToStore<StringToInt>("StateMachine.Action.StringToInt");

    // Float maths.
    FloatFunction<Math::Abs>("StateMachine.Action.Math.Abs");
    FloatFunction<Math::Sin>("StateMachine.Action.Math.Sin");
    FloatFunction<Math::Cos>("StateMachine.Action.Math.Cos");
    FloatFunction<Math::Tan>("StateMachine.Action.Math.Tan");
    FloatFunction<Math::Asin>("StateMachine.Action.Math.Asin");
    FloatFunction<Math::Acos>("StateMachine.Action.Math.Acos");
    FloatFunction<Math::Atan>("StateMachine.Action.Math.Atan");
    FloatFunction<Math::Ceil>("StateMachine.Action.Math.Ceil");
    FloatFunction<Math::Floor>("StateMachine.Action.Math.Floor");
    FloatFunction<Math::Sqrt>("StateMachine.Action.Math.Sqrt");
    FloatFunction<Math::CeilToInt>("StateMachine.Action.Math.CeilToInt");
    FloatFunction<Math::FloorToInt>("StateMachine.Action.Math.FloorToInt");
    ValueToStore<Math::RoundToInt>("StateMachine.Action.Math.RoundToInt");
    ValueToStore<Math::ClosestPowerOfTwo>("StateMachine.Action.Math.ClosestPowerOfTwo");
    Class<Math::Clamp>("StateMachine.Action.Math.Clamp")
        .Field("value", &Math::Clamp::value)
        .Field("min", &Math::Clamp::min)
        .Field("max", &Math::Clamp::max)
        .Field("store", &Math::Clamp::store);
    Class<Math::DeltaAngle>("StateMachine.Action.Math.DeltaAngle")
        .Field("current", &Math::DeltaAngle::current)
        .Field("target", &Math::DeltaAngle::target)
        .Field("store", &Math::DeltaAngle::store);
    FloatOperation<Math::Sum>("StateMachine.Action.Math.Sum");
    FloatOperation<Math::Subtract>("StateMachine.Action.Math.Subtract");
    FloatOperation<Math::Multiply>("StateMachine.Action.Math.Multiply");
    FloatOperation<Math::Divide>("StateMachine.Action.Math.Divide");
    Class<Math::Atan2>("StateMachine.Action.Math.Atan2")
        .Field("y", &Math::Atan2::y)
        .Field("x", &Math::Atan2::x)
        .Field("store", &Math::Atan2::store);
    Class<Math::Pow>("StateMachine.Action.Math.Pow")
        .Field("f", &Math::Pow::f)
        .Field("p", &Math::Pow::p)
        .Field("store", &Math::Pow::store);
    Class<Math::Exp>("StateMachine.Action.Math.Exp")
        .Field("power", &Math::Exp::power)
        .Field("store", &Math::Exp::store);
    Class<Math::Approximately>("StateMachine.Action.Math.Approximately")
        .Field("a", &Math::Approximately::a)
        .Field("b", &Math::Approximately::b)
        .Field("store", &Math::Approximately::store);
    ValueToStore<PerSecond>("StateMachine.Action.PerSecond");
    Class<Math::Lerp>("StateMachine.Action.Math.Lerp")
        .Field("from", &Math::Lerp::from)
        .Field("to", &Math::Lerp::to)
        .Field("speed", &Math::Lerp::speed)
        .Field("store", &Math::Lerp::store);
    FloatConstant<Math::Deg2Rad>("StateMachine.Action.Math.Deg2Rad");
    FloatConstant<Math::Rad2Deg>("StateMachine.Action.Math.Rad2Deg");
    FloatConstant<Math::PI>("StateMachine.Action.Math.PI");
    FloatConstant<Math::Infinity>("StateMachine.Action.Math.Infinity");
    FloatConstant<Math::NegativeInfinity>("StateMachine.Action.Math.NegativeInfinity");
    FloatConstant<Math::Epsilon>("StateMachine.Action.Math.Epsilon");

    // 3-vector maths.
    VectorOperation<Add>("StateMachine.Action.Add");
    VectorOperation<Subtract>("StateMachine.Action.Subtract");
    Class<Multiply>("StateMachine.Action.Multiply")
        .Field("vector", &Multiply::vector)
        .Field("a", &Multiply::a)
        .Field("store", &Multiply::store);
    VectorOperation<Distance>("StateMachine.Action.Distance");
    VectorFunction<Magnitude>("StateMachine.Action.Magnitude");
    VectorFunction<Normalize>("StateMachine.Action.Normalize");
    Class<EngineVector3::Angle>("StateMachine.Action.EngineVector3.Angle")
        .Field("from", &EngineVector3::Angle::from)
        .Field("to", &EngineVector3::Angle::to)
        .Field("store", &EngineVector3::Angle::store);
    Class<EngineVector3::SignAngle>("StateMachine.Action.EngineVector3.SignAngle")
        .Field("from", &EngineVector3::SignAngle::from)
        .Field("to", &EngineVector3::SignAngle::to)
        .Field("up", &EngineVector3::SignAngle::up)
        .Field("store", &EngineVector3::SignAngle::store);
    Class<EngineVector3::Construct>("StateMachine.Action.EngineVector3.Construct")
        .Field("x", &EngineVector3::Construct::x)
        .Field("y", &EngineVector3::Construct::y)
        .Field("z", &EngineVector3::Construct::z)
        .Field("store", &EngineVector3::Construct::store);
    Class<EngineVector3::GetComponent>("StateMachine.Action.EngineVector3.GetComponent")
        .Field("vector", &EngineVector3::GetComponent::vector)
        .Field("x", &EngineVector3::GetComponent::x)
        .Field("y", &EngineVector3::GetComponent::y)
        .Field("z", &EngineVector3::GetComponent::z);
    Class<UVector3::Lerp>("StateMachine.Action.UVector3.Lerp")
        .Field("from", &UVector3::Lerp::from)
        .Field("to", &UVector3::Lerp::to)
        .Field("smooth", &UVector3::Lerp::smooth)
        .Field("store", &UVector3::Lerp::store);
    Class<GetInRange>("StateMachine.Action.GetInRange")
        .Field("initialPosition", &GetInRange::initialPosition)
        .Field("range", &GetInRange::range)
        .Field("setY", &GetInRange::setY)
        .Field("store", &GetInRange::store);

    // Random values and curves.
    Class<Range>("StateMachine.Action.Range")
        .Field("min", &Range::min)
        .Field("max", &Range::max)
        .Field("store", &Range::store);
    Class<UnitValue>("StateMachine.Action.UnitValue").Field("store", &UnitValue::store);
    Class<InsideUnitCircle>("StateMachine.Action.InsideUnitCircle")
        .Field("radius", &InsideUnitCircle::radius)
        .Field("store", &InsideUnitCircle::store);
    Class<AnimateFloat>("StateMachine.Action.AnimateFloat")
        .Field("curve", &AnimateFloat::curve)
        .Field("realTime", &AnimateFloat::realTime)
        .Field("store", &AnimateFloat::store)
        .Field("startTime", &AnimateFloat::startTime, NonSerialized)
        .Field("currentTime", &AnimateFloat::currentTime, NonSerialized)
        .Field("endTime", &AnimateFloat::endTime, NonSerialized);
}
