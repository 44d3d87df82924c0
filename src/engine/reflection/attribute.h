#pragma once

#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include <memory>
#include <vector>

namespace Engine::Reflection {

// Base of the annotations carried by reflected classes and fields (editor hints,
// verification rules, setting keys). Attributes are immutable once registered.
class Attribute {
    RTTR_ENABLE()
public:
    virtual ~Attribute() = default;
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

// Marks a field that the authoring tools leave out of their editors.
struct HideInInspector : Attribute {};

} // namespace Engine::Reflection
