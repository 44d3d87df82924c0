#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_property.h"

namespace Engine {

class Transform;

// Moves the target's position, local position or local scale along a path at a steady
// speed: the eased progress is the fraction of the path's length covered.
class TweenPathProperty : public TweenProperty {
public:
    enum class Value { Position, LocalPosition, LocalScale };

    TweenPathProperty(TweenPath path, Value value);

    // A path of fewer than two points is logged and left out.
    bool Bind(Object& target) override;
    void ReadStart(bool from) override;
    void Apply(float progress, float eased) override;

private:
    TweenPath path_;
    Value value_;
    bool from_ = false;
    Handle<Transform> transform_;
};

} // namespace Engine
