/*
 * Makes the application, debugging and scene conditions known to reflection under dotted text
 * names, together with their authored fields.
 */
#include "visualsm/conditions/application/application_conditions.h"
#include "engine/reflection/registration.h"

// The block runs during static initialisation, before main. Names are given as text, apart from
// the C++ identifiers, so renaming a class or member in code leaves the registered name as it was.
// A new authored field needs its own Field entry here, or reflection does not know it.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace Ca = Qor::StateMachine::Conditions::Application;
    namespace Cd = Qor::StateMachine::Conditions::Debugging;
    namespace Cs = Qor::StateMachine::Conditions::Scene;
    Class<Ca::IsEditor>("Qor.StateMachine.Conditions.Application.IsEditor").Field("isEditor", &Ca::IsEditor::isEditor);
    Class<Ca::IsFocused>("Qor.StateMachine.Conditions.Application.IsFocused")
        .Field("isFocused", &Ca::IsFocused::isFocused);
    Class<Ca::IsInternetReachable>("Qor.StateMachine.Conditions.Application.IsInternetReachable")
        .Field("reachability", &Ca::IsInternetReachable::reachability);
    Class<Ca::IsMobilePlatform>("Qor.StateMachine.Conditions.Application.IsMobilePlatform")
        .Field("isMobilePlatform", &Ca::IsMobilePlatform::isMobilePlatform);
    Class<Ca::IsWebPlayer>("Qor.StateMachine.Conditions.Application.IsWebPlayer")
        .Field("isWebPlayer", &Ca::IsWebPlayer::isWebPlayer);
    Class<Cd::IsDebugBuild>("Qor.StateMachine.Conditions.Debugging.IsDebugBuild")
        .Field("isDebugBuild", &Cd::IsDebugBuild::isDebugBuild);
    Class<Cs::IsSceneLoaded>("Qor.StateMachine.Conditions.Scene.IsSceneLoaded")
        .Field("sceneName", &Cs::IsSceneLoaded::sceneName)
        .Field("isLoaded", &Cs::IsSceneLoaded::isLoaded);
}
