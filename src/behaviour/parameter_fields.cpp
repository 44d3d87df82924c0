/*
 * Finds by reflection which fields of a node hold parameters, then uses that list to give those
 * parameters a machine or to destroy them. ParameterFieldsOf filters a class's properties once and
 * keeps the result for the rest of the run; binding and destroying walk that list and skip fields
 * that hold null. Field values are handles of differing types, so reads and writes go through the
 * HandleTypeInfo of the field's declared type.
 */
#include "behaviour/parameter_fields.h"

#include "behaviour/named_parameter.h"
#include "behaviour/state_machine.h"
#include "engine/core/handle_types.h"
#include "engine/reflection/registration.h"

#include <unordered_map>

namespace StateMachine {
namespace {

bool IsParameterField(const rttr::property& property)
{
    if (property.is_static() || property.get_access_level() != rttr::access_levels::public_access)
        return false;
    // A property registered without this metadata gives an invalid variant, which fails the type
    // test below and is left out like an accessor property.
    const rttr::variant kind = property.get_metadata(Engine::Reflection::Meta::Kind);
    if (!kind.is_type<Engine::Reflection::MemberKind>() ||
        kind.get_value<Engine::Reflection::MemberKind>() != Engine::Reflection::MemberKind::Field)
        return false;
    const Engine::HandleTypeInfo* info = Engine::HandleTypes::Find(property.get_type());
    // RTTR's is_derived_from is also true for the type itself, so the base needs its own test: a
    // Handle<ObjectParameter> field passes, a Handle<NamedParameter> field does not.
    return info && info->targetType != rttr::type::get<NamedParameter>() &&
           info->targetType.is_derived_from<NamedParameter>();
}

} // namespace

const std::vector<rttr::property>& ParameterFieldsOf(const rttr::type& type)
{
    // Growing an unordered_map does not move its elements, so a reference returned for one class
    // stays valid while other classes are added.
    static std::unordered_map<rttr::type::type_id, std::vector<rttr::property>> cache;
    auto [it, inserted] = cache.try_emplace(type.get_id());
    // A class without parameter fields keeps its empty list, so it is not searched again either.
    if (inserted)
        for (const rttr::property& property : type.get_properties())
            if (IsParameterField(property))
                it->second.push_back(property);
    return it->second;
}

NamedParameter* GetParameterField(const rttr::property& field, const rttr::instance& node)
{
    const Engine::HandleTypeInfo* info = Engine::HandleTypes::Find(field.get_type());
    return info ? dynamic_cast<NamedParameter*>(info->get(field.get_value(node))) : nullptr;
}

void SetParameterField(const rttr::property& field, const rttr::instance& node, NamedParameter* parameter)
{
    // The value must be a handle of the field's own type, which make builds from the base pointer;
    // a field whose type has no handle info is left unchanged.
    if (const Engine::HandleTypeInfo* info = Engine::HandleTypes::Find(field.get_type()))
        field.set_value(node, info->make(parameter));
}

void BindParameterFields(const rttr::instance& node, StateMachine* machine)
{
    // The derived type is asked for so that fields of the concrete action or condition are found
    // even when the instance was made from a base reference.
    for (const rttr::property& field : ParameterFieldsOf(node.get_derived_type()))
        if (NamedParameter* parameter = GetParameterField(field, node))
            parameter->stateMachine = machine;
}

void DestroyParameterFields(const rttr::instance& node)
{
    for (const rttr::property& field : ParameterFieldsOf(node.get_derived_type()))
        if (NamedParameter* parameter = GetParameterField(field, node))
            Engine::Object::DestroyImmediate(parameter);
}

} // namespace StateMachine
