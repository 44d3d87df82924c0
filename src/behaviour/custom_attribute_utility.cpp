/*
 * Answers the editor's questions about classes and fields from their reflected attributes. A query
 * on an object goes to its run-time type, a query on a type or field goes to its cached attribute
 * list, and `Find` picks the attribute from that list. A missing attribute is an ordinary case,
 * and each lookup has its own answer for it. Three process-wide maps hold the type attributes, the
 * field attributes and the finished labels. Two lookups go further and read type or member names
 * out of the object itself, so their results are worked out on each call.
 */
#include "behaviour/custom_attribute_utility.h"

#include "behaviour/attributes/info_attribute.h"
#include "behaviour/engine_tools.h"
#include "behaviour/string_parameter.h"
#include "engine/core/handle_types.h"
#include "engine/core/object.h"
#include "engine/text/regex.h"
#include "foundation/extensions/type_extension.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace StateMachine {
namespace {

using Qor::Extensions::TypeExtension;
using FieldKey = std::pair<rttr::type::type_id, std::string>;

// Keyed by the declaring class, so an inherited field shares one entry whichever subclass it was
// reached through, while fields of the same name in unrelated classes stay apart.
FieldKey KeyOf(const rttr::property& field)
{
    return {field.get_declaring_type().get_id(), std::string(field.get_name())};
}

// A function-local static is built at the first call, so the cache is ready even if static
// initialisation elsewhere asks for it. References to its elements survive later insertions and
// rehashing, which lets the public methods hand them out. Erasing entries would break that.
std::unordered_map<rttr::type::type_id, CustomAttributeUtility::AttributeList>& TypeCustomAttributes()
{
    static std::unordered_map<rttr::type::type_id, CustomAttributeUtility::AttributeList> cache;
    return cache;
}

// An ordered map, because the standard library has no hash for `std::pair`, while its ordering
// comes ready-made.
std::map<FieldKey, CustomAttributeUtility::AttributeList>& FieldCustomAttributes()
{
    static std::map<FieldKey, CustomAttributeUtility::AttributeList> cache;
    return cache;
}

std::map<FieldKey, InspectorContent>& InspectorLabelContent()
{
    static std::map<FieldKey, InspectorContent> cache;
    return cache;
}

// The common "nothing found" answer of the type lookups, to be told apart with `is_valid()`.
rttr::type NoType() { return rttr::type::get_by_name(""); }

// The text a field of the object holds: a string, or the value of a string parameter.
std::string TextField(const Engine::Object& object, const std::string& name)
{
    // Uses the run-time type, so fields declared in the object's own subclass are found through
    // the base reference.
    const rttr::property property = rttr::type::get(object).get_property(name);
    if (!property.is_valid())
        return {};
    const rttr::variant value = property.get_value(object);
    if (value.is_type<std::string>())
        return value.get_value<std::string>();
    // The variant holds a handle of some concrete type, so the handle registry is needed to get at
    // the pointer inside. A null pointer or another kind of object fails the `dynamic_cast` and
    // gives the empty text, just as an unknown field does.
    if (const Engine::HandleTypeInfo* handle = Engine::HandleTypes::Find(value.get_type()))
        if (const auto* parameter = dynamic_cast<const StringParameter*>(handle->get(value)))
            return parameter->Value();
    return {};
}

// The result points into the cached list, so callers must not delete it. As base attributes are in
// that list, a class without an `InfoAttribute` of its own can take one from a base.
const InfoAttribute* InfoOf(const rttr::type& type)
{
    return CustomAttributeUtility::Find<InfoAttribute>(CustomAttributeUtility::GetCustomAttributes(type));
}

} // namespace

const CustomAttributeUtility::AttributeList& CustomAttributeUtility::GetCustomAttributes(const rttr::type& type)
{
    // One map operation both looks up and reserves the entry, and `inserted` is true only the
    // first time. An empty list is cached too, so a type without attributes is not reflected over
    // again.
    auto [it, inserted] = TypeCustomAttributes().try_emplace(type.get_id());
    if (inserted)
        it->second = TypeExtension::GetCustomAttributes(type, true);
    return it->second;
}

const CustomAttributeUtility::AttributeList& CustomAttributeUtility::GetCustomAttributes(const rttr::property& field)
{
    // Works like the type form, but with the declaring class and field name as the key.
    auto [it, inserted] = FieldCustomAttributes().try_emplace(KeyOf(field));
    if (inserted)
        it->second = TypeExtension::GetCustomAttributes(field, true);
    return it->second;
}

