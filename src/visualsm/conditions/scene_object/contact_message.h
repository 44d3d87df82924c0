#pragma once

#include "visualsm/conditions/scene_object/abstract_scene_object_condition.h"

#include "engine/core/callback.h"

namespace Qor::StateMachine::Conditions::SceneObject::Messages {

// A latch on one contact field of the object's listener: cleared at the state's entry, set
// by the first contact the listener relays, and kept until the next entry. The handler is
// weak, so a contact after the condition is gone does nothing but drop it, and added under this
// condition's key, so the exit takes out exactly its own. The exit goes to the listener of
// the object the reference names at that moment; an object gone by then is skipped.
template <class TListener, class TDelegate>
class ContactMessage : public AbstractSceneObjectCondition {
    RTTR_ENABLE(AbstractSceneObjectCondition)
public:
    using Listener = TListener;
    using Delegate = TDelegate;

    void OnStateEntered() override
    {
        Latch() = false;
        if (TListener* listener = TListener::Get(SceneObject())) {
            const Engine::Handle<Engine::Object> self(this);
            Field(*listener).AddWhile(Key(), [self] { return static_cast<bool>(self); },
                                      Weak([this](const auto&) { Latch() = true; }));
        }
    }

    void OnStateExit() override
    {
        if (TListener* listener = TListener::Get(SceneObject()))
            Field(*listener).Remove(Key());
    }

    bool Validate() override { return Latch(); }

protected:
    virtual bool& Latch() = 0;
    virtual TDelegate& Field(TListener& listener) const = 0;

private:
    Engine::CallbackKey Key() const { return {this, "ContactMessage"}; }
};

} // namespace Qor::StateMachine::Conditions::SceneObject::Messages
