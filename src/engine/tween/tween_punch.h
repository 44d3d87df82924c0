#pragma once

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

#include <memory>

namespace Engine {

// A punch: the target's local scale or local position swings out by `strength` and back,
// with the Punch ease, ending on the value it started from.
class TweenPunch {
public:
    enum class Value { LocalScale, LocalPosition };

    // The config's ease is replaced by Punch.
    static std::shared_ptr<Tween> Create(const Object* target, Value value, const Vector3& strength, float duration,
                                         TweenConfig config = {});
};

} // namespace Engine
