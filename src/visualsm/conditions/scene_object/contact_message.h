#pragma once

#include "visualsm/conditions/scene_object/abstract_scene_object_condition.h"

#include "engine/core/owned_callback.h"

namespace Qor::StateMachine::Conditions::SceneObject::Messages {

// A latch on one contact field of the object's listener: cleared at the state's entry, set
// by the first contact the listener relays, and kept until the next entry. The handler is
// owned by this condition, so a contact after the condition is gone does nothing but drop it,
// and the exit takes out exactly its own. The exit goes to the listener of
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
        if (TListener* listener = TListener::Get(SceneObject()))
            Engine::AddOwned(Field(*listener), this, Member, [this](const auto&) { Latch() = true; });
    }

    void OnStateExit() override
    {
        if (TListener* listener = TListener::Get(SceneObject()))
            Field(*listener).Remove(Engine::OwnedKey(this, Member));
    }

    bool Validate() override { return Latch(); }

protected:
    virtual bool& Latch() = 0;
    virtual TDelegate& Field(TListener& listener) const = 0;

private:
    static constexpr const char* Member = "ContactMessage";
};

} // namespace Qor::StateMachine::Conditions::SceneObject::Messages
