/*
 * Runs the gesture recognizers once per frame from a hook on the runtime's pointer phase.
 * Recognizers are held weakly between frames; each step locks the live ones into a second list and
 * feeds them the same touches and time. Handlers may therefore add, remove or release recognizers
 * while a step is running.
 */
#include "engine/gestures/gesture_kit.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

#include <algorithm>

namespace Engine::Gestures {

GestureKit::GestureKit()
{
    // The hook keeps a bare pointer to the kit, so the kit must stay at its address; the deleted
    // copy operations also rule out moving it.
    Runtime::Current().AddPhaseHook(FramePhase::Pointer, [this] { Step(); });
}

GestureKit& GestureKit::Current() { return Runtime::Current().Service<GestureKit>(); }

void GestureKit::Add(const std::shared_ptr<GestureRecognizer>& recognizer)
{
    if (recognizer && !Contains(recognizer.get())) {
        recognizers_.push_back(recognizer);
        recognizer->inKit_ = true;
    }
}

void GestureKit::Remove(const GestureRecognizer* recognizer)
{
    // Sweeps out expired entries along with the one asked for.
    std::erase_if(recognizers_, [recognizer](const std::weak_ptr<GestureRecognizer>& held) {
        const std::shared_ptr<GestureRecognizer> live = held.lock();
        if (live && live.get() == recognizer)
            live->inKit_ = false;
        return !live || live.get() == recognizer;
    });
}

bool GestureKit::Contains(const GestureRecognizer* recognizer) const
{
    // Needed because an expired entry locks to null and would otherwise match a null argument.
    if (!recognizer)
        return false;
    return std::any_of(recognizers_.begin(), recognizers_.end(),
                       [recognizer](const std::weak_ptr<GestureRecognizer>& held) {
                           return held.lock().get() == recognizer;
                       });
}

void GestureKit::Step()
{
    if (!enabled_)
        return;
    std::erase_if(recognizers_, [](const std::weak_ptr<GestureRecognizer>& held) { return held.expired(); });
    // Iterating over strong copies keeps a recognizer alive through its own handlers, and leaves
    // recognizers_ free to change. One added during the step first hears touches in the next.
    stepping_.clear();
    for (const std::weak_ptr<GestureRecognizer>& held : recognizers_)
        if (std::shared_ptr<GestureRecognizer> recognizer = held.lock())
            stepping_.push_back(std::move(recognizer));

    const std::vector<Touch>& touches = Input::touches();
    const float now = Time::unscaledTime();
    for (const std::shared_ptr<GestureRecognizer>& recognizer : stepping_) {
        // An earlier recognizer's handler may have removed this one, or switched it or the
        // kit off.
        if (!enabled_ || !recognizer->enabled() || !recognizer->inKit_)
            continue;
        RunLogged([&] { recognizer->Step(touches, now); });
    }
    // Lets go of the strong holds; kept, they would delay the end of recognizers their owners have
    // released.
    stepping_.clear();
}

} // namespace Engine::Gestures
