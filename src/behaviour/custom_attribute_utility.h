#pragma once

#include "behaviour/attributes/graph_field_attributes.h"
#include "behaviour/attributes/reflection_type.h"
#include "behaviour/default_reference.h"
#include "engine/reflection/attribute.h"

#include <rttr/property.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <string>
#include <typeinfo>

namespace Engine {
class Object;
}

namespace StateMachine {

// The graph editor's label of a field: display text and hover text.
struct InspectorContent {
    std::string text;
    std::string tooltip;
};

// Lookups of the editor attributes on the classes and fields of actions and conditions. The
// attributes of each type and field are cached on first use and kept for the process; every
// lookup takes the first attribute of exactly the class asked for (subclasses do not count).
// Main thread only.
class CustomAttributeUtility {
public:
    using AttributeList = Engine::Reflection::AttributeList;

    CustomAttributeUtility() = delete;

    // The type's attributes, those of its bases included.
    static const AttributeList& GetCustomAttributes(const rttr::type& type);
    static const AttributeList& GetCustomAttributes(const rttr::property& field);

    // The first attribute of exactly the class A, or null.
    template <class A>
    static const A* Find(const AttributeList& attributes)
    {
        for (const auto& attribute : attributes)
            if (attribute && typeid(*attribute) == typeid(A))
                return static_cast<const A*>(attribute.get());
        return nullptr;
    }

    // The tooltip text, or the empty string. The object form reads its run-time type.
    static std::string GetTooltip(const Engine::Object& object);
    static std::string GetTooltip(const rttr::type& type);
    static std::string GetTooltip(const rttr::property& field);
    static std::string GetTooltip(const AttributeList& attributes);

    // The label attribute's text when it is not empty; otherwise the field's name with its
    // first letter upper-cased and a space before each further capital, an underscore in
    // front of it dropped ("moveSpeed" is "Move Speed", "target_Object" "Target Object").
    static std::string GetInspectorLabel(const rttr::property& field);
    // The label and the tooltip, made on first use and cached.
    static const InspectorContent& GetInspectorGUIContent(const rttr::property& field);

    // The object type named for the field, or the engine's base object type.
    static rttr::type GetObjectType(const rttr::property& field);
    static rttr::type GetObjectType(const AttributeList& attributes);
    // The field's default value; an empty variant when it has none.
    static rttr::variant GetDefaultValue(const rttr::property& field);
    static rttr::variant GetDefaultValue(const AttributeList& attributes);

    static const RequiredFieldAttribute* GetRequiredFieldAttribute(const AttributeList& attributes);
    // Required for a field without the attribute.
    static DefaultReference GetDefaultReference(const rttr::property& field);
    static DefaultReference GetDefaultReference(const AttributeList& attributes);
    static bool IsFieldRequired(const rttr::property& field);
    // True for a field without the attribute.
    static bool IsConstantValueAllowed(const rttr::property& field);
    static bool IsBindedConstantValueAllowed(const rttr::property& field);

    static bool HideFieldInInspector(const rttr::property& field);
    static bool IsComponentInfo(const rttr::property& field);

    static const ReflectionInfoAttribute* GetReflectionInfoAttribute(const rttr::property& field);
    static bool IsReflectionInfo(const rttr::property& field);
    // Fields for a field without the attribute.
    static ReflectionType GetReflectionType(const rttr::property& field);
    // False for a field without the attribute.
    static bool RequiresWrite(const rttr::property& field);

    static const ReflectionReturnInfoAttribute* GetReflectionReturnInfoAttribute(const rttr::property& field);
    static bool IsReflectionReturnInfo(const rttr::property& field);
    // The return type, or an invalid type without the attribute.
    static rttr::type GetReflectionReturnType(const rttr::property& field);

    // The type whose name the object's field `referenceField` holds (a text or a string
    // parameter), looked up as EngineTools::GetType does. Invalid without the attribute, for
    // an empty name or an unknown type.
    static rttr::type GetReflectionReferenceFieldType(const rttr::property& field, const Engine::Object& object);
    // The type of the member whose name the object's field `referenceField` holds, on the type
    // named by the field `referenceComponent`: a property's type before a field's. Invalid
    // when any of it cannot be found.
    static rttr::type GetReferenceReturnFieldType(const rttr::property& field, const Engine::Object& object);

    // The class's InfoAttribute texts, or the empty string.
    static std::string GetCategory(const Engine::Object& object);
    static std::string GetCategory(const rttr::type& type);
    static std::string GetDescription(const Engine::Object& object);
    static std::string GetDescription(const rttr::type& type);
    static std::string GetInfoUrl(const Engine::Object& object);
    static std::string GetInfoUrl(const rttr::type& type);
};

} // namespace StateMachine
