#pragma once

#include "engine/core/log.h"
#include "engine/reflection/attribute.h"

#include <rttr/type.h>
#include <rttr/instance.h>
#include <rttr/method.h>
#include <rttr/property.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Qor::Extensions {

// Member selection, numbered as the common language infrastructure numbers it.
enum class BindingFlags : int { Default = 0, DeclaredOnly = 2, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b)
{
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// Reflection over the registered types (RTTR). Fields and properties are both RTTR
// properties; the registration tells them apart. The lookups keep no caches: callers keep
// the delegates they create.
class TypeExtension {
public:
    TypeExtension() = delete;

    static constexpr BindingFlags PublicMembers = BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static;

    // Equal when namespace and name agree; template arguments are not compared. It has no
    // hash, so it serves sequence comparison only.
    struct SimpleTypeComparer {
        bool operator()(const rttr::type& a, const rttr::type& b) const;
    };

    static bool IsGenericType(const rttr::type& type) { return type.is_template_instantiation(); }
    static bool IsPrimitive(const rttr::type& type) { return type.is_arithmetic(); }
    static bool IsEnum(const rttr::type& type) { return type.is_enumeration(); }
    // Values, strings, enums, containers and classes registered as serializable; a shared
    // reference counts as the class it points to.
    static bool IsSerializable(const rttr::type& type);
    // The first direct registered base; an invalid type for a root class.
    static rttr::type GetBaseType(const rttr::type& type);
    static bool IsSubclassOf(const rttr::type& type, const rttr::type& parent);
    static bool IsAssignableFrom(const rttr::type& type, const rttr::type& other);

    static std::vector<rttr::property> GetFields(const rttr::type& type, BindingFlags flags = PublicMembers);
    static std::optional<rttr::property> GetField(const rttr::type& type, std::string_view name,
                                                  BindingFlags flags = PublicMembers);
    static std::vector<rttr::property> GetProperties(const rttr::type& type, BindingFlags flags);
    static std::optional<rttr::property> GetProperty(const rttr::type& type, std::string_view name,
                                                     BindingFlags flags = PublicMembers);
    static std::vector<rttr::method> GetMethods(const rttr::type& type, BindingFlags flags);
    // The first method of the name under the flags.
    static std::optional<rttr::method> GetMethod(const rttr::type& type, std::string_view name, BindingFlags flags);
    // The method of the name under the flags with exactly these parameter types.
    static std::optional<rttr::method> GetMethod(const rttr::type& type, std::string_view name, BindingFlags flags,
                                                 const std::vector<rttr::type>& parameterTypes);
    static std::vector<rttr::type> GetGenericArguments(const rttr::type& type);

    static Engine::Reflection::AttributeList GetCustomAttributes(const rttr::type& type, bool inherit);
    static Engine::Reflection::AttributeList GetCustomAttributes(const rttr::property& member, bool inherit);

    // The fields whose type is the target type or derives from it, in registration order.
    static std::vector<rttr::property> GetFields(const rttr::type& type, const rttr::type& targetType,
                                                 BindingFlags flags);
    template <class T>
    static std::vector<rttr::property> GetFields(const rttr::type& type, BindingFlags flags)
    {
        return GetFields(type, rttr::type::get<T>(), flags);
    }
    // The fields of the type and every base, most derived first, each once.
    template <class T>
    static std::vector<rttr::property> GetAllFields(const rttr::type& type, BindingFlags flags)
    {
        std::vector<rttr::property> fields;
        for (rttr::type level = type; level.is_valid(); level = GetBaseType(level))
            for (const rttr::property& field : GetFields<T>(level, flags | BindingFlags::DeclaredOnly))
                fields.push_back(field);
        return fields;
    }

