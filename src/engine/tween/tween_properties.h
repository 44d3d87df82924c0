#pragma once

#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_property.h"
#include "engine/tween/tween_value_property.h"

#include <rttr/property.h>
#include <rttr/type.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

class Transform;

// The properties a tween can drive on its target. The transform ones take the target's
// transform (the target itself, a component's or a scene object's); the rect ones need a
// rect transform there. With `relative`, the end is an offset from the start value.
class TweenProperties {
public:
    static std::unique_ptr<TweenProperty> Position(const Vector3& end, bool relative = false);
    static std::unique_ptr<TweenProperty> LocalPosition(const Vector3& end, bool relative = false);
    static std::unique_ptr<TweenProperty> Rotation(const Quaternion& end, bool relative = false);
    static std::unique_ptr<TweenProperty> LocalRotation(const Quaternion& end, bool relative = false);
    static std::unique_ptr<TweenProperty> LocalScale(const Vector3& end, bool relative = false);
    static std::unique_ptr<TweenProperty> AnchoredPosition(const Vector2& end, bool relative = false);
    static std::unique_ptr<TweenProperty> SizeDelta(const Vector2& end, bool relative = false);

    // A float, int, Color, Vector2, Vector3 or Quaternion registered on the target's class
    // under `name`, resolved once through the reflection registry. An unknown name, or a
    // value of another type, is logged as an error.
    template <class T>
    static std::unique_ptr<TweenProperty> Named(std::string name, T end, bool relative = false)
    {
        auto binder = [name = std::move(name)](Object& target, auto& get, auto& set) {
            const std::optional<rttr::property> found = ResolveNamed(target, name, rttr::type::get<T>());
            if (!found)
                return false;
            const rttr::property property = *found;
            const Handle<Object> owner(&target);
            get = [owner, property] { return owner ? property.get_value(*owner.Get()).template get_value<T>() : T{}; };
            set = [owner, property](const T& value) {
                if (owner)
                    property.set_value(*owner.Get(), value);
            };
            return true;
        };
        return std::make_unique<TweenValueProperty<T>>(std::move(binder), std::move(end), relative);
    }

    // A value read and written through the given functions; the target only owns the tween.
    template <class T>
    static std::unique_ptr<TweenProperty> Accessor(typename TweenValueProperty<T>::Getter getter,
                                                   typename TweenValueProperty<T>::Setter setter, T end,
                                                   bool relative = false)
    {
        auto binder = [getter = std::move(getter), setter = std::move(setter)](Object&, auto& get, auto& set) {
            get = getter;
            set = setter;
            return true;
        };
        return std::make_unique<TweenValueProperty<T>>(std::move(binder), std::move(end), relative);
    }

    // The transform of a tween target, or null after logging that it has none.
    static Transform* TransformOf(Object& target);

private:
    static std::optional<rttr::property> ResolveNamed(Object& target, const std::string& name, const rttr::type& type);
};

} // namespace Engine
