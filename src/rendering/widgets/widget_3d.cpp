/*
 * Runs each touch as a small state machine. TouchBegin records the finger and starts a timer,
 * HoldTimer marks a hold once minHoldTime has passed, and TouchEnd chooses between click and hold
 * release by the flag the timer left. Signals go out as a message first and as a callback second.
 */
#include "rendering/widgets/widget_3d.h"

#include "engine/core/time.h"
#include "foundation/jobs/coroutine.h"

Widget3D::~Widget3D()
{
    StopHoldTimer();
}

void Widget3D::OnTouchEnter(Engine::Touch touch) { TouchBegin(touch); }
void Widget3D::OnTouchExit(Engine::Touch touch) { TouchEnd(touch); }
void Widget3D::OnTouchEnded(Engine::Touch touch) { TouchEnd(touch); }

void Widget3D::OnTouchMove(Engine::Touch touch)
{
    SendMessage("OnMove", touch);
    if (!Move.Empty())
        Move.Invoke(touch);
}

void Widget3D::TouchBegin(const Engine::Touch& touch)
{
    // The other input path announcing the same touch again.
    if (isTouched && touch.fingerId == fingerId)
        return;
    StopHoldTimer();
    fingerId = touch.fingerId;
    touchTime = 0.0f;
    isTouched = true;
    isHold = false;
    SendMessage("OnPress", true);
    if (!Press.Empty())
        Press.Invoke(true);
    holdCoroutine = Qor::Coroutine::Create(HoldTimer(Engine::Handle<Widget3D>(this)));
}

void Widget3D::TouchEnd(const Engine::Touch& /*touch*/)
{
    // Both flags are read before any signal goes out, because a handler may change them. After a
    // finished end both are false, so a repeated end sends nothing.
    const bool wasTouched = isTouched;
    const bool wasHold = isHold;
    if (wasTouched) {
        SendMessage("OnPress", false);
        if (!Press.Empty())
            Press.Invoke(false);
    }
    // With minHoldTime at 1.5, a touch ended after 1 s gives a click, one ended after 2 s a hold
    // release.
    if (wasHold) {
        SendMessage("OnHoldRelease");
        if (!HoldReleased.Empty())
            HoldReleased.Invoke();
    } else if (wasTouched) {
        SendMessage("OnClick");
        if (!Click.Empty())
            Click.Invoke();
    }
    StopHoldTimer();
    isTouched = false;
    isHold = false;
    touchTime = 0.0f;
    fingerId = -1;
}

void Widget3D::OnDisable()
{
    StopHoldTimer();
    Qor::CachedComponent::OnDisable();
}

void Widget3D::StopHoldTimer()
{
    if (holdCoroutine && holdCoroutine->IsRunning())
        holdCoroutine->KillCoroutine();
    holdCoroutine.reset();
}

Engine::Routine Widget3D::HoldTimer(Engine::Handle<Widget3D> self)
{
    // The first pass runs inside the start: the touch begins at 0 s.
    co_yield nullptr;
    // The handle is resolved anew on each pass, since the widget can be destroyed between two
    // passes.
    while (Widget3D* widget = self.Get()) {
        if (!widget->isTouched)
            co_return;
        widget->touchTime += Engine::Time::deltaTime();
        if (widget->touchTime >= widget->minHoldTime) {
            widget->isHold = true;
            // Dropped before the signals: a hold handler that ends the touch or disables the
            // widget reaches StopHoldTimer, which would otherwise kill the routine that is still
            // running here.
            widget->holdCoroutine.reset();
            widget->SendMessage("OnHold");
            if (!widget->Hold.Empty())
                widget->Hold.Invoke();
            co_return;
        }
        co_yield nullptr;
    }
}