std::string CustomAttributeUtility::GetTooltip(const Engine::Object& object)
{
    return GetTooltip(rttr::type::get(object));
}

std::string CustomAttributeUtility::GetTooltip(const rttr::type& type) { return GetTooltip(GetCustomAttributes(type)); }

std::string CustomAttributeUtility::GetTooltip(const rttr::property& field)
{
    return GetTooltip(GetCustomAttributes(field));
}

std::string CustomAttributeUtility::GetTooltip(const AttributeList& attributes)
{
    const auto* tooltip = Find<TooltipAttribute>(attributes);
    return tooltip ? tooltip->Text() : std::string();
}

std::string CustomAttributeUtility::GetInspectorLabel(const rttr::property& field)
{
    // A label attribute with empty text counts as no label and falls through to the name.
    if (const auto* label = Find<InspectorLabelAttribute>(GetCustomAttributes(field)); label && !label->Label().empty())
        return label->Label();
    // A space before every capital but the first, an underscore in front of it dropped.
    static const Engine::Regex capitals("(?<!^)_?([A-Z])");
    // The lookbehind keeps a space from being put before the very first letter. Each capital is
    // split off singly, so "useIK" becomes "Use I K". An underscore goes only when a capital
    // follows it, so "max_speed" becomes "Max_speed". The pattern is static so that it is compiled
    // once.
    return capitals.Replace(EngineTools::UppercaseFirst(std::string(field.get_name())), " $1");
}

const InspectorContent& CustomAttributeUtility::GetInspectorGUIContent(const rttr::property& field)
{
    // Label and tooltip are kept together, so the regex replacement runs once for each field. Both
    // calls below fill the attribute cache, a different map from this one.
    auto [it, inserted] = InspectorLabelContent().try_emplace(KeyOf(field));
    if (inserted)
        it->second = InspectorContent{GetInspectorLabel(field), GetTooltip(field)};
    return it->second;
}

rttr::type CustomAttributeUtility::GetObjectType(const rttr::property& field)
{
    return GetObjectType(GetCustomAttributes(field));
}

rttr::type CustomAttributeUtility::GetObjectType(const AttributeList& attributes)
{
    const auto* objectType = Find<ObjectTypeAttribute>(attributes);
    // Without the attribute, the base type leaves the field open to every kind of engine object.
    return objectType ? objectType->ObjectType() : rttr::type::get<Engine::Object>();
}

rttr::variant CustomAttributeUtility::GetDefaultValue(const rttr::property& field)
{
    return GetDefaultValue(GetCustomAttributes(field));
}

rttr::variant CustomAttributeUtility::GetDefaultValue(const AttributeList& attributes)
{
    const auto* defaultValue = Find<DefaultValueAttribute>(attributes);
    // An empty variant means "no default", which differs from a default that holds a zero or an
    // empty text.
    return defaultValue ? defaultValue->DefaultValue() : rttr::variant();
}

const RequiredFieldAttribute* CustomAttributeUtility::GetRequiredFieldAttribute(const AttributeList& attributes)
{
    return Find<RequiredFieldAttribute>(attributes);
}

DefaultReference CustomAttributeUtility::GetDefaultReference(const rttr::property& field)
{
    return GetDefaultReference(GetCustomAttributes(field));
}

DefaultReference CustomAttributeUtility::GetDefaultReference(const AttributeList& attributes)
{
    const auto* required = GetRequiredFieldAttribute(attributes);
    return required ? required->defaultReference : DefaultReference::Required;
}

bool CustomAttributeUtility::IsFieldRequired(const rttr::property& field)
{
    // A field is optional only if it carries the attribute with another `defaultReference`.
    // Leaving the attribute off makes it required.
    return GetDefaultReference(field) == DefaultReference::Required;
}

bool CustomAttributeUtility::IsConstantValueAllowed(const rttr::property& field)
{
    const auto* required = GetRequiredFieldAttribute(GetCustomAttributes(field));
    // Restrictions are opt-in: only an attribute that says so forbids constants.
    return !required || required->allowConstant;
}

bool CustomAttributeUtility::IsBindedConstantValueAllowed(const rttr::property& field)
{
    const auto* required = GetRequiredFieldAttribute(GetCustomAttributes(field));
    return !required || required->allowBindedConstant;
}

bool CustomAttributeUtility::HideFieldInInspector(const rttr::property& field)
{
    return Find<Engine::Reflection::HideInInspector>(GetCustomAttributes(field)) != nullptr;
}

