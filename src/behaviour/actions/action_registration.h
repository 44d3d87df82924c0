#pragma once

namespace StateMachine::Action {

// A member that a class inherits from an unregistered template base, as a member of the
// class itself, so that it registers with the class: Field("value", MemberOf<SetBool>(&SetBool::value)).
template <class T, class M, class Base>
constexpr M T::*MemberOf(M Base::*member)
{
    return member;
}

} // namespace StateMachine::Action
