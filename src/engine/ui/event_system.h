#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

#include <map>

namespace Engine {

// What an input module knows of one pointer: a touch's finger id, or kMouseLeftId for
// the mouse.
struct PointerEventData {
    static constexpr int kMouseLeftId = -1;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta; // since the pointer's previous record
    Vector2 scrollDelta; // the wheel's turn this frame, positive up
    int button = 0;      // 0 left, 1 right, 2 middle
};

// Turns the frame's input into pointer data for the canvas UI; the current event system
// drives its current module once per frame.
class BaseInputModule : public Component {
    RTTR_ENABLE(Component)
public:
    virtual void Process() = 0;
};

// Keeps the last data of every pointer it has seen.
class PointerInputModule : public BaseInputModule {
    RTTR_ENABLE(BaseInputModule)
protected:
    // The data last recorded for the pointer, or null.
    PointerEventData* GetLastPointerEventData(int id);
    // Records the pointer at a position; the delta is measured from its previous record.
    PointerEventData& RecordPointer(int id, const Vector2& position);

private:
    std::map<int, PointerEventData> pointerData_;
};

// Touches when there are any, else the mouse.
class StandaloneInputModule : public PointerInputModule {
    RTTR_ENABLE(PointerInputModule)
public:
    void Process() override;
};

// The canvas UI's dispatcher: the first enabled one is current, and it runs its module.
class EventSystem : public Component {
    RTTR_ENABLE(Component)
public:
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold = 10;

    // The first of the enabled event systems, or null.
    static EventSystem* current();
    // The first enabled input module on this system's object, or null.
    BaseInputModule* currentInputModule() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace Engine
