#include "behaviour/engine_tools.h"

#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/handle_types.h"

#include <string>

namespace StateMachine {

rttr::type EngineTools::GetParameterType(const rttr::type& valueType)
{
    const rttr::type type = valueType.is_wrapper() ? valueType.get_wrapped_type() : valueType;
    if (type == rttr::type::get<float>())
        return rttr::type::get<FloatParameter>();
    if (type == rttr::type::get<std::int32_t>())
        return rttr::type::get<IntParameter>();
    if (type == rttr::type::get<std::string>())
        return rttr::type::get<StringParameter>();
    if (type == rttr::type::get<Engine::Vector2>())
        return rttr::type::get<Vector2Parameter>();
    if (type == rttr::type::get<Engine::Vector3>())
        return rttr::type::get<Vector3Parameter>();
    const rttr::type pointee = type.is_pointer() ? type.get_raw_type() : type;
    if (pointee.is_derived_from<Engine::Object>() || Engine::HandleTypes::Find(type))
        return rttr::type::get<ObjectParameter>();
    if (type == rttr::type::get<Engine::Color>())
        return rttr::type::get<ColorParameter>();
    return rttr::type::get<SystemObjectParameter>();
}

} // namespace StateMachine
