/*
 * Builds the properties a tween can animate on a transform or rect transform. Each factory returns
 * a TweenValueProperty holding a binder, which looks up the target's transform when it is run and
 * fills in a getter and a setter. ResolveNamed does the lookup for properties reached by name
 * through rttr. Targets that don't fit are logged and reported as false, null or an empty
 * optional.
 */
#include "engine/tween/tween_properties.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_rect_access.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

// A value of the target's transform, reached through a member getter and setter.
template <class T, class Get, class Set>
std::unique_ptr<TweenProperty> TransformValue(T end, bool relative, Get read, Set write)
{
    // The binder captures only the two accessors, not a target; the target arrives when it is
    // called. On failure it returns false and leaves get and set unassigned.
    auto binder = [read, write](Object& target, auto& get, auto& set) {
        Transform* transform = TweenProperties::TransformOf(target);
        if (!transform)
            return false;
        // Both closures hold a handle rather than a raw pointer, so a transform that dies during
        // the tween is noticed: reads then give a default T and writes do nothing.
        const Handle<Transform> kept(transform);
        get = [kept, read] { return kept ? read(*kept.Get()) : T{}; };
        set = [kept, write](const T& value) {
            if (kept)
                write(*kept.Get(), value);
        };
        return true;
    };
    return std::make_unique<TweenValueProperty<T>>(std::move(binder), std::move(end), relative);
}

std::unique_ptr<TweenProperty> RectValue(TweenRectValue which, const Vector2& end, bool relative)
{
    auto binder = [which](Object& target, auto& get, auto& set) {
        // The cast gives null both for a plain Transform and for a target without one, so either
        // ends in the error below.
        auto* rect = dynamic_cast<RectTransform*>(TweenProperties::TransformOf(target));
        if (!rect) {
            Log::Error("Tween: \"" + target.name() + "\" has no rect transform to tween", &target);
            return false;
        }
        const Handle<RectTransform> kept(rect);
        get = [kept, which] { return kept ? TweenReadRect(*kept.Get(), which) : Vector2{}; };
        set = [kept, which](const Vector2& value) {
            if (kept)
                TweenWriteRect(*kept.Get(), which, value);
        };
        return true;
    };
    return std::make_unique<TweenValueProperty<Vector2>>(std::move(binder), end, relative);
}

} // namespace

// Accepts the transform itself, a component or a scene object, tried in that order. The error is
// logged only when the target is none of these; a null from transform() is passed on silently, so
// callers test the result.
Transform* TweenProperties::TransformOf(Object& target)
{
    if (auto* transform = dynamic_cast<Transform*>(&target))
        return transform;
    if (auto* component = dynamic_cast<Component*>(&target))
        return component->transform();
    if (auto* object = dynamic_cast<SceneObject*>(&target))
        return object->transform();
    Log::Error("Tween: \"" + target.name() + "\" has no transform to tween", &target);
    return nullptr;
}

std::unique_ptr<TweenProperty> TweenProperties::Position(const Vector3& end, bool relative)
{
    // T is named explicitly, and the lambdas fix which pair of accessors is used; the factories
    // below differ only in these.
    return TransformValue<Vector3>(
        end, relative, [](const Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

std::unique_ptr<TweenProperty> TweenProperties::LocalPosition(const Vector3& end, bool relative)
{
    return TransformValue<Vector3>(
        end, relative, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

std::unique_ptr<TweenProperty> TweenProperties::Rotation(const Quaternion& end, bool relative)
{
    return TransformValue<Quaternion>(
        end, relative, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); });
}

std::unique_ptr<TweenProperty> TweenProperties::LocalRotation(const Quaternion& end, bool relative)
{
    return TransformValue<Quaternion>(
        end, relative, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); });
}

std::unique_ptr<TweenProperty> TweenProperties::LocalScale(const Vector3& end, bool relative)
{
    return TransformValue<Vector3>(
        end, relative, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

std::unique_ptr<TweenProperty> TweenProperties::AnchoredPosition(const Vector2& end, bool relative)
{
    return RectValue(TweenRectValue::AnchoredPosition, end, relative);
}

// Unlike the transform values, this and AnchoredPosition pass a TweenRectValue, and the shared
// rect functions choose the field by it.
std::unique_ptr<TweenProperty> TweenProperties::SizeDelta(const Vector2& end, bool relative)
{
    return RectValue(TweenRectValue::SizeDelta, end, relative);
}

std::optional<rttr::property> TweenProperties::ResolveNamed(Object& target, const std::string& name,
                                                            const rttr::type& type)
{
    // Taken from the object rather than from Object, so that rttr can give the derived type, where
    // the class is set up for it, and find properties declared there.
    const rttr::type actual = rttr::type::get(target);
    const rttr::property property = actual.get_property(name);
    if (!property.is_valid()) {
        Log::Error("Tween: " + actual.get_name().to_string() + " \"" + target.name() + "\" has no property \"" +
                       name + "\"",
                   &target);
        return std::nullopt;
    }
    // The types must match exactly, with no conversion: a double property is refused when float is
    // asked for. A read-only one is refused too, since a tween has to write its value.
    if (property.get_type() != type || property.is_readonly()) {
        Log::Error("Tween: the property \"" + name + "\" of " + actual.get_name().to_string() + " \"" +
                       target.name() + "\" is not a writable " + type.get_name().to_string(),
                   &target);
        return std::nullopt;
    }
    return property;
}

} // namespace Engine
