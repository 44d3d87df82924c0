/*
 * Wraps a single Tween that carries one float property built from a getter and a setter. To builds
 * and prepares it, and the instance methods forward to it. When To got no setter there is no inner
 * tween, and those calls do nothing. The static queries go to the current tween engine and treat a
 * missing engine as having no tweens.
 */
#include "engine/tween/float_tween.h"

#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_properties.h"

namespace Engine {

std::shared_ptr<FloatTween> FloatTween::To(const Object* target, const Getter& get, Setter set, float endValue,
                                           float duration)
{
    std::shared_ptr<FloatTween> result(new FloatTween());
    // The result is still a valid object, so callers can chain SetDelay and OnComplete without a
    // null test.
    if (!set)
        return result;
    TweenConfig config;
    config.ease = TweenEaseType::Linear;
    result->tween_ = Tween::Create(target, duration, config);
    // Without a getter the tween starts from 0.
    Getter read = get ? get : Getter([] { return 0.0f; });
    result->tween_->Add(TweenProperties::Accessor<float>(std::move(read),
                                                         [set = std::move(set)](const float& v) { set(v); }, endValue));
    // The fade starts from the value the target has now.
    result->tween_->Prepare();
    return result;
}

FloatTween& FloatTween::SetDelay(float seconds)
{
    if (tween_)
        tween_->SetDelay(seconds);
    return *this;
}

FloatTween& FloatTween::OnComplete(std::function<void()> handler)
{
    if (tween_)
        tween_->OnComplete(std::move(handler));
    return *this;
}

void FloatTween::Kill()
{
    if (tween_)
        tween_->Kill();
}

void FloatTween::KillAll(const Object* target)
{
    if (TweenEngine* engine = TweenEngine::Current())
        engine->KillAll(target);
}

bool FloatTween::IsTweening(const Object* target)
{
    const TweenEngine* engine = TweenEngine::Current();
    return engine && engine->IsTweening(target);
}

} // namespace Engine
