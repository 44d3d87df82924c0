/*
 * Registers the input conditions with reflection, each under its full dotted name together with
 * the fields an author sets. None of the fields is marked `NonSerialized`, because these
 * conditions keep no run-time state: the flag and the name or index are all they have.
 */
#include "visualsm/conditions/input/input_conditions.h"
#include "engine/reflection/registration.h"

// The block runs during static initialization. Field strings follow the member names exactly,
// including where similar conditions differ: `isDown` against `isUp`, `anyKeyDown` against
// `anyKey`, and `button` for the mouse down test against `index` for the other two. Making them
// uniform would break the match with authored data. A field added to a condition has to be listed
// here as well before reflection can reach it.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace Ci = Qor::StateMachine::Conditions::Input;
    Class<Ci::IsAnyKeyDown>("Qor.StateMachine.Conditions.Input.IsAnyKeyDown")
        .Field("anyKeyDown", &Ci::IsAnyKeyDown::anyKeyDown);
    Class<Ci::IsAnyKeyHeldDown>("Qor.StateMachine.Conditions.Input.IsAnyKeyHeldDown")
        .Field("anyKey", &Ci::IsAnyKeyHeldDown::anyKey);
    Class<Ci::IsButtonDown>("Qor.StateMachine.Conditions.Input.IsButtonDown")
        .Field("buttonName", &Ci::IsButtonDown::buttonName)
        .Field("isDown", &Ci::IsButtonDown::isDown);
    Class<Ci::IsButtonHeldDown>("Qor.StateMachine.Conditions.Input.IsButtonHeldDown")
        .Field("buttonName", &Ci::IsButtonHeldDown::buttonName)
        .Field("isDown", &Ci::IsButtonHeldDown::isDown);
    Class<Ci::IsButtonUp>("Qor.StateMachine.Conditions.Input.IsButtonUp")
        .Field("buttonName", &Ci::IsButtonUp::buttonName)
        .Field("isUp", &Ci::IsButtonUp::isUp);
    Class<Ci::IsKeyDown>("Qor.StateMachine.Conditions.Input.IsKeyDown")
        .Field("keyName", &Ci::IsKeyDown::keyName)
        .Field("isDown", &Ci::IsKeyDown::isDown);
    Class<Ci::IsKeyHeldDown>("Qor.StateMachine.Conditions.Input.IsKeyHeldDown")
        .Field("keyName", &Ci::IsKeyHeldDown::keyName)
        .Field("isDown", &Ci::IsKeyHeldDown::isDown);
    Class<Ci::IsKeyUp>("Qor.StateMachine.Conditions.Input.IsKeyUp")
        .Field("keyName", &Ci::IsKeyUp::keyName)
        .Field("isUp", &Ci::IsKeyUp::isUp);
    Class<Ci::IsMouseButtonDown>("Qor.StateMachine.Conditions.Input.IsMouseButtonDown")
        .Field("button", &Ci::IsMouseButtonDown::button)
        .Field("isDown", &Ci::IsMouseButtonDown::isDown);
    Class<Ci::IsMouseButtonHeldDown>("Qor.StateMachine.Conditions.Input.IsMouseButtonHeldDown")
        .Field("index", &Ci::IsMouseButtonHeldDown::index)
        .Field("isDown", &Ci::IsMouseButtonHeldDown::isDown);
    Class<Ci::IsMouseButtonUp>("Qor.StateMachine.Conditions.Input.IsMouseButtonUp")
        .Field("index", &Ci::IsMouseButtonUp::index)
        .Field("isUp", &Ci::IsMouseButtonUp::isUp);
}
