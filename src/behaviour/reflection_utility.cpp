/*
 * Answers member and type queries by passing them to TypeExtension and turning the results into
 * plain names. The single lookups and GetFields hand back RTTR properties, while the name lists
 * narrow the search to public instance members and copy each name into a string. Component names
 * come from a different path: every type RTTR knows is walked, and the engine's own class registry
 * supplies the name. Nothing is cached, so each call searches again.
 */
#include "behaviour/reflection_utility.h"

#include "engine/core/component.h"
#include "engine/reflection/registry.h"
#include "foundation/extensions/type_extension.h"

#include <rttr/method.h>

namespace StateMachine {
namespace {

using Qor::Extensions::BindingFlags;
using Qor::Extensions::TypeExtension;

// Passed by the name lists only; GetFields, GetField and GetProperty leave the flags to
// TypeExtension's defaults.
constexpr BindingFlags kPublicInstance = BindingFlags::Public | BindingFlags::Instance;

// RTTR returns a view of the name, so a copy is made that the caller owns.
std::string NameOf(const rttr::property& member) { return std::string(member.get_name()); }

} // namespace

std::vector<rttr::property> ReflectionUtility::GetFields(const rttr::type& type)
{
    return TypeExtension::GetFields(type);
}

std::optional<rttr::property> ReflectionUtility::GetField(const rttr::type& type, std::string_view name)
{
    return TypeExtension::GetField(type, name);
}

std::optional<rttr::property> ReflectionUtility::GetProperty(const rttr::type& type, std::string_view name)
{
    return TypeExtension::GetProperty(type, name);
}

bool ReflectionUtility::IsSubclassOf(const rttr::type& type, const rttr::type& base)
{
    return TypeExtension::IsSubclassOf(type, base);
}

std::vector<std::string> ReflectionUtility::GetAllComponentNames()
{
    const rttr::type component = rttr::type::get<Engine::Component>();
    std::vector<std::string> names;
    for (const rttr::type& type : rttr::type::get_types()) {
        // RTTR's type list also holds enums, pointers and arithmetic types, which is_class turns
        // away before the inheritance test. The component base is not listed, since no type is a
        // subclass of itself.
        if (!type.is_class() || !IsSubclassOf(type, component))
            continue;
        // A component type that RTTR knows but the engine's class registry does not is skipped,
        // because its full name comes from there.
        if (const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClass(type))
            names.push_back(info->fullName);
    }
    return names;
}

std::vector<std::string> ReflectionUtility::GetFieldNames(const rttr::type& type, bool, const rttr::type&)
{
    std::vector<std::string> names;
    for (const rttr::property& field : TypeExtension::GetFields(type, kPublicInstance))
        names.push_back(NameOf(field));
    return names;
}

std::vector<std::string> ReflectionUtility::GetPropertyNames(const rttr::type& type, bool, bool requiresWrite,
                                                             const rttr::type&)
{
    std::vector<std::string> names;
    // With requiresWrite set, a property registered with a getter alone is dropped; without it,
    // readable and writable ones are listed together.
    for (const rttr::property& property : TypeExtension::GetProperties(type, kPublicInstance))
        if (!requiresWrite || !property.is_readonly())
            names.push_back(NameOf(property));
    return names;
}

std::vector<std::string> ReflectionUtility::GetPropertyAndFieldNames(const rttr::type& type, bool includePrimitive,
                                                                     bool requiresWrite, const rttr::type& typeMatch)
{
    // Here requiresWrite narrows the properties only; the fields that follow are added whatever
    // its value. The two lists are joined as they are, without sorting or removing repeats.
    std::vector<std::string> names = GetPropertyNames(type, includePrimitive, requiresWrite, typeMatch);
    for (std::string& name : GetFieldNames(type, includePrimitive, typeMatch))
        names.push_back(std::move(name));
    return names;
}

std::vector<std::string> ReflectionUtility::GetMethodNames(const rttr::type& type)
{
    std::vector<std::string> names;
    // The parameter list must be empty and the return type exactly void, so a method that returns
    // bool is left out even if it takes nothing.
    for (const rttr::method& method : TypeExtension::GetMethods(type, kPublicInstance))
        if (method.get_parameter_infos().empty() && method.get_return_type() == rttr::type::get<void>())
            names.push_back(std::string(method.get_name()));
    return names;
}

} // namespace StateMachine
