/*
 * Answers each condition by reading one fact from the engine at the moment of the check and
 * comparing it with the authored value. Nothing is cached between checks, so a change of focus or
 * network shows at the next one.
 */
#include "visualsm/conditions/application/application_conditions.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace Qor::StateMachine::Conditions {

// With isEditor false the comparison turns round: outside the editor false == false holds, inside
// it true == false does not.
bool Application::IsEditor::Validate() { return Engine::Application::isEditor() == isEditor; }
bool Application::IsFocused::Validate() { return Engine::Application::isFocused() == isFocused; }
bool Application::IsInternetReachable::Validate() { return Engine::Network::internetReachability() == reachability; }
bool Application::IsMobilePlatform::Validate() { return Engine::Input::isMobilePlatform() == isMobilePlatform; }
bool Application::IsWebPlayer::Validate() { return Engine::Application::isWebPlayer() == isWebPlayer; }

bool Debugging::IsDebugBuild::Validate() { return Engine::Debug::isDebugBuild() == isDebugBuild; }

bool Scene::IsSceneLoaded::Validate()
{
    // The name goes through Value() at each check, so a bound scene name is followed while the
    // state runs. With isLoaded left false, a loaded scene gives true == false and the condition
    // fails.
    return Engine::SceneManager::GetSceneByName(sceneName.Value()).isLoaded() == isLoaded;
}

} // namespace Qor::StateMachine::Conditions
