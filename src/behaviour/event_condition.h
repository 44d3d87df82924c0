#pragma once

#include "behaviour/state_condition.h"
#include "engine/core/callback.h"
#include "engine/core/log.h"

#include <utility>

namespace Engine {
class SceneObject;
}

namespace StateMachine {
class ObjectParameter;
}

namespace StateMachine::Condition::UEvent {

// The common part of the event conditions. While the state that owns the transition is
// current the condition holds one subscription; each event it hears sets the latch, and
// the next transition test that asks consumes it, so any number of events between two
// tests fire the transition once. The subscription goes at exit, when the runner replaces
// the copy that holds the condition, and when the condition is destroyed.
class EventCondition : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    bool isTrigger = false; // the latch

    // True once per latched event: clears the latch.
    bool Validate() override;
    // Drops the subscription and clears the latch.
    void OnExit() override;
    // Drops the subscription; the latch stays as it is.
    virtual void Release();

protected:
    EventCondition() = default;
    // Subscribes `heard` to the list for this entry, dropping a subscription held before.
    // It runs only while the condition lives; an error in it is logged with the condition.
    // A copy its runner has replaced subscribes to nothing more (its entry may still be
    // running when the replacement comes).
    template <class... Args, class F>
    void Subscribe(Engine::Callback<void(Args...)>& list, F heard)
    {
        subscription_.Reset();
        if (Retired())
            return;
        const Engine::Handle<EventCondition> self(this);
        subscription_ = list.Subscribe([self, heard = std::move(heard)](Args... args) {
            if (EventCondition* condition = self.Get())
                Engine::RunLogged([&] { heard(args...); }, condition);
        });
    }
    void OnDestroy() override;
    // The scene object the parameter names (a component stands for its object). When it
    // names none, the condition switches itself off, with a warning when it was on.
    Engine::SceneObject* RequireSceneObject(const ObjectParameter* parameter);
    // True once the runner of this condition's machine runs another copy.
    bool Retired() const;

private:
    Engine::ScopedCallbackToken subscription_;
};

} // namespace StateMachine::Condition::UEvent
