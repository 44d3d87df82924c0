#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"

#include <type_traits>
#include <utility>

namespace StateMachine::Action {

// Reading an input is reading its parameter's Value at the moment of use. A field that holds
// no parameter (an action used outside an executing copy, which fills every field) reads as
// a default parameter of its kind would.
template <class P>
auto Read(const Engine::Handle<P>& field) -> std::decay_t<decltype(field->Value())>
{
    using V = std::decay_t<decltype(field->Value())>;
    if (const P* parameter = field.Get())
        return parameter->Value();
    if constexpr (std::is_same_v<V, Engine::Color>)
        return Engine::Color::white;
    else
        return V{};
}

// Writing an output sets its parameter's Value, which writes on through its reference.
template <class P, class V>
void Write(const Engine::Handle<P>& field, V&& value)
{
    if (P* parameter = field.Get())
        parameter->SetValue(std::forward<V>(value));
}

} // namespace StateMachine::Action