    template <class T, class Member>
    static std::shared_ptr<const T> GetCustomAttribute(const Member& member, bool inherit)
    {
        for (const auto& attribute : GetCustomAttributes(member, inherit))
            if (auto typed = std::dynamic_pointer_cast<const T>(attribute))
                return typed;
        return nullptr;
    }
    template <class T, class Member>
    static bool HasCustomAttribute(const Member& member, bool inherit)
    {
        return GetCustomAttribute<T>(member, inherit) != nullptr;
    }

    static bool IsStatic(const rttr::property& property) { return property.is_static(); }
    static bool IsPublic(const rttr::property& property)
    {
        return property.get_access_level() == rttr::access_levels::public_access;
    }

    // A callable bound to `target` (empty for static methods) and the method of that name.
    // None, with a log line, when there is no such method; std::invalid_argument when its
    // signature is not `Signature`.
    template <class Signature>
    static std::function<Signature> CreateMethodDelegate(const rttr::type& type, rttr::instance target,
                                                         std::string_view methodName, BindingFlags flags)
    {
        return MethodDelegate<Signature>::Create(type, target, methodName, flags);
    }

    // Reads the public property of the target's run-time type. None, with a log line, when
    // there is none; std::invalid_argument when its type is not R.
    template <class R>
    static std::function<R()> CreatePropertyGetterDelegate(rttr::instance target, std::string_view propertyName)
    {
        auto property = FindPublicProperty(target, propertyName);
        if (!property)
            return {};
        RequireType(*property, rttr::type::get<R>());
        return [property = *property, target]() { return property.get_value(target).template get_value<R>(); };
    }

    // Writes the public property; as above, and std::invalid_argument when it is read-only.
    template <class V>
    static std::function<void(V)> CreatePropertySetterDelegate(rttr::instance target, std::string_view propertyName)
    {
        auto property = FindPublicProperty(target, propertyName);
        if (!property)
            return {};
        RequireType(*property, rttr::type::get<V>());
        if (property->is_readonly())
            throw std::invalid_argument("the property '" + std::string(propertyName) + "' has no setter");
        return [property = *property, target](V value) { property.set_value(target, value); };
    }

    // Member templates are registered per type argument (Class::GenericMethod). Among the
    // methods of that name under the flags, the one registered for T whose parameter types
    // match under SimpleTypeComparer; std::logic_error when a method of that name is not a
    // registered template instantiation.
    template <class T>
    static std::optional<rttr::method> GetGenericMethod(const rttr::type& type, std::string_view name,
                                                        BindingFlags flags,
                                                        const std::vector<rttr::type>& parameterTypes)
    {
        return FindGenericMethod(type, name, flags, parameterTypes, rttr::type::get<T>());
    }

private:
    static std::optional<rttr::property> FindPublicProperty(const rttr::instance& target, std::string_view name);
    static void RequireType(const rttr::property& property, const rttr::type& expected);
    static std::optional<rttr::method> FindGenericMethod(const rttr::type& type, std::string_view name,
                                                         BindingFlags flags,
                                                         const std::vector<rttr::type>& parameterTypes,
                                                         const rttr::type& argument);
    static void LogMissing(std::string_view name);
    static bool Matches(const rttr::method& method, const rttr::type& returnType,
                        const std::vector<rttr::type>& parameterTypes);

    template <class Signature>
    struct MethodDelegate;
    template <class R, class... Args>
    struct MethodDelegate<R(Args...)> {
        static std::function<R(Args...)> Create(const rttr::type& type, rttr::instance target,
                                                std::string_view name, BindingFlags flags)
        {
            auto method = GetMethod(type, name, flags);
            if (!method) {
                LogMissing(name);
                return {};
            }
            if (!Matches(*method, rttr::type::get<R>(), {rttr::type::get<Args>()...}))
                throw std::invalid_argument("the method '" + std::string(name) + "' does not fit the delegate");
            return [method = *method, target](Args... args) -> R {
                rttr::variant result = method.invoke(target, args...);
                if constexpr (!std::is_void_v<R>)
                    return result.template get_value<R>();
            };
        }
    };
};

} // namespace Qor::Extensions
