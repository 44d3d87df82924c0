/*
 * Turns timeline progress into property values. Create registers the tween, Add binds properties
 * to the target, and Render reads the start values if needed, eases the progress and applies it to
 * the properties in the order they were added.
 */
#include "engine/tween/tween.h"

namespace Engine {

Tween::Tween(const Object* target, float duration, const TweenConfig& config)
    : TweenBase(target, false, duration, config), ease_(config.ease), curve_(config.easeCurve), from_(config.from)
{
}

std::shared_ptr<Tween> Tween::Create(const Object* target, float duration, const TweenConfig& config)
{
    // Owned by a shared_ptr before registering, since Register takes one and replays later call
    // shared_from_this.
    std::shared_ptr<Tween> tween(new Tween(target, duration, config));
    Register(tween);
    return tween;
}

Tween& Tween::Add(std::unique_ptr<TweenProperty> property)
{
    Object* owner = target();
    if (!property || inert() || !owner || !property->Bind(*owner))
        return *this;
    // Prepare does nothing a second time, so a property added after it has to read its start value
    // here.
    if (prepared_)
        property->ReadStart(from_);
    properties_.push_back(std::move(property));
    return *this;
}

Tween& Tween::SetEase(TweenEaseType ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetEaseCurve(std::optional<AnimationCurve> curve)
{
    curve_ = std::move(curve);
    return *this;
}

void Tween::Prepare()
{
    if (!prepared_)
        ReadStartValues();
}

void Tween::ReadStartValues()
{
    // prepared_ is left as it was, so an unprepared tween can still try later.
    if (inert() || !target())
        return;
    prepared_ = true;
    for (const auto& property : properties_)
        property->ReadStart(from_);
}

void Tween::Render(float progress)
{
    Prepare();
    // Properties get both the plain and the eased progress.
    const float eased = TweenEase::Evaluate(ease_, progress, curve_ ? &*curve_ : nullptr);
    for (const auto& property : properties_)
        property->Apply(progress, eased);
}

} // namespace Engine
