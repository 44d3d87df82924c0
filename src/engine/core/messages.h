#pragma once

#include <rttr/variant.h>

#include <string>

namespace Engine {

class Component;

// Calls of registered methods by name: the engine's messages.
class Messages {
public:
    // Calls the component's registered method of that name with no or one argument.
    // A method without a parameter ignores the argument; one with a parameter gets the
    // argument converted to its type. False when the component has no such method.
    // An exception in the method is logged with the component as context.
    static bool Invoke(Component& component, const std::string& method, const rttr::variant& argument);
};

} // namespace Engine
