/*
 * Builds a tween with one relative property, so the eased value scales the strength directly: with
 * strength 2 on x, an eased 0.5 shows the start value plus 1.
 */
#include "engine/tween/tween_punch.h"

#include "engine/tween/tween_properties.h"

namespace Engine {

std::shared_ptr<Tween> TweenPunch::Create(const Object* target, Value value, const Vector3& strength, float duration,
                                          TweenConfig config)
{
    config.ease = TweenEaseType::Punch;
    std::shared_ptr<Tween> tween = Tween::Create(target, duration, config);
    tween->Add(value == Value::LocalScale ? TweenProperties::LocalScale(strength, true)
                                          : TweenProperties::LocalPosition(strength, true));
    return tween;
}

} // namespace Engine
