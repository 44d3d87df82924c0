#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/owned_callback.h"
#include "engine/math/vector2.h"

#include <string>
#include <utility>

namespace Engine {
class SceneObject;
}

namespace Engine::Widgets {

// Turns the widget toolkit's notifications to its object (see UiCamera) into callbacks, each
// given the listener's own object. Handlers of other components go on through Add, keyed by
// their owner and member, and are dropped once that owner is destroyed.
class WidgetEventListener : public Component {
    RTTR_ENABLE(Component)
public:
    using VoidDelegate = Callback<void(SceneObject*)>;
    using BoolDelegate = Callback<void(SceneObject*, bool)>;
    using VectorDelegate = Callback<void(SceneObject*, Vector2)>;
    using FloatDelegate = Callback<void(SceneObject*, float)>;
    using ObjectDelegate = Callback<void(SceneObject*, SceneObject*)>;

    VoidDelegate onClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    ObjectDelegate onDragOver; // the dragged object
    ObjectDelegate onDragOut;  // the dragged object
    VoidDelegate onDragEnd;
    FloatDelegate onScroll;

    // The object's listener, added when it has none; null (logged) for no object.
    static WidgetEventListener* Get(SceneObject* object);

    // Adds the owner's handler under the key (owner, member); see AddOwned.
    template <class... Args, class F>
    static CallbackId Add(Callback<void(Args...)>& delegate, const Object* owner, std::string member, F&& handler)
    {
        return AddOwned(delegate, owner, std::move(member), std::forward<F>(handler));
    }
    // Makes the owner's handler the delegate's only one.
    template <class... Args, class F>
    static CallbackId Set(Callback<void(Args...)>& delegate, const Object* owner, std::string member, F&& handler)
    {
        delegate.Clear();
        return Add(delegate, owner, std::move(member), std::forward<F>(handler));
    }
    // Takes off the handler last added under (owner, member).
    template <class... Args>
    static bool Remove(Callback<void(Args...)>& delegate, const Object* owner, const std::string& member)
    {
        return delegate.Remove(OwnedKey(owner, member));
    }
    // Every delegate empty.
    void Clear();

    // The toolkit's notifications.
    void OnClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool selected);
    void OnDragStart();
    void OnDrag(Vector2 delta);
    void OnDragOver(SceneObject* dragged);
    void OnDragOut(SceneObject* dragged);
    void OnDragEnd();
    void OnScroll(float delta);
};

} // namespace Engine::Widgets

