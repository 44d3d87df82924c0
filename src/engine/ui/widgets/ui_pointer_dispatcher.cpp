/*
 * Turns raw mouse and touch input into hover, press, drag, click, select and scroll messages. Step
 * picks the touches or the mouse, finds the object under each pointer, and drives it through
 * Press, Move and Release, which share the selection and the last pressed object. State is updated
 * before the matching messages go out, because a receiver may call back in here or destroy
 * objects. Each pointer keeps its own press and drag, while hover and selection are common to all.
 */
#include "engine/ui/widgets/ui_pointer_dispatcher.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/ui_camera.h"

#include <algorithm>
#include <vector>

namespace Engine::Widgets {

namespace {
constexpr int kLeftButton = 0;
}

UiPointerDispatcher::UiPointerDispatcher()
{
    // The hook holds a plain this, so the dispatcher must stay at the same address for as long as
    // the hook can run.
    Runtime::Current().AddPhaseHook(FramePhase::Pointer, [this] { Step(); });
}

UiPointerDispatcher& UiPointerDispatcher::Current() { return Runtime::Current().Service<UiPointerDispatcher>(); }

bool UiPointerDispatcher::dragging() const
{
    const auto drags = [](const Pointer& pointer) { return pointer.isPressed && pointer.dragStarted; };
    return drags(mouse_) ||
           std::any_of(touches_.begin(), touches_.end(), [&drags](const auto& entry) { return drags(entry.second); });
}

void UiPointerDispatcher::Select(SceneObject* object)
{
    if (selected_.Get() == object)
        return;
    // The old handle is copied and the new one stored before either message, so a receiver that
    // asks for the selection already gets the new object.
    const Handle<SceneObject> previous = selected_;
    selected_ = Handle<SceneObject>(object);
    Notify(previous, "OnSelect", false);
    Notify(selected_, "OnSelect", true);
}

void UiPointerDispatcher::Step()
{
    const std::vector<UiCamera*> cameras = UiCamera::list();
    if (cameras.empty())
        return;
    // The orthographic size shapes the rays, so it has to be current before any hit test of this
    // step.
    for (UiCamera* camera : cameras)
        camera->FitToRoot();
    // A negative threshold counts as 0, with which the first movement after the press starts a
    // drag.
    const float threshold = std::max(0.0f, cameras.front()->dragThreshold);
    // The mouse is sampled in every frame, so that one that moved along with the touches (as
    // a touch screen's mouse does) does not count as taken up afterwards.
    const Vector2 mousePosition = static_cast<Vector2>(Input::mousePosition());
    // In the first step there is no earlier position to compare with, so mouseSeen_ keeps the
    // starting position from passing for a movement.
    const bool mouseUsed = (mouseSeen_ && mousePosition != lastMousePosition_) ||
                           Input::GetMouseButtonDown(kLeftButton) || Input::GetMouseButtonUp(kLeftButton) ||
                           Input::mouseScrollDelta().y != 0.0f;
    mouseSeen_ = true;
    lastMousePosition_ = mousePosition;
    if (Input::touchCount() > 0) {
        StepTouches(threshold);
        return;
    }
    // An idle mouse leaves another scheme alone: after a touch nothing is hovered.
    if (mouseUsed)
        scheme_ = ControlScheme::Mouse;
    if (scheme_ == ControlScheme::Mouse)
        StepMouse(threshold);
}

void UiPointerDispatcher::StepMouse(float threshold)
{
    const Vector2 position = static_cast<Vector2>(Input::mousePosition());
    const bool down = Input::GetMouseButtonDown(kLeftButton);
    const bool up = Input::GetMouseButtonUp(kLeftButton);
    const bool held = Input::GetMouseButton(kLeftButton);
    const float scroll = Input::mouseScrollDelta().y;

    Pointer& mouse = mouse_;
    // Taken before the stored position is overwritten, else the delta would come out as zero.
    const Vector2 delta = position - mouse.position;
    mouse.position = position;
    lastEventPosition_ = position;
    const Handle<SceneObject> under(Under(position));
    hovered_ = under;

    // The hover stays with the pressed object until the button goes up.
    if (!mouse.isPressed)
        Highlight(under.Get());
    // The press comes before the release, so a button that goes down and up within one frame still
    // gives "OnPress" true, "OnPress" false and "OnClick". Move is left out in the frame of the
    // press, whose movement happened before it.
    if (down)
        Press(mouse, under.Get());
    else if (held && mouse.isPressed)
        Move(mouse, under.Get(), delta, threshold);
    if (up && mouse.isPressed) {
        Release(mouse, under.Get(), true);
        // The hover was frozen during the press, so it catches up here with what the mouse is over
        // now.
        Highlight(under.Get());
    }
    if (scroll != 0.0f)
        Notify(under, "OnScroll", scroll);
}

void UiPointerDispatcher::StepTouches(float threshold)
{
    scheme_ = ControlScheme::Touch;
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        // An unknown finger id gets a fresh entry with isPressed false. The next line then treats
        // it as just begun, even when its Began phase was never seen.
        Pointer& finger = touches_[touch.fingerId];
        const bool began = touch.phase == TouchPhase::Began || !finger.isPressed;
        const Vector2 delta = began ? Vector2::zero : touch.position - finger.position;
        finger.position = touch.position;
        lastEventPosition_ = touch.position;
        const Handle<SceneObject> under(Under(touch.position));
        hovered_ = under;

        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // A touch seen only as it ends was never pressed: it ends nothing.
            if (finger.isPressed)
                Release(finger, under.Get(), touch.phase == TouchPhase::Ended);
            // Erased only after Release, since finger refers into this map and is invalid from
            // here on.
            touches_.erase(touch.fingerId);
            // A lifted finger hovers nothing: the hover goes back to what a finger still down
            // holds, else to none.
            const auto down = std::find_if(touches_.begin(), touches_.end(),
                                           [](const auto& entry) { return entry.second.isPressed; });
            // The map is ordered by finger id, so with several fingers still down the lowest id
            // gets the hover.
            Highlight(down == touches_.end() ? nullptr : down->second.pressed.Get());
            if (down == touches_.end())
                hovered_.Reset();
            continue;
        }
        // A touch hovers what it went down on for as long as it is down.
        if (began) {
            Highlight(under.Get());
            Press(finger, under.Get());
        } else {
            Move(finger, under.Get(), delta, threshold);
        }
    }
}

