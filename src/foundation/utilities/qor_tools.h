#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/reflection/registry.h"
#include "foundation/pools/cached_list.h"

#include <rttr/type.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {
class SceneObject;
}

namespace Qor::General {

class QORTools {
public:
    QORTools() = delete;

    static void SetActive(Engine::SceneObject* object, bool active);
    // Nothing for a missing object. In the editor outside play mode at once; otherwise a
    // scene object goes through SceneObjectExtension::Destroy (its hierarchy hears
    // "OnParentBeingDestroyed" first) and any other object through the deferred destroy.
    // The engine keeps no separate asset store, so allowDestroyAssets changes nothing.
    static void DestroyImmediate(Engine::Object* object, bool allowDestroyAssets = false);

    // A uniformly drawn member of T whose bits all lie inside the mask (every member for
    // a mask of −1; a member of value 0 always qualifies), or 0 when none does. T must be
    // registered with the reflection, which lists its members; an unregistered T logs an
    // error and gives 0.
    template <class T>
    static T GetRandomEnumValue(T mask)
    {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        const Engine::Reflection::EnumInfo* info = Engine::Reflection::FindEnum(rttr::type::get<T>());
        if (!info) {
            Engine::Log::Error("QORTools.GetRandomEnumValue: " + std::string(rttr::type::get<T>().get_name()) +
                               " is not a registered enumeration");
            return T{};
        }
        const auto bits = static_cast<std::int64_t>(mask);
        auto members = CachedList<std::int64_t>::Get();
        for (const auto& member : info->members)
            if (bits == -1 || (member.value & ~bits) == 0)
                members->push_back(member.value);
        if (members->empty())
            return T{};
        const int index = Engine::Random::Range(0, static_cast<int>(members->size()));
        return static_cast<T>((*members)[static_cast<std::size_t>(index)]);
    }
};

} // namespace Qor::General
