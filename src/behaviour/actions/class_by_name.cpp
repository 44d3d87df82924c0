/*
 * Finds a reflected class by name in two tries, first as given, then under the engine's prefix.
 */
#include "behaviour/actions/class_by_name.h"

#include <string>

namespace StateMachine::Action {

rttr::type ClassByName(std::string_view name)
{
    const std::string full(name);
    const rttr::type type = rttr::type::get_by_name(full);
    // An empty name ends here as invalid, so that "Engine." alone is never looked up.
    if (type.is_valid() || full.empty())
        return type;
    return rttr::type::get_by_name("Engine." + full);
}

} // namespace StateMachine::Action
