#include "engine/core/object_copy.h"

#include "engine/core/handle_types.h"
#include "engine/core/object.h"

#include <rttr/property.h>
#include <rttr/type.h>

namespace Engine {

void CopyRegisteredFields(const Object& source, Object& target, const ReferenceRemap& remap)
{
    const rttr::type type = rttr::type::get(source);
    for (const auto& property : type.get_properties()) {
        if (property.is_readonly() || property.is_static())
            continue;
        rttr::variant value = property.get_value(source);
        if (!value.is_valid())
            continue;
        if (remap) {
            if (const HandleTypeInfo* info = HandleTypes::Find(value.get_type())) {
                if (Object* referenced = info->get(value))
                    value = info->make(remap(referenced));
            }
        }
        property.set_value(target, value);
    }
}

} // namespace Engine
