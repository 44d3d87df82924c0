#pragma once

#include <rttr/property.h>
#include <rttr/type.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StateMachine {

// Member lookups for the graph editor's member pickers, over the reflection registry.
class ReflectionUtility {
public:
    ReflectionUtility() = delete;

    // The type's public fields.
    static std::vector<rttr::property> GetFields(const rttr::type& type);
    static std::optional<rttr::property> GetField(const rttr::type& type, std::string_view name);
    static std::optional<rttr::property> GetProperty(const rttr::type& type, std::string_view name);
    // Whether the type derives from base; no type is a subclass of itself.
    static bool IsSubclassOf(const rttr::type& type, const rttr::type& base);
    // The full names of every registered class derived from the engine's component base.
    static std::vector<std::string> GetAllComponentNames();

    // Names of the public instance fields in registration order. The filters are accepted
    // for the editor's calls and have no effect.
    static std::vector<std::string> GetFieldNames(const rttr::type& type, bool includePrimitive,
                                                  const rttr::type& typeMatch);
    // Names of the public instance properties; with requiresWrite the writable ones only.
    static std::vector<std::string> GetPropertyNames(const rttr::type& type, bool includePrimitive,
                                                     bool requiresWrite, const rttr::type& typeMatch);
    // The property names, then the field names.
    static std::vector<std::string> GetPropertyAndFieldNames(const rttr::type& type, bool includePrimitive,
                                                             bool requiresWrite, const rttr::type& typeMatch);
    // Names of the public instance methods that take nothing and return nothing.
    static std::vector<std::string> GetMethodNames(const rttr::type& type);
};

} // namespace StateMachine
