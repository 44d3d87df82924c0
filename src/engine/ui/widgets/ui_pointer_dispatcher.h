#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/widgets/ui_control_scheme.h"

#include <map>
#include <string>

namespace Engine {
class Runtime;
}

namespace Engine::Widgets {

class UiCamera;

// The widget toolkit's pointer state of one runtime and its step in the frame's pointer phase:
// the touches when there are any (each finger its own pointer), else the mouse's left button
// and wheel, hit-tested through the UI cameras and told to the objects as messages. Objects
// are held by handle and read again after every message, since a receiver may destroy them.
class UiPointerDispatcher {
public:
    UiPointerDispatcher();
    // The current runtime's dispatcher, made (and hooked into the pointer phase) on first use.
    static UiPointerDispatcher& Current();

    SceneObject* hovered() const { return hovered_.Get(); }
    SceneObject* pressed() const { return lastPressed_.Get(); }
    SceneObject* selected() const { return selected_.Get(); }
    void Select(SceneObject* object);
    SceneObject* fallThrough() const { return fallThrough_.Get(); }
    void SetFallThrough(SceneObject* object) { fallThrough_ = Handle<SceneObject>(object); }
    Vector2 lastEventPosition() const { return lastEventPosition_; }
    ControlScheme scheme() const { return scheme_; }
    void SetScheme(ControlScheme scheme) { scheme_ = scheme; }
    bool dragging() const;

    void Step();

private:
    // One pointer from the frame it went down (or, for the mouse, appeared) to the frame it
    // went up.
    struct Pointer {
        Vector2 position;
        Vector2 pressPosition;
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
        Handle<SceneObject> over; // what the drag is over now
        bool isPressed = false;
        bool dragStarted = false;
    };

    void StepMouse(float threshold);
    void StepTouches(float threshold);
    // What the pointer addresses at the position: the hit object, else the fall-through.
    SceneObject* Under(const Vector2& position);
    void Highlight(SceneObject* object);
    void Press(Pointer& pointer, SceneObject* under);
    void Move(Pointer& pointer, SceneObject* under, const Vector2& delta, float threshold);
    // A canceled touch ends its press without a click.
    void Release(Pointer& pointer, SceneObject* under, bool allowClick);

    static void Notify(const Handle<SceneObject>& target, const std::string& message, rttr::variant argument = {});

    Pointer mouse_;
    std::map<int, Pointer> touches_; // by finger id
    Handle<SceneObject> hovered_;     // under the pointer processed last
    Handle<SceneObject> highlighted_; // the one told "OnHover" true last
    Handle<SceneObject> lastPressed_;
    Handle<SceneObject> selected_;
    Handle<SceneObject> fallThrough_;
    Vector2 lastEventPosition_;
    ControlScheme scheme_ = ControlScheme::Mouse;
    bool mouseSeen_ = false;
    Vector2 lastMousePosition_;
};

} // namespace Engine::Widgets
