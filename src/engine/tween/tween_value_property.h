#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_property.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// A value of type T (float, int, Color, Vector2, Vector3 or Quaternion) read and written
// through a getter and a setter, driven from its start value to an end value: an absolute
// one, or an offset from the start (a rotation's offset turns the start rotation).
template <class T>
class TweenValueProperty : public TweenProperty {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Finds the getter and setter on the target; false after logging why.
    using Binder = std::function<bool(Object& target, Getter& get, Setter& set)>;

    TweenValueProperty(Binder binder, T end, bool relative)
        : binder_(std::move(binder)), end_(std::move(end)), relative_(relative)
    {
    }

    bool Bind(Object& target) override { return binder_ && binder_(target, get_, set_) && get_ && set_; }

    void ReadStart(bool from) override
    {
        const T current = get_();
        const T end = relative_ ? Offset(current, end_) : end_;
        from_ = from ? end : current;
        to_ = from ? current : end;
    }

    void Apply(float /*progress*/, float eased) override { set_(Interpolate(from_, to_, eased)); }

    static T Offset(const T& start, const T& offset)
    {
        if constexpr (std::is_same_v<T, Quaternion>)
            return start * offset;
        else
            return start + offset;
    }

    static T Interpolate(const T& a, const T& b, float t)
    {
        if constexpr (std::is_same_v<T, float>)
            return Mathf::LerpUnclamped(a, b, t);
        else if constexpr (std::is_same_v<T, int>)
            return Mathf::RoundToInt(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
        else if constexpr (std::is_same_v<T, Quaternion>)
            return Quaternion::SlerpUnclamped(a, b, t);
        else
            return T::LerpUnclamped(a, b, t);
    }

private:
    Binder binder_;
    Getter get_;
    Setter set_;
    T end_;
    bool relative_ = false;
    T from_{};
    T to_{};
};

} // namespace Engine
