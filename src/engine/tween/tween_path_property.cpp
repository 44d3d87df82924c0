/*
 * Drives a transform value from a path. Bind checks the path and finds the transform, ReadStart
 * only notes the direction, and Apply writes the point for the eased progress.
 */
#include "engine/tween/tween_path_property.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_properties.h"

namespace Engine {

TweenPathProperty::TweenPathProperty(TweenPath path, Value value) : path_(std::move(path)), value_(value) {}

bool TweenPathProperty::Bind(Object& target)
{
    if (!path_.valid()) {
        Log::Error("Tween: a path needs at least two points (\"" + target.name() + "\")", &target);
        return false;
    }
    transform_ = Handle<Transform>(TweenProperties::TransformOf(target));
    return static_cast<bool>(transform_);
}

// The path's points are where it runs; `from` runs it from its last point to its first.
void TweenPathProperty::ReadStart(bool from) { from_ = from; }

void TweenPathProperty::Apply(float /*progress*/, float eased)
{
    Transform* t = transform_.Get();
    if (!t)
        return;
    // With from_, an eased 0.25 reads the path at 0.75. The path clamps the fraction, so an
    // overshooting ease rests at an end of the path instead of leaving it.
    const Vector3 point = path_.PointAtLength(from_ ? 1.0f - eased : eased);
    switch (value_) {
    case Value::Position: t->SetPosition(point); break;
    case Value::LocalPosition: t->SetLocalPosition(point); break;
    case Value::LocalScale: t->SetLocalScale(point); break;
    }
}

} // namespace Engine