SceneObject* UiPointerDispatcher::Under(const Vector2& position)
{
    if (SceneObject* hit = UiCamera::Raycast(position))
        return hit;
    return fallThrough_.Get();
}

void UiPointerDispatcher::Highlight(SceneObject* object)
{
    if (highlighted_.Get() == object)
        return;
    const Handle<SceneObject> previous = highlighted_;
    highlighted_ = Handle<SceneObject>(object);
    Notify(previous, "OnHover", false);
    Notify(highlighted_, "OnHover", true);
}

void UiPointerDispatcher::Press(Pointer& pointer, SceneObject* under)
{
    pointer.isPressed = true;
    pointer.dragStarted = false;
    // The drag threshold is measured from here, not from the previous frame, so slow movement adds
    // up until it counts as a drag.
    pointer.pressPosition = pointer.position;
    pointer.pressed = Handle<SceneObject>(under);
    pointer.dragged.Reset();
    pointer.over = pointer.pressed;
    lastPressed_ = pointer.pressed;
    const Handle<SceneObject> pressed = pointer.pressed;
    Notify(pressed, "OnPress", true);
    // A press over nothing passes null, which clears the selection.
    Select(pressed.Get());
}

void UiPointerDispatcher::Move(Pointer& pointer, SceneObject* under, const Vector2& delta, float threshold)
{
    // A press that began on nothing never becomes a drag. A resting pointer sends nothing, even if
    // another object has moved under it.
    if (!pointer.pressed || delta == Vector2::zero)
        return;
    if (!pointer.dragStarted) {
        // With a threshold of 4, a press at (100, 100) stays a press at (103, 100), 3 pixels away,
        // and becomes a drag at (103, 104), 5 away. Exactly 4 is enough.
        if ((pointer.position - pointer.pressPosition).Magnitude() < threshold)
            return;
        pointer.dragStarted = true;
        pointer.dragged = pointer.pressed;
        pointer.over = Handle<SceneObject>(under);
        const Handle<SceneObject> dragged = pointer.dragged;
        Notify(dragged, "OnDragStart");
        Notify(pointer.over, "OnDragOver", dragged.Get());
    } else if (pointer.over.Get() != under) {
        const Handle<SceneObject> left = pointer.over;
        pointer.over = Handle<SceneObject>(under);
        Notify(left, "OnDragOut", pointer.dragged.Get());
        Notify(pointer.over, "OnDragOver", pointer.dragged.Get());
    }
    // Carries this frame's movement only: after 3 pixels below the threshold and 2 more that cross
    // it, the first "OnDrag" reports 2, not 5.
    Notify(pointer.dragged, "OnDrag", delta);
}

void UiPointerDispatcher::Release(Pointer& pointer, SceneObject* under, bool allowClick)
{
    // Taken out first: a receiver may press again.
    const Handle<SceneObject> pressed = pointer.pressed;
    const Handle<SceneObject> dragged = pointer.dragged;
    const Handle<SceneObject> over = pointer.over;
    const bool dragStarted = pointer.dragStarted;
    // Held by handle because the messages below run before it is compared for the click.
    const Handle<SceneObject> stillUnder(under);
    pointer.isPressed = false;
    pointer.dragStarted = false;
    pointer.pressed.Reset();
    pointer.dragged.Reset();
    pointer.over.Reset();
    // If another finger has since pressed a different object, that newer press stays the reported
    // one.
    if (lastPressed_ == pressed)
        lastPressed_.Reset();

    // The drag is closed before the press: "OnDragOut", "OnDragEnd", then "OnPress" false.
    if (dragStarted) {
        Notify(over, "OnDragOut", dragged.Get());
        Notify(dragged, "OnDragEnd");
    }
    Notify(pressed, "OnPress", false);
    // A drag never ends in a click, even back over its own object. The test of pressed keeps a
    // press and release over nothing, null on both sides, from counting as a match.
    if (allowClick && !dragStarted && pressed && pressed.Get() == stillUnder.Get())
        Notify(pressed, "OnClick");
}

void UiPointerDispatcher::Notify(const Handle<SceneObject>& target, const std::string& message, rttr::variant argument)
{
    // An empty target is skipped, so callers pass handles without testing them first.
    if (SceneObject* object = target.Get())
        object->SendMessage(message, std::move(argument));
}

} // namespace Engine::Widgets
