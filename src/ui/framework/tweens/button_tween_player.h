#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_ease.h"
#include "engine/tween/tween_property.h"

#include <memory>

namespace Qor::UI {

// The one tween of a button's feedback (canvas or widget side), made once and reused for
// every press: paused between uses, kept after it completes. Playing forward starts from
// where the tween stands, with the resting value read again first, so a press during the
// spring-back continues from the present state; playing backward turns it round there.
class ButtonTweenPlayer {
public:
    bool made() const { return tween_ != nullptr; }
    // Makes the tween on the target, paused and kept; `owner` is the log context when there
    // is no target.
    Engine::Tween& Make(const Engine::Object* target, float time, float delay, Engine::TweenUpdateMode mode,
                        std::unique_ptr<Engine::TweenProperty> property, const Engine::Object* owner);
    // The tween; Make must have run.
    Engine::Tween& tween() { return *tween_; }

    static void PlayForward(Engine::Tween& tween, Engine::TweenEaseType ease);
    static void PlayBackward(Engine::Tween& tween, Engine::TweenEaseType ease);
    // Shows the resting value and holds the tween there. A tween never made has nothing to
    // show yet: making it now would take the present value as the resting one.
    void Rewind();
    void Kill();

private:
    std::shared_ptr<Engine::Tween> tween_;
};

} // namespace Qor::UI
