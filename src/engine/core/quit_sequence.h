#pragma once

#include "engine/core/hook_list.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Component;
class Runtime;

// Quitting: the quit hooks of every woken component, the runtime's quit hooks, then the
// teardown of every object. Asked for inside a frame, it runs at the end of that frame, so
// no hook frees the component that is running it. Also the application's pause and focus
// notices, which reach every woken component the same way.
class QuitSequence {
public:
    explicit QuitSequence(Runtime& runtime) : runtime_(runtime) {}

    void Request() { requested_ = true; }
    bool requested() const { return requested_; }
    bool quitting() const { return quitting_; }
    bool hasQuit() const { return hasQuit_; }
    void Run();
    // Destroys every object, persistent ones too; objects created meanwhile wake, never
    // start, and go in a later, bounded round.
    void Teardown();

    HookList& hooks() { return hooks_; }
    // Calls `hook` on every woken component of the loaded scenes and the persistent one, in
    // hierarchy order, over a snapshot.
    void ForEachWokenComponent(const std::function<void(Component&)>& hook);

private:
    Runtime& runtime_;
    HookList hooks_;
    bool requested_ = false;
    bool quitting_ = false;
    bool hasQuit_ = false;
};

} // namespace Engine
