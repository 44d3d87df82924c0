/*
 * Turns mouse and touch input into calls on the handlers of the objects under each pointer, and
 * keeps track of the selected object. In each update the first enabled event system runs its first
 * enabled input module. For every pointer the module refreshes the stored data, finds the topmost
 * hit, and then deals with press and release, hovering and dragging, each reading what the step
 * before left in that data. The data outlives the frame, which is how a release finds its press
 * and a drag its starting point.
 */
#include "engine/ui/event_system.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {
namespace {

struct EventSystemList {
    std::vector<Handle<EventSystem>> enabled; // in the order they were enabled
};

std::vector<Handle<EventSystem>>& Enabled() { return Runtime::Current().Service<EventSystemList>().enabled; }

// The nearest object that holds both, itself included, or null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b)
{
    // Climbing from a in the outer loop makes the first match the deepest shared object. It
    // returns null when either side is null or they share no ancestor.
    for (SceneObject* x = a; x; x = x->parent())
        for (SceneObject* y = b; y; y = y->parent())
            if (x == y)
                return x;
    return nullptr;
}

} // namespace

PointerEventData* PointerInputModule::GetLastPointerEventData(int id)
{
    const auto found = pointerData_.find(id);
    return found == pointerData_.end() ? nullptr : &found->second;
}

PointerEventData& PointerInputModule::RecordPointer(int id, const Vector2& position)
{
    const auto [it, added] = pointerData_.try_emplace(id);
    PointerEventData& data = it->second;
    data.pointerId = id;
    // Must be taken before the position is overwritten: moving from (10, 5) to (13, 5) gives (3,
    // 0). A pointer seen for the first time gets zero, not a jump from the default position.
    data.delta = added ? Vector2::zero : position - data.position;
    data.position = position;
    return data;
}

void PointerInputModule::RemovePointerData(int id) { pointerData_.erase(id); }

