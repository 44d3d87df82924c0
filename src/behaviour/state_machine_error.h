#pragma once

#include <stdexcept>
#include <string>

namespace StateMachine {

// A parameter access that cannot be carried out: a reference to a parameter of a kind that
// cannot serve it, a value of the wrong type, an integer overflow. Thrown out of the action
// that made the access, it ends its runner's step there; the engine logs it.
class StateMachineError : public std::runtime_error {
public:
    explicit StateMachineError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace StateMachine
