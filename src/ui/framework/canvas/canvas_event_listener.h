#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "foundation/extensions/iinteractable_listener.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class SceneObject;
} // namespace Engine

namespace Qor::UI::Canvas {

// Turns the canvas UI's pointer and selection events on its object into plain callbacks,
// each given the listener's own object. The state flags follow the pointer at all times;
// the callbacks run only while the listener is interactable, by its own switch and by
// the canvas groups above it.
//
// Handlers of other components are hung on the callbacks keyed by their owner and member
// (Engine::CallbackKey), so that the owner can take them off again when it goes.
class CanvasEventListener : public Engine::ScriptComponent,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::ISelectHandler,
                            public Engine::IDeselectHandler,
                            public Engine::IPointerClickHandler,
                            public Qor::Extensions::IInteractableListener {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    using VoidDelegate = Engine::Callback<void(Engine::SceneObject*)>;
    using BoolDelegate = Engine::Callback<void(Engine::SceneObject*, bool)>;

    BoolDelegate onSelect;       // selection gained (true) or lost (false)
    BoolDelegate onPointerPress; // primary pointer went down (true) or up (false)
    VoidDelegate onPointerClick; // any pointer button
    VoidDelegate onPointerDown;  // primary pointer
    VoidDelegate onPointerUp;    // primary pointer
    VoidDelegate onPointerEnter;
    VoidDelegate onPointerExit;

    // The object's listener, added when it has none; null (logged) for no object.
    static CanvasEventListener* Get(Engine::SceneObject* object);

    bool Interactable() const { return interactable; }
    // The listener's own switch; nothing else changes with it.
    void SetInteractable(bool value) override { interactable = value; }
    bool IsPointerInside() const { return isPointerInside; }
    bool IsPointerDown() const { return isPointerDown; }
    bool HasSelection() const { return hasSelection; }

    // The own switch and the canvas groups' answer together.
    virtual bool IsInteractable() const;
    // Active, with the pointer both inside and held down.
    bool IsPressed() const;
    virtual void InstantClearState();
    // Ready for reuse: no callbacks, interactable, the pointer flags cleared.
    void OnReturnedToPool();

    void OnDisable() override;
    void OnCanvasGroupChanged() override;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::PointerEventData* eventData) override;
    void OnDeselect(Engine::PointerEventData* eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    bool interactable = true;

private:
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;
    // The answer of the last walk over the canvas groups above the object.
    bool groupsAllowInteraction = true;
    std::vector<Engine::CanvasGroup*> m_CanvasGroupCache;
};

} // namespace Qor::UI::Canvas
