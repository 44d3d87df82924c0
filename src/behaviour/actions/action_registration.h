#pragma once

#include "engine/reflection/registration.h"

#include <string_view>

namespace StateMachine::Action {

// A member that a class inherits from an unregistered template base, as a member of the
// class itself, so that it registers with the class: Field("value", MemberOf<SetBool>(&SetBool::value)).
template <class T, class M, class Base>
constexpr M T::*MemberOf(M Base::*member)
{
    return member;
}

// Registers an action of an input `value` and an output `store`.
template <class T>
void ValueToStore(std::string_view name)
{
    Engine::Reflection::Class<T>(name).Field("value", MemberOf<T>(&T::value)).Field("store", MemberOf<T>(&T::store));
}

} // namespace StateMachine::Action
