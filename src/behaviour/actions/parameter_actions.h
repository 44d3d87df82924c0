/*
 * Actions that move values between parameters: plain copies, a choice between two inputs by a
 * bool, and text turned into numbers. Three templates hold the work and mark it final, so the
 * concrete classes add only a parameter kind, their own input fields or a parser. Inputs are read
 * anew at every run through Read, and results leave through Write, which does nothing when the
 * output field holds no parameter.
 */
#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace StateMachine::Action {

// Copies `value` into `parameter`.
template <class P>
class SetValueAction : public StandardAction {
public:
    Engine::Handle<P> value;
    Engine::Handle<P> parameter;

protected:
    // A `value` field without a parameter still writes: the target then receives the default of
    // its kind, white for a colour.
    void DoWork() final { Write(parameter, Read(value)); }
};

class SetBool final : public SetValueAction<BoolParameter> {
    // Names StandardAction as the reflected base and passes over the template in between, so the
    // registry knows no SetValueAction class. The other concrete classes here do the same.
    RTTR_ENABLE(StandardAction)
};
class SetInt final : public SetValueAction<IntParameter> {
    RTTR_ENABLE(StandardAction)
};
class SetFloat final : public SetValueAction<FloatParameter> {
    RTTR_ENABLE(StandardAction)
};
class SetString final : public SetValueAction<StringParameter> {
    RTTR_ENABLE(StandardAction)
};
class SetVector2 final : public SetValueAction<Vector2Parameter> {
    RTTR_ENABLE(StandardAction)
};
class SetVector3 final : public SetValueAction<Vector3Parameter> {
    RTTR_ENABLE(StandardAction)
};
class SetColor final : public SetValueAction<ColorParameter> {
    RTTR_ENABLE(StandardAction)
};
class SetObject final : public SetValueAction<ObjectParameter> {
    RTTR_ENABLE(StandardAction)
};

// Stores one of two inputs, picked by `value`. The derived class names the pair and hands
// it over with Choices() as (when true, when false).
template <class Derived, class P>
class BoolToValueAction : public StandardAction {
public:
    Engine::Handle<BoolParameter> value;
    Engine::Handle<P> store;

protected:
    void DoWork() final
    {
        // The cast holds only if Derived is the very class that inherits from this template.
        // Choices() returns a tuple of references, so both names stand for the fields themselves
        // and no handle is copied.
        const auto [whenTrue, whenFalse] = static_cast<const Derived&>(*this).Choices();
        // Only the picked input is read. With inputs 5 for true and 9 for false, a `value` of true
        // stores 5; a `value` field without a parameter reads as false and stores 9.
        Write(store, Read(Read(value) ? whenTrue : whenFalse));
    }
};

class BoolToColor final : public BoolToValueAction<BoolToColor, ColorParameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ColorParameter> trueColor;
    Engine::Handle<ColorParameter> falseColor;
    // The order is the whole contract: both fields have the same type, so swapping them would
    // compile and silently invert the choice. This goes for each Choices() below.
    auto Choices() const { return std::tie(trueColor, falseColor); }
};
class BoolToFloat final : public BoolToValueAction<BoolToFloat, FloatParameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> trueFloat;
    Engine::Handle<FloatParameter> falseFloat;
    auto Choices() const { return std::tie(trueFloat, falseFloat); }
};
class BoolToInt final : public BoolToValueAction<BoolToInt, IntParameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<IntParameter> trueInt;
    Engine::Handle<IntParameter> falseInt;
    auto Choices() const { return std::tie(trueInt, falseInt); }
};
class BoolToObject final : public BoolToValueAction<BoolToObject, ObjectParameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ObjectParameter> trueObject;
    Engine::Handle<ObjectParameter> falseObject;
    auto Choices() const { return std::tie(trueObject, falseObject); }
};
class BoolToString final : public BoolToValueAction<BoolToString, StringParameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> trueString;
    Engine::Handle<StringParameter> falseString;
    auto Choices() const { return std::tie(trueString, falseString); }
};
class BoolToVector2 final : public BoolToValueAction<BoolToVector2, Vector2Parameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector2Parameter> trueVector;
    Engine::Handle<Vector2Parameter> falseVector;
    auto Choices() const { return std::tie(trueVector, falseVector); }
};
class BoolToVector3 final : public BoolToValueAction<BoolToVector3, Vector3Parameter> {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> trueVector;
    Engine::Handle<Vector3Parameter> falseVector;
    auto Choices() const { return std::tie(trueVector, falseVector); }
};

// Parses the text of `value` into `store`. A text that is no number is an error that ends
// the runner's step; `store` keeps what it held.
template <class P, class N, std::optional<N> (*Parse)(std::string_view)>
class StringToNumberAction : public StandardAction {
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<P> store;

protected:
    void DoWork() final
    {
        const std::string text = Read(value);
        const std::optional<N> number = Parse(text);
        // Must come before the dereference below, which is undefined on an empty optional. The
        // text "12" passes and stores 12; "abc" throws here, before the output is touched.
        if (!number)
            ThrowNotANumber(text);
        Write(store, *number);
    }

private:
    // Defined in the source file, which keeps the formatting library and the error type out of
    // this header. As it never returns, DoWork needs no branch after the call.
    [[noreturn]] void ThrowNotANumber(const std::string& text) const;
};

// In the current culture, whose group separators are refused: "1,5" is never fifteen.
std::optional<float> ParseFloatInCurrentCulture(std::string_view text);
// Returns an empty optional for a text it cannot parse, which is what DoWork tests; unlike the
// float parser, it passes no culture on.
std::optional<std::int32_t> ParseInt32Text(std::string_view text);

// The parser is a template argument and so part of the type, which is why it has to be declared
// above this class.
class StringToFloat final : public StringToNumberAction<FloatParameter, float, &ParseFloatInCurrentCulture> {
    RTTR_ENABLE(StandardAction)
};
class StringToInt final : public StringToNumberAction<IntParameter, std::int32_t, &ParseInt32Text> {
    RTTR_ENABLE(StandardAction)
};

} // namespace StateMachine::Action