bool CustomAttributeUtility::IsComponentInfo(const rttr::property& field)
{
    return Find<ComponentInfoAttribute>(GetCustomAttributes(field)) != nullptr;
}

const ReflectionInfoAttribute* CustomAttributeUtility::GetReflectionInfoAttribute(const rttr::property& field)
{
    return Find<ReflectionInfoAttribute>(GetCustomAttributes(field));
}

bool CustomAttributeUtility::IsReflectionInfo(const rttr::property& field)
{
    return GetReflectionInfoAttribute(field) != nullptr;
}

ReflectionType CustomAttributeUtility::GetReflectionType(const rttr::property& field)
{
    const auto* info = GetReflectionInfoAttribute(field);
    return info ? info->reflectionType : ReflectionType::Fields;
}

bool CustomAttributeUtility::RequiresWrite(const rttr::property& field)
{
    const auto* info = GetReflectionInfoAttribute(field);
    // The null test must come first, as `info` is null for a field without the attribute.
    return info && info->requiresWrite;
}

const ReflectionReturnInfoAttribute* CustomAttributeUtility::GetReflectionReturnInfoAttribute(
    const rttr::property& field)
{
    return Find<ReflectionReturnInfoAttribute>(GetCustomAttributes(field));
}

bool CustomAttributeUtility::IsReflectionReturnInfo(const rttr::property& field)
{
    return GetReflectionReturnInfoAttribute(field) != nullptr;
}

rttr::type CustomAttributeUtility::GetReflectionReturnType(const rttr::property& field)
{
    const auto* info = GetReflectionReturnInfoAttribute(field);
    return info ? info->returnType : NoType();
}

rttr::type CustomAttributeUtility::GetReflectionReferenceFieldType(const rttr::property& field,
                                                                  const Engine::Object& object)
{
    const auto* info = GetReflectionInfoAttribute(field);
    if (!info)
        return NoType();
    // The attribute on `field` gives only the name of another field. The type name itself is read
    // from `object`, so two objects of one class can give different types, and the result must not
    // be cached by field.
    const std::string typeName = TextField(object, info->referenceField);
    return typeName.empty() ? NoType() : EngineTools::GetType(typeName);
}

// Resolves in two steps, type and then member. If the field named by `referenceComponent` holds
// the name of a class and the one named by `referenceField` holds "health", the result is the type
// of that class's `health` member.
rttr::type CustomAttributeUtility::GetReferenceReturnFieldType(const rttr::property& field,
                                                              const Engine::Object& object)
{
    const auto* info = GetReflectionReturnInfoAttribute(field);
    if (!info)
        return NoType();
    const std::string typeName = TextField(object, info->referenceComponent);
    if (typeName.empty())
        return NoType();
    // An unknown name gives an invalid type, which has no members to search, so the lookup stops
    // here.
    const rttr::type type = EngineTools::GetType(typeName);
    if (!type.is_valid())
        return NoType();
    const std::string memberName = TextField(object, info->referenceField);
    // Both lookups give a result that tests false when the member is not found, so it is
    // dereferenced only inside its own branch.
    if (const auto property = TypeExtension::GetProperty(type, memberName))
        return property->get_type();
    if (const auto member = TypeExtension::GetField(type, memberName))
        return member->get_type();
    return NoType();
}

std::string CustomAttributeUtility::GetCategory(const Engine::Object& object)
{
    // The run-time type is used, so an object passed as its base still reports the texts of its
    // actual class.
    return GetCategory(rttr::type::get(object));
}

std::string CustomAttributeUtility::GetCategory(const rttr::type& type)
{
    const InfoAttribute* info = InfoOf(type);
    // Returned as a copy, so the caller's text does not depend on the cache.
    return info ? info->category : std::string();
}

std::string CustomAttributeUtility::GetDescription(const Engine::Object& object)
{
    return GetDescription(rttr::type::get(object));
}

std::string CustomAttributeUtility::GetDescription(const rttr::type& type)
{
    const InfoAttribute* info = InfoOf(type);
    return info ? info->description : std::string();
}

std::string CustomAttributeUtility::GetInfoUrl(const Engine::Object& object)
{
    return GetInfoUrl(rttr::type::get(object));
}

std::string CustomAttributeUtility::GetInfoUrl(const rttr::type& type)
{
    const InfoAttribute* info = InfoOf(type);
    // A class with an `InfoAttribute` but no address set gives whatever text that attribute holds,
    // and only a missing attribute gives the fallback.
    return info ? info->url : std::string();
}

} // namespace StateMachine
