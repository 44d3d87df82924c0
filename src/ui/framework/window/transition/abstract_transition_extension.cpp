/*
 * Starts many transitions and reports one completion. TweenIn and TweenOut share TweenAll, which
 * collects the participants, then gives each the same callback, counting down in a shared Pending.
 */
#include "ui/framework/window/transition/abstract_transition_extension.h"

#include "ui/framework/window/transition/abstract_transition.h"

#include <memory>
#include <utility>

namespace Qor::UI::Transition {

namespace {

// Owned jointly by the callbacks, so it outlives the TweenAll call. `live` is the group's flag for
// this run; once it is false, late completions are ignored and onComplete stays uncalled.
struct Pending {
    std::shared_ptr<const bool> live;
    std::size_t count = 0;
    std::function<void()> onComplete;
};

void TweenAll(const TransitionList& transitions, bool tweenIn, float delay, std::function<void()> onComplete,
              TransitionGroup* group)
{
    std::vector<Engine::Handle<AbstractTransition>> taking;
    for (const auto& handle : transitions) {
        AbstractTransition* transition = handle.Get();
        if (transition && transition->enabled() && (tweenIn ? transition->ShouldTweenIn() : transition->ShouldTweenOut()))
            taking.push_back(handle);
    }
    auto pending = std::make_shared<Pending>();
    // Begin comes before the empty check, so even a run without participants supersedes the
    // group's last one.
    pending->live = group ? group->Begin() : std::make_shared<const bool>(true);
    // The full count is set before anything starts: with three participants, one that completes
    // during its own start leaves 2 and cannot end the run early.
    pending->count = taking.size();
    pending->onComplete = std::move(onComplete);
    if (taking.empty()) {
        if (auto done = std::move(pending->onComplete))
            done();
        return;
    }
    auto completed = [pending](AbstractTransition&) {
        if (!*pending->live || pending->count == 0)
            return;
        // Moved out before the call, so the callback can run only once.
        if (--pending->count == 0)
            if (auto done = std::move(pending->onComplete))
                done();
    };
    for (const auto& handle : taking) {
        AbstractTransition* transition = handle.Get();
        if (!transition)
            continue;
        if (tweenIn)
            transition->TweenIn(delay, nullptr, completed);
        else
            transition->TweenOut(delay, nullptr, completed);
    }
}

} // namespace

void AbstractTransitionExtension::TweenIn(const TransitionList& transitions, float delay,
                                          std::function<void()> onComplete, TransitionGroup* group)
{
    TweenAll(transitions, true, delay, std::move(onComplete), group);
}

void AbstractTransitionExtension::TweenOut(const TransitionList& transitions, float delay,
                                           std::function<void()> onComplete, TransitionGroup* group)
{
    TweenAll(transitions, false, delay, std::move(onComplete), group);
}

} // namespace Qor::UI::Transition
