#pragma once

#include "engine/reflection/attribute.h"

#include <rttr/type.h>

#include <string>

namespace Qor::StateMachine::Parameters {

// Authoring metadata on a reference field of an action or a condition: what may fill it
// (a constant, a binding, or either), whether it must be bound, and the object class a
// binding should hold. Read by the editor and the asset verifier.
class ParameterAttribute : public Engine::Reflection::Attribute {
public:
    enum class Type : int { ConstantValue = 1, ParameterReference = 2, All = -1 };
    enum class OptionalType : int { Default = 0, Optional = 1, Required = 2 };

    ParameterAttribute() = default;
    explicit ParameterAttribute(Type allowed, OptionalType optionalType = OptionalType::Default)
        : allowedType_(allowed), optional_(optionalType)
    {
    }

    Type AllowedType() const { return allowedType_; }
    void SetAllowedType(Type value) { allowedType_ = value; }
    const std::string& Help() const { return help_; }
    void SetHelp(std::string value) { help_ = std::move(value); }
    OptionalType Optional() const { return optional_; }
    void SetOptional(OptionalType value) { optional_ = value; }
    const rttr::type& ClassType() const { return classType_; }
    // An invalid type changes nothing; a type that is no engine object is logged and
    // changes nothing.
    void SetClassType(const rttr::type& value);

private:
    Type allowedType_ = Type::All;
    rttr::type classType_ = rttr::type::get<void>();
    std::string help_;
    OptionalType optional_ = OptionalType::Default;
};

} // namespace Qor::StateMachine::Parameters
