/*
 * Registers the run pattern classes with the reflection system under their full names during
 * static initialisation; `everyFrame` is the one field registered here.
 */
#include "behaviour/actions/run_patterns.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Action;
    Class<StandardAction>("StateMachine.Action.StandardAction").Field("everyFrame", &StandardAction::everyFrame);
    Class<OnceAction>("StateMachine.Action.OnceAction");
    Class<OnceUnfinishedAction>("StateMachine.Action.OnceUnfinishedAction");
    Class<PerFrameAction>("StateMachine.Action.PerFrameAction");
}