void PointerInputModule::UpdateCurrentRaycast(EventSystem& system, PointerEventData& data)
{
    std::vector<RaycastResult> hits;
    system.RaycastAll(data, hits);
    // RaycastAll sorts the topmost hit to the front. Without hits an empty result replaces the old
    // one, so the pointer does not stay over an object it has left.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Works on the hit stored in the data, so UpdateCurrentRaycast has to run first. Press and release
// may both be true in one frame, and then the press is handled before the release.
void PointerInputModule::ProcessPress(EventSystem& system, PointerEventData& data, bool pressed, bool released)
{
    SceneObject* over = data.pointerCurrentRaycast.sceneObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        // A press elsewhere than on the selection moves it: to what the press hit, or to none.
        SceneObject* selectable = EventHandlers::Find<ISelectHandler>(over);
        if (selectable != system.currentSelectedObject())
            system.SetSelectedObject(selectable, &data);

        // A touch has no hover before it touches down.
        if (data.pointerEnter.Get() != over)
            HandlePointerExitAndEnter(data, over);

        SceneObject* press = EventHandlers::ExecuteHierarchy<IPointerDownHandler>(
            over, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that only clicks still takes the press, or it could never be clicked.
        if (!press)
            press = EventHandlers::Find<IPointerClickHandler>(over);

        const float now = Time::unscaledTime();
        if (press && press == data.pointerPress.Get() && now - data.clickTime < kMultiClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;

        data.pointerPress = Handle<SceneObject>(press);
        // Keeps the object actually hit, even when an ancestor or nothing at all took the press.
        data.rawPointerPress = Handle<SceneObject>(over);
        // Looked up separately from the press, so a button can take the press while an ancestor
        // that handles drags becomes the drag target.
        SceneObject* drag = EventHandlers::Find<IDragHandler>(over);
        data.pointerDrag = Handle<SceneObject>(drag);
        if (drag)
            EventHandlers::Execute<IInitializePotentialDragHandler>(
                drag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        if (SceneObject* press = data.pointerPress.Get()) {
            EventHandlers::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // A click needs the release to lead to the same object as the press. Pressing one
            // child of a button and releasing over another still clicks, if the button is the
            // nearest click handler of both and took the press. A drag that has begun clears
            // eligibleForClick and so prevents it.
            if (data.eligibleForClick && EventHandlers::Find<IPointerClickHandler>(over) == press)
                EventHandlers::Execute<IPointerClickHandler>(press,
                                                             [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        // The drop comes before the end of the drag, so the dragged item still knows it is
        // dragged when a container takes it.
        if (data.pointerDrag && data.dragging)
            EventHandlers::ExecuteHierarchy<IDropHandler>(over, [&data](IDropHandler& h) { h.OnDrop(data); });
        // Cleared only after the up, click and drop calls, whose handlers may read these fields.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // The handle is read again because a drop handler may have destroyed the dragged object.
        // The dragging flag stays set until OnEndDrag has run.
        if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            EventHandlers::Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
    }
}

void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter)
{
    // Also taken when the object last entered has been destroyed, since its handle then reads
    // empty. The hovered objects that survive are left, and newEnter is then entered along with
    // all its ancestors.
    if (!newEnter || !data.pointerEnter) {
        // Everything hovered is left, the last entered first.
        const std::vector<Handle<SceneObject>> hovered = data.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            EventHandlers::Execute<IPointerExitHandler>(it->Get(),
                                                        [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.hovered.clear();
        data.pointerEnter = nullptr;
        if (!newEnter)
            return;
    }
    if (data.pointerEnter.Get() == newEnter)
        return;
    // Objects that hold both the old and the new target are neither left nor entered again. Going
    // from C in B in A to D in A leaves C, then B, and enters D, while A notices nothing.
    SceneObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (SceneObject* o = data.pointerEnter.Get(); o && o != common; o = o->parent()) {
        EventHandlers::Execute<IPointerExitHandler>(o, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [o](const Handle<SceneObject>& h) { return !h || h.Get() == o; });
    }
    // Set before the enter calls, so their handlers already see the new target.
    data.pointerEnter = Handle<SceneObject>(newEnter);
    // Entered from the outside in: the parent before the child.
    std::vector<SceneObject*> entered;
    for (SceneObject* o = newEnter; o && o != common; o = o->parent())
        entered.push_back(o);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        // Appending from the outside in keeps hovered in entering order, which the reverse walk
        // above depends on.
        data.hovered.emplace_back(*it);
        EventHandlers::Execute<IPointerEnterHandler>(*it, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void PointerInputModule::ProcessDrag(EventSystem& system, PointerEventData& data)
{
    if (!data.pointerDrag)
        return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(system.pixelDragThreshold);
        // Squared lengths save a root. With a threshold of 10, a move of (6, 7) gives 85 against
        // 100 and waits, while (6, 8) gives exactly 100 and starts the drag. A handler that clears
        // useDragThreshold lets the drag start without this distance.
        if (data.useDragThreshold && (data.pressPosition - data.position).SqrMagnitude() < threshold * threshold)
            return;
        EventHandlers::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                                  [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
        data.eligibleForClick = false;
        // A press taken by another object than the drag ends here.
        if (SceneObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
            // The pressed object gets its up call now; clearing pointerPress keeps the later
            // release from sending a second one.
            EventHandlers::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    } else if (!data.IsPointerMoving()) {
        // A running drag reports only frames in which the pointer moves; the frame that starts it
        // goes on to OnDrag directly.
        return;
    }
    if (SceneObject* drag = data.pointerDrag.Get())
        EventHandlers::Execute<IDragHandler>(drag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void StandaloneInputModule::Process()
{
    EventSystem* system = EventSystem::current();
    if (!system)
        return;
    // Touches take precedence: while there is one, the mouse is not processed.
    if (Input::touchCount() > 0)
        ProcessTouches(*system);
    else
        ProcessMouse(*system);
}

void StandaloneInputModule::ProcessTouches(EventSystem& system)
{
    for (const Touch& touch : Input::touches()) {
        PointerEventData& data = RecordPointer(touch.fingerId, touch.position);
        data.button = InputButton::Left;
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // The hit has to be fresh before ProcessPress reads it.
        UpdateCurrentRaycast(system, data);
        ProcessPress(system, data, pressed, released);
        if (released) {
            // A lifted finger hovers nothing, and its id may come back as a new touch.
            HandlePointerExitAndEnter(data, nullptr);
            // The reference data is dead after this, so the hover and drag steps below must be
            // skipped.
            RemovePointerData(touch.fingerId);
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.sceneObject.Get());
        ProcessDrag(system, data);
    }
}

void StandaloneInputModule::ProcessMouse(EventSystem& system)
{
    struct Button {
        int id;
        InputButton button;
    };
    // Left has to stay first: the other buttons copy its hit, and scrolling uses its data.
    static constexpr std::array<Button, 3> buttons{{{PointerEventData::kMouseLeftId, InputButton::Left},
                                                    {PointerEventData::kMouseRightId, InputButton::Right},
                                                    {PointerEventData::kMouseMiddleId, InputButton::Middle}}};
    const Vector2 position = static_cast<Vector2>(Input::mousePosition());
    PointerEventData* left = nullptr;
    for (const Button& b : buttons) {
        PointerEventData& data = RecordPointer(b.id, position);
        data.button = b.button;
        // The enum's value doubles as the button index passed to Input.
        const int index = static_cast<int>(b.button);
        // The buttons share the mouse's position, and so its hit.
        if (left)
            data.pointerCurrentRaycast = left->pointerCurrentRaycast;
        else
            UpdateCurrentRaycast(system, data);
        ProcessPress(system, data, Input::GetMouseButtonDown(index), Input::GetMouseButtonUp(index));
        // Hovering is followed from frame to frame on the left button's data, since the three
        // buttons are one mouse.
        if (b.button == InputButton::Left) {
            HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.sceneObject.Get());
            // Used again after the other buttons are recorded, so entries of pointerData_ must not
            // move when one is added.
            left = &data;
        }
        ProcessDrag(system, data);
    }
    const Vector2 scroll = Input::mouseScrollDelta();
    // Stored even when zero, so that last frame's scrolling does not linger in the data.
    if (left)
        left->scrollDelta = scroll;
    if (left && scroll.SqrMagnitude() > 0.0f) {
        EventHandlers::ExecuteHierarchy<IScrollHandler>(left->pointerCurrentRaycast.sceneObject.Get(),
                                                        [left](IScrollHandler& h) { h.OnScroll(*left); });
    }
}

EventSystem* EventSystem::current()
{
    // The one enabled earliest wins; when it is disabled or gone, the next in line takes over.
    for (auto& system : Enabled())
        if (system)
            return system.Get();
    return nullptr;
}

// Picks the first enabled module in component order, so a disabled one gives way to the next.
BaseInputModule* EventSystem::currentInputModule() const
{
    for (auto* module : sceneObject()->GetComponents<BaseInputModule>())
        if (module->isActiveAndEnabled())
            return module;
    return nullptr;
}

// The raycasters share one list, which is then sorted as a whole so that hits from different
// raycasters can be compared. Hits that rank alike keep the order in which they were found.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    results.clear();
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::All())
        raycaster->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), &GraphicRaycaster::IsOver);
}

SceneObject* EventSystem::currentSelectedObject() const { return selected_.Get(); }

void EventSystem::SetSelectedObject(SceneObject* object, PointerEventData* eventData)
{
    // A handler that tries to change the selection while a change is being announced is ignored,
    // which rules out endless recursion between select and deselect handlers.
    if (selecting_ || selected_.Get() == object)
        return;
    selecting_ = true;
    if (SceneObject* previous = selected_.Get())
        EventHandlers::Execute<IDeselectHandler>(previous,
                                                 [eventData](IDeselectHandler& h) { h.OnDeselect(eventData); });
    // Changed between the two calls: OnDeselect still finds the old object selected, OnSelect the
    // new one. A null object just clears the selection.
    selected_ = Handle<SceneObject>(object);
    if (object)
        EventHandlers::Execute<ISelectHandler>(object, [eventData](ISelectHandler& h) { h.OnSelect(eventData); });
    selecting_ = false;
}

// Added at the end, so a system that is disabled and enabled again queues behind the others.
void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable()
{
    std::erase_if(Enabled(), [this](const Handle<EventSystem>& system) { return !system || system.Get() == this; });
}

void EventSystem::Update()
{
    // With several systems enabled only the current one goes on, or the same input would be
    // handled more than once.
    if (current() != this)
        return;
    if (BaseInputModule* module = currentInputModule())
        module->Process();
}

} // namespace Engine
