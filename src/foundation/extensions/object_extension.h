#pragma once

#include "engine/core/object.h"
#include "foundation/extensions/type_extension.h"
#include "foundation/serialization/custom_serializer.h"

#include <rttr/type.h>

#include <stdexcept>

namespace Qor::Extensions {

class ObjectExtension {
public:
    ObjectExtension() = delete;

    // A deep copy through the object-graph serializer: the copy shares nothing with the
    // source. Throws std::invalid_argument when T (the static type) is not serializable,
    // before the value is looked at. A null source gives null; a failed copy gives none.
    template <class T>
    static T Clone(const T& source)
    {
        if (!TypeExtension::IsSerializable(rttr::type::get<T>()))
            throw std::invalid_argument("The type must be serializable. (Parameter 'source')");
        if constexpr (Engine::Reflection::detail::IsShared<T>::value) {
            if (!source)
                return nullptr;
        }
        const auto bytes = CustomSerializer::SerializeToBytes(source);
        return bytes ? CustomSerializer::DeserializeFromBytes<T>(*bytes) : T{};
    }

    // In play mode the ordinary end-of-frame destruction, otherwise immediate. The engine has
    // no separate asset store, so allowDestroyingAssets changes nothing.
    static void Destroy(Engine::Object* object, bool allowDestroyingAssets);
};

} // namespace Qor::Extensions
