#include "engine/core/messages.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

#include <rttr/method.h>
#include <rttr/type.h>

namespace Engine {
namespace {

// The method taking no or one parameter, preferring the one that fits the argument.
rttr::method FindMethod(const rttr::type& type, const std::string& name, const rttr::variant& argument)
{
    rttr::method fallback = rttr::type::get<void>().get_method("");
    bool haveFallback = false;
    for (const auto& m : type.get_methods()) {
        if (m.get_name() != name)
            continue;
        const auto params = m.get_parameter_infos();
        if (params.size() > 1)
            continue;
        const bool wantsArgument = params.size() == 1;
        if (wantsArgument == argument.is_valid())
            return m;
        if (!haveFallback) {
            fallback = m;
            haveFallback = true;
        }
    }
    return fallback;
}

} // namespace

bool Messages::Invoke(Component& component, const std::string& method, const rttr::variant& argument)
{
    const rttr::type type = rttr::type::get(component);
    const rttr::method m = FindMethod(type, method, argument);
    if (!m.is_valid())
        return false;
    try {
        const auto params = m.get_parameter_infos();
        if (params.size() == 0) {
            m.invoke(component);
            return true;
        }
        const rttr::type wanted = params.begin()->get_type();
        rttr::variant value = argument;
        if (!value.is_valid()) {
            Log::Error("Failed to call function " + method + " of class " + std::string(type.get_name()) +
                           ": calling it with no parameters but the function requires 1.",
                       &component);
            return true;
        }
        if (value.get_type() != wanted && !value.convert(wanted)) {
            Log::Error("Failed to call function " + method + " of class " + std::string(type.get_name()) +
                           ": the argument of type " + std::string(argument.get_type().get_name()) +
                           " does not convert to " + std::string(wanted.get_name()) + ".",
                       &component);
            return true;
        }
        m.invoke(component, value);
    } catch (const std::exception& e) {
        Log::Exception(e, &component);
    }
    return true;
}

} // namespace Engine
