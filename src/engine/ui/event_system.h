#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"

#include <map>
#include <vector>

namespace Engine {

class EventSystem;

// Turns the frame's input into pointer data for the canvas UI; the current event system
// drives its current module once per frame.
class BaseInputModule : public Component {
    RTTR_ENABLE(Component)
public:
    virtual void Process() = 0;
};

// Keeps the last data of every pointer it has seen and turns each pointer's frame into the
// canvas UI's events: enter and exit, down, up and click, the drag events and the drop.
class PointerInputModule : public BaseInputModule {
    RTTR_ENABLE(BaseInputModule)
public:
    // Presses within this many seconds on the same object count as one more click.
    static constexpr float kMultiClickTime = 0.3f;

protected:
    // The data last recorded for the pointer, or null.
    PointerEventData* GetLastPointerEventData(int id);
    // Records the pointer at a position; the delta is measured from its previous record.
    PointerEventData& RecordPointer(int id, const Vector2& position);
    void RemovePointerData(int id);

    // Casts the pointer's ray and keeps the first hit as its current ray-cast result.
    void UpdateCurrentRaycast(EventSystem& system, PointerEventData& data);
    // The press and release edges of the pointer in this frame.
    void ProcessPress(EventSystem& system, PointerEventData& data, bool pressed, bool released);
    // Exits the objects the pointer left and enters those it moved onto, below the object
    // they share; none exits everything.
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    // Begins the drag past the threshold and steps it while the pointer moves.
    void ProcessDrag(EventSystem& system, PointerEventData& data);

private:
    std::map<int, PointerEventData> pointerData_;
};

// Touches when there are any (each its own pointer, id = finger id), else the mouse: its
// three buttons as pointers of their own at the mouse position, the left one carrying the
// hover, and the wheel scrolling what lies under it.
class StandaloneInputModule : public PointerInputModule {
    RTTR_ENABLE(PointerInputModule)
public:
    void Process() override;

private:
    void ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);
};

// The canvas UI's dispatcher: the first enabled one is current, and it runs its module. It
// also holds the selected object.
class EventSystem : public Component {
    RTTR_ENABLE(Component)
public:
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold = 10;

    // The first of the enabled event systems, or null.
    static EventSystem* current();
    // The first enabled input module on this system's object, or null.
    BaseInputModule* currentInputModule() const;

    // The hits of every enabled ray caster under the pointer, the topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    SceneObject* currentSelectedObject() const;
    // Deselects the selected object and selects the new one (none clears the selection);
    // selecting the selected object, or selecting from inside a selection event, does nothing.
    void SetSelectedObject(SceneObject* object, PointerEventData* eventData = nullptr);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Handle<SceneObject> selected_;
    bool selecting_ = false;
};

} // namespace Engine
