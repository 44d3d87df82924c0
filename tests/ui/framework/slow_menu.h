#pragma once

#include "ui/framework/menu.h"

#include <functional>
#include <utility>

namespace MenuTests {

// A menu whose transitions take their time: each tween waits until the test ends it.
class SlowMenu : public Qor::UI::Window::Menu {
    RTTR_ENABLE(Qor::UI::Window::Menu)
public:
    std::function<void()> pendingTween;
    int activations = 0;

    void FinishTween()
    {
        auto done = std::move(pendingTween);
        pendingTween = nullptr;
        if (done)
            done();
    }

protected:
    void OnActivate() override { ++activations; }
    void TweenIn(std::function<void()> done) override { pendingTween = std::move(done); }
    void TweenOut(std::function<void()> done) override { pendingTween = std::move(done); }
};

} // namespace MenuTests
