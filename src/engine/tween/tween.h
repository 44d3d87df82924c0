#pragma once

#include "engine/tween/tween_base.h"
#include "engine/tween/tween_property.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A tween of properties of one target object, eased over its duration; without
// properties it is a timer. Built registered with the current runtime's tween engine:
//
//   auto tween = Tween::Create(button, 0.2f, {.ease = TweenEaseType::Linear, .keepAfterCompletion = true});
//   tween->Add(TweenProperties::LocalScale({0.98f, 0.98f, 0.98f}));
//
// The start values are read once, when the tween is first prepared (at its first shown
// point, or by Prepare), and kept across plays until ReadStartValues reads them again.
class Tween : public TweenBase {
public:
    static std::shared_ptr<Tween> Create(const Object* target, float duration, const TweenConfig& config = {});

    // Binds the property to the target; one the target lacks is left out (logged).
    Tween& Add(std::unique_ptr<TweenProperty> property);

    Tween& SetEase(TweenEaseType ease);
    // Read by the AnimationCurve ease.
    Tween& SetEaseCurve(std::optional<AnimationCurve> curve);
    TweenEaseType ease() const { return ease_; }
    bool isFrom() const { return from_; }

    // Reads the start values now, when they have not been read yet.
    void Prepare();
    // Reads the start values from the target again, whether or not they were read before.
    void ReadStartValues();

protected:
    Tween(const Object* target, float duration, const TweenConfig& config);
    void Render(float progress) override;

private:
    std::vector<std::unique_ptr<TweenProperty>> properties_;
    TweenEaseType ease_ = TweenEase::kDefault;
    std::optional<AnimationCurve> curve_;
    bool from_ = false;
    bool prepared_ = false;
};

} // namespace Engine
