#pragma once

#include "visualsm/conditions/ui/ui_conditions.h"

namespace Qor::StateMachine::Conditions::UI {

// Latches a click on the referenced canvas UI object while its state is active: the latch
// is cleared and the object's canvas event listener heard at every entry (the listener is
// added when missing), and the handler is taken off again at the exit, from the listener of
// the object the reference names then. The handler is owned by this condition, so
// one destroyed without an exit is never reached (and dropped at the next click) and an exit
// removes exactly its own. A reference naming no object subscribes nothing and never holds.
// Only a state's own transitions hear entries, so on an any-state or entry transition it
// never holds.
class IsPointerClicked : public AbstractUICondition {
    RTTR_ENABLE(AbstractUICondition)
public:
    Parameters::SceneObjectParameter sceneObject;
    bool isValid = false; // not authored

    void OnStateEntered() override;
    void OnStateExit() override;
    bool Validate() override { return isValid; }

private:
    static constexpr const char* Member = "OnPointerClick";
};

} // namespace Qor::StateMachine::Conditions::UI
