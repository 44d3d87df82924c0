#pragma once

// Hints for the graph editor on the fields of actions and conditions, attached to their
// registration as reflection metadata:
//
//   .Field("target", &Follow::target, RequiredFieldAttribute(DefaultReference::Owner, false))
//
// The running game reads none of them; CustomAttributeUtility looks them up.

#include "behaviour/attributes/reflection_type.h"
#include "behaviour/default_reference.h"
#include "engine/reflection/attribute.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <string>
#include <utility>

namespace StateMachine {

// A marker, tested by IsComponentInfo.
struct ComponentInfoAttribute : Engine::Reflection::Attribute {};

// The value a new parameter of the field starts with.
struct DefaultValueAttribute : Engine::Reflection::Attribute {
    explicit DefaultValueAttribute(rttr::variant value) : value(std::move(value)) {}
    const rttr::variant& DefaultValue() const { return value; }
    rttr::variant value;
};

// The field's display label in place of the one made from its name.
struct InspectorLabelAttribute : Engine::Reflection::Attribute {
    explicit InspectorLabelAttribute(std::string label) : label(std::move(label)) {}
    const std::string& Label() const { return label; }
    std::string label;
};

// The kind of object an object field takes.
struct ObjectTypeAttribute : Engine::Reflection::Attribute {
    explicit ObjectTypeAttribute(rttr::type type) : type(type) {}
    const rttr::type& ObjectType() const { return type; }
    rttr::type type;
};

// On a field holding a member name: `referenceField` names the field of the same object that
// holds the type's name, `reflectionType` the kind of member.
struct ReflectionInfoAttribute : Engine::Reflection::Attribute {
    ReflectionInfoAttribute(std::string referenceField, ReflectionType reflectionType, bool requiresWrite = true)
        : referenceField(std::move(referenceField)), reflectionType(reflectionType), requiresWrite(requiresWrite)
    {
    }
    std::string referenceField;
    ReflectionType reflectionType;
    bool requiresWrite;
};

// On a field that receives the value of a member: `referenceComponent` names the field that
// holds the type's name, `referenceField` the field that holds the member's name.
struct ReflectionReturnInfoAttribute : Engine::Reflection::Attribute {
    ReflectionReturnInfoAttribute(std::string referenceComponent, std::string referenceField, rttr::type returnType)
        : referenceComponent(std::move(referenceComponent)), referenceField(std::move(referenceField)),
          returnType(returnType)
    {
    }
    std::string referenceComponent;
    std::string referenceField;
    rttr::type returnType;
};

// How a parameter field may be filled: its default binding, and whether a constant, or a
// constant bound to a name, is allowed.
struct RequiredFieldAttribute : Engine::Reflection::Attribute {
    explicit RequiredFieldAttribute(DefaultReference defaultReference = DefaultReference::Required,
                                    bool allowConstant = true, bool allowBindedConstant = true)
        : defaultReference(defaultReference), allowConstant(allowConstant), allowBindedConstant(allowBindedConstant)
    {
    }
    DefaultReference defaultReference;
    bool allowConstant;
    bool allowBindedConstant;
};

// The hover text of a field or class.
struct TooltipAttribute : Engine::Reflection::Attribute {
    explicit TooltipAttribute(std::string text) : text(std::move(text)) {}
    const std::string& Text() const { return text; }
    std::string text;
};

} // namespace StateMachine
