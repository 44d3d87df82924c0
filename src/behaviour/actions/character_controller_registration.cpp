#include "behaviour/actions/character_controller_actions.h"
#include "engine/reflection/registration.h"

// The controller found at entry is state of the copy, not authored.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine::Action;
    Class<Move>("StateMachine.Action.Move")
        .Field("sceneObject", &Move::sceneObject)
        .Field("direction", &Move::direction)
        .Field("space", &Move::space)
        .Field("speed", &Move::speed)
        .Field("useGravity", &Move::useGravity)
        .Field("jump", &Move::jump)
        .Field("jumpSpeed", &Move::jumpSpeed)
        .Field("controller", &Move::controller, NonSerialized);
    Class<SimpleMove>("StateMachine.Action.SimpleMove")
        .Field("sceneObject", &SimpleMove::sceneObject)
        .Field("direction", &SimpleMove::direction)
        .Field("space", &SimpleMove::space)
        .Field("speed", &SimpleMove::speed)
        .Field("controller", &SimpleMove::controller, NonSerialized);
}
