/*
 * Guards the class type of the attribute, so that it stays void or a type derived from
 * Engine::Object.
 */
#include "visualsm/core/parameter_attribute.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Qor::StateMachine::Parameters {

void ParameterAttribute::SetClassType(const rttr::type& value)
{
    // Void is the field's initial value, so passing it cannot clear a type set earlier.
    if (!value.is_valid() || value == rttr::type::get<void>())
        return;
    if (!value.is_derived_from(rttr::type::get<Engine::Object>())) {
        Engine::Log::Error("ParameterAttribute: the class type '" + std::string(value.get_name()) +
                           "' must derive from Engine.Object.");
        return;
    }
    classType_ = value;
}

} // namespace Qor::StateMachine::Parameters
