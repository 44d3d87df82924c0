/*
 * Answers reflection queries about types and their members from two sources: RTTR supplies
 * properties, methods and derivation, and the engine's registry supplies base classes, attributes
 * and the serializable mark. Member queries first turn BindingFlags into an RTTR filter; fields
 * and properties are both RTTR properties, told apart by the kind stored in their metadata.
 * Lookups that find nothing return an empty optional or list, while RequireType and
 * FindGenericMethod throw on a mismatch of kind. Nothing is cached, so each call walks the members
 * again.
 */
#include "foundation/extensions/type_extension.h"

#include "engine/reflection/registration.h"
#include "engine/reflection/registry.h"

#include <string>

namespace Qor::Extensions {
namespace {

using Engine::Reflection::Meta;
using Engine::Reflection::MemberKind;

// Each flag adds its own RTTR item, and the items are combined with |. A flag that is not set adds
// nothing, so the caller must name every group it wants.
rttr::filter_items Filter(BindingFlags flags)
{
    rttr::filter_items filter;
    if (HasFlag(flags, BindingFlags::Instance))
        filter = filter | rttr::filter_item::instance_item;
    if (HasFlag(flags, BindingFlags::Static))
        filter = filter | rttr::filter_item::static_item;
    if (HasFlag(flags, BindingFlags::Public))
        filter = filter | rttr::filter_item::public_access;
    if (HasFlag(flags, BindingFlags::NonPublic))
        filter = filter | rttr::filter_item::non_public_access;
    if (HasFlag(flags, BindingFlags::DeclaredOnly))
        filter = filter | rttr::filter_item::declared_only;
    return filter;
}

// Members registered without the kind (directly through RTTR) count as fields.
bool IsProperty(const rttr::property& property)
{
    // A missing key gives an invalid variant, so validity is tested before the value is read.
    const rttr::variant kind = property.get_metadata(Meta::Kind);
    return kind.is_valid() && kind.get_value<MemberKind>() == MemberKind::Property;
}

// `properties` selects which half to keep. Under the same flags a member therefore appears either
// in GetFields or in GetProperties, not in both.
std::vector<rttr::property> Members(const rttr::type& type, BindingFlags flags, bool properties)
{
    std::vector<rttr::property> members;
    for (const rttr::property& property : type.get_properties(Filter(flags)))
        if (IsProperty(property) == properties)
            members.push_back(property);
    return members;
}

std::optional<rttr::property> Named(const std::vector<rttr::property>& members, std::string_view name)
{
    // RTTR has its own string_view type, so the name is rewrapped for the comparison. The match is
    // exact and case-sensitive, and the first member in the list wins.
    for (const rttr::property& member : members)
        if (std::string_view(member.get_name().data(), member.get_name().size()) == name)
            return member;
    return std::nullopt;
}

std::string_view WithoutTemplateArguments(rttr::string_view name)
{
    const std::string_view text(name.data(), name.size());
    // "Box<int>" becomes "Box". Without a '<' find gives npos, and substr then returns the whole
    // name.
    return text.substr(0, text.find('<'));
}

} // namespace

bool TypeExtension::SimpleTypeComparer::operator()(const rttr::type& a, const rttr::type& b) const
{
    // "Box<int>" and "Box<float>" count as equal here. FindGenericMethod relies on this to match
    // parameters whose template arguments differ.
    return WithoutTemplateArguments(a.get_name()) == WithoutTemplateArguments(b.get_name());
}

bool TypeExtension::IsSerializable(const rttr::type& type)
{
    // A wrapper such as std::shared_ptr is judged by what it holds, with pointers and qualifiers
    // removed. Any other type is judged as it stands.
    const rttr::type value = type.is_wrapper() ? type.get_wrapped_type().get_raw_type() : type;
    // These kinds pass without a registry entry, and containers pass whatever their element type.
    // Every other type needs a registered class marked serializable.
    if (value.is_arithmetic() || value.is_enumeration() || value == rttr::type::get<std::string>() ||
        value.is_sequential_container() || value.is_associative_container())
        return true;
    const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClass(value);
    return info && info->serializable;
}

rttr::type TypeExtension::GetBaseType(const rttr::type& type)
{
    const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClass(type);
    // Only the first registered base counts, so further bases of a class are not reachable this
    // way. That base must itself be in the registry to be returned.
    const Engine::Reflection::ClassInfo* base =
        info && !info->bases.empty() ? Engine::Reflection::FindClass(info->bases.front().base) : nullptr;
    return base ? base->type : rttr::type::get_by_name("");
}

bool TypeExtension::IsSubclassOf(const rttr::type& type, const rttr::type& parent)
{
    // RTTR reports a type as derived from itself, so the inequality is what makes the relation
    // strict.
    return type != parent && type.is_derived_from(parent);
}

bool TypeExtension::IsAssignableFrom(const rttr::type& type, const rttr::type& other)
{
    // The direction is easy to swap: `type` is the receiving side. With Derived deriving from
    // Base, (Base, Derived) is true and (Derived, Base) is false.
    return other == type || other.is_derived_from(type);
}

std::vector<rttr::property> TypeExtension::GetFields(const rttr::type& type, BindingFlags flags)
{
    return Members(type, flags, false);
}

std::optional<rttr::property> TypeExtension::GetField(const rttr::type& type, std::string_view name,
                                                      BindingFlags flags)
{
    return Named(GetFields(type, flags), name);
}

std::vector<rttr::property> TypeExtension::GetProperties(const rttr::type& type, BindingFlags flags)
{
    return Members(type, flags, true);
}

std::optional<rttr::property> TypeExtension::GetProperty(const rttr::type& type, std::string_view name,
                                                         BindingFlags flags)
{
    return Named(GetProperties(type, flags), name);
}

std::vector<rttr::method> TypeExtension::GetMethods(const rttr::type& type, BindingFlags flags)
{
    // Overloads stay separate entries, so one name can occur several times.
    std::vector<rttr::method> methods;
    for (const rttr::method& method : type.get_methods(Filter(flags)))
        methods.push_back(method);
    return methods;
}

std::optional<rttr::method> TypeExtension::GetMethod(const rttr::type& type, std::string_view name, BindingFlags flags)
{
    // With overloads the first one RTTR lists is returned; use the overload taking parameter types
    // to choose between them.
    for (const rttr::method& method : type.get_methods(Filter(flags)))
        if (std::string_view(method.get_name().data(), method.get_name().size()) == name)
            return method;
    return std::nullopt;
}

std::optional<rttr::method> TypeExtension::GetMethod(const rttr::type& type, std::string_view name, BindingFlags flags,
                                                     const std::vector<rttr::type>& parameterTypes)
{
    for (const rttr::method& method : type.get_methods(Filter(flags))) {
        if (std::string_view(method.get_name().data(), method.get_name().size()) != name)
            continue;
        std::vector<rttr::type> parameters;
        for (const rttr::parameter_info& parameter : method.get_parameter_infos())
            parameters.push_back(parameter.get_type());
        // Types must agree exactly in number and order, with no conversions. An empty list
        // therefore picks the overload without parameters.
        if (parameters == parameterTypes)
            return method;
    }
    return std::nullopt;
}

std::vector<rttr::type> TypeExtension::GetGenericArguments(const rttr::type& type)
{
    // The arguments keep their declared order, and a type that is not a template gives an empty
    // list.
    std::vector<rttr::type> arguments;
    for (const rttr::type& argument : type.get_template_arguments())
        arguments.push_back(argument);
    return arguments;
}

Engine::Reflection::AttributeList TypeExtension::GetCustomAttributes(const rttr::type& type, bool inherit)
{
    Engine::Reflection::AttributeList attributes;
    // The type's own attributes come first, followed with `inherit` by those of its bases, nearest
    // first. The climb uses GetBaseType and so follows one base per level; repeated attributes are
    // all kept.
    for (rttr::type level = type; level.is_valid(); level = inherit ? GetBaseType(level) : rttr::type::get_by_name(""))
        if (const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClass(level))
            attributes.insert(attributes.end(), info->attributes.begin(), info->attributes.end());
    return attributes;
}

// The unnamed flag has no effect: the result is the list stored with this member alone.
Engine::Reflection::AttributeList TypeExtension::GetCustomAttributes(const rttr::property& member, bool)
{
    const rttr::variant attributes = member.get_metadata(Meta::Attributes);
    // The type test also covers a member registered without attributes, whose metadata is invalid;
    // it gives an empty list.
    return attributes.is_type<Engine::Reflection::AttributeList>()
               ? attributes.get_value<Engine::Reflection::AttributeList>()
               : Engine::Reflection::AttributeList();
}

std::vector<rttr::property> TypeExtension::GetFields(const rttr::type& type, const rttr::type& targetType,
                                                     BindingFlags flags)
{
    std::vector<rttr::property> fields;
    // The target type is the receiving side, so fields of that type and of types derived from it
    // are kept.
    for (const rttr::property& field : GetFields(type, flags))
        if (IsAssignableFrom(targetType, field.get_type()))
            fields.push_back(field);
    return fields;
}

std::optional<rttr::property> TypeExtension::FindPublicProperty(const rttr::instance& target, std::string_view name)
{
    // The derived type is the object's actual class, so members it adds are found even when the
    // instance was made from a base reference.
    const rttr::type type = target.get_derived_type();
    // This goes past the kind test used by GetProperty, so a public field is found by its name
    // too.
    for (const rttr::property& property : type.get_properties(Filter(PublicMembers)))
        if (std::string_view(property.get_name().data(), property.get_name().size()) == name)
            return property;
    LogMissing(name);
    return std::nullopt;
}

void TypeExtension::RequireType(const rttr::property& property, const rttr::type& expected)
{
    // The types must be identical; a derived or convertible type throws as well.
    if (property.get_type() != expected)
        throw std::invalid_argument("the property '" + std::string(property.get_name()) + "' is a '" +
                                    std::string(property.get_type().get_name()) + "', not a '" +
                                    std::string(expected.get_name()) + "'");
}

void TypeExtension::LogMissing(std::string_view name)
{
    Engine::Log::Error("could not find property with name: " + std::string(name));
}

bool TypeExtension::Matches(const rttr::method& method, const rttr::type& returnType,
                            const std::vector<rttr::type>& parameterTypes)
{
    // Return type and parameters must both be identical, unlike the looser comparison in
    // FindGenericMethod.
    if (method.get_return_type() != returnType)
        return false;
    std::vector<rttr::type> parameters;
    for (const rttr::parameter_info& parameter : method.get_parameter_infos())
        parameters.push_back(parameter.get_type());
    return parameters == parameterTypes;
}

std::optional<rttr::method> TypeExtension::FindGenericMethod(const rttr::type& type, std::string_view name,
                                                             BindingFlags flags,
                                                             const std::vector<rttr::type>& parameterTypes,
                                                             const rttr::type& argument)
{
    // Each instantiation is a method of its own, registered with its type argument as metadata.
    // The search narrows by name, then by that argument, then by parameters compared without
    // template arguments.
    const SimpleTypeComparer same;
    for (const rttr::method& method : GetMethods(type, flags)) {
        if (std::string_view(method.get_name().data(), method.get_name().size()) != name)
            continue;
        const rttr::variant registered = method.get_metadata(Meta::GenericArgument);
        // Methods are examined in list order, so a method of this name without the metadata throws
        // as soon as it is reached, even if a later one would fit.
        if (!registered.is_type<rttr::type>())
            throw std::logic_error("'" + std::string(name) + "' is not a generic method definition");
        if (registered.get_value<rttr::type>() != argument)
            continue;
        std::vector<rttr::type> parameters;
        for (const rttr::parameter_info& parameter : method.get_parameter_infos())
            parameters.push_back(parameter.get_type());
        // The four-iterator form of std::equal also returns false when the parameter counts
        // differ.
        if (std::equal(parameters.begin(), parameters.end(), parameterTypes.begin(), parameterTypes.end(), same))
            return method;
    }
    return std::nullopt;
}

} // namespace Qor::Extensions
