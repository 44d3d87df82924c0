#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "foundation/singletons/cached_component.h"

#include <memory>

namespace Qor {
class Coroutine;
}

// Turns the touch messages the input layer sends to a touched object into press, click,
// hold and hold-release signals, as messages to the object's components and as events.
// The touch begins with "OnTouchEnter" and ends with "OnTouchExit" or "OnTouchEnded":
// the two input paths send different ends, and a second begin or end of the same touch
// does nothing, so both paths at once still give one press and one click.
class Widget3D : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    ~Widget3D() override;

    Engine::Callback<void(bool)> Press; // true on the touch's begin, false on its end
    Engine::Callback<void()> Click;       // ended before the hold time
    Engine::Callback<void()> Hold;        // lasted minHoldTime
    Engine::Callback<void()> HoldReleased; // a held touch ended
    Engine::Callback<void(const Engine::Touch&)> Move;

    bool isTouched = false;
    bool isHold = false;
    float touchTime = 0.0f; // seconds the current touch has lasted
    std::shared_ptr<Qor::Coroutine> holdCoroutine;
    float minHoldTime = 1.5f;

    // The input layer's messages.
    void OnTouchEnter(Engine::Touch touch);
    void OnTouchExit(Engine::Touch touch);
    void OnTouchEnded(Engine::Touch touch);
    void OnTouchMove(Engine::Touch touch);

    void OnDisable() override;

protected:
    Widget3D() = default;

private:
    void TouchBegin(const Engine::Touch& touch);
    void TouchEnd(const Engine::Touch& touch);
    void StopHoldTimer();
    static Engine::Routine HoldTimer(Engine::Handle<Widget3D> self);

    int fingerId = -1; // of the current touch
};
