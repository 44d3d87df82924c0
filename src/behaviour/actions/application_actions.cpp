/*
 * Carries out the application-wide actions: each DoWork makes one call to the scene manager or the
 * application, reading its inputs from parameters and writing a result back at that moment.
 */
#include "behaviour/actions/application_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"

#include <string>

namespace StateMachine::Action {

template <class Pattern>
void RequiredTextOf<Pattern>::OnEnter()
{
    if (Read(RequiredText()).empty()) {
        DisableCouldNotExecute(*this, std::string("the ") + RequiredWhat() + " is empty");
        return;
    }
    // Comes last, so that an action just switched off never reaches the pattern's own entry.
    Pattern::OnEnter();
}

// The template's body is visible in this file alone, so each pattern used as a base is
// instantiated here; one left out would fail at link time.
template class RequiredTextOf<OnceAction>;
template class RequiredTextOf<StandardAction>;

void LoadLevel::DoWork() { Engine::SceneManager::LoadScene(Read(level)); }

void CanStreamedLevelBeLoaded::DoWork() { Write(store, Engine::SceneManager::CanLoad(Read(level))); }

void GetStreamProgressForLevel::DoWork() { Write(store, Engine::SceneManager::GetStreamProgress(Read(level))); }

void GetLoadedLevel::DoWork() { Write(_name, Engine::SceneManager::lastLoadedSceneName()); }

void OpenURL::DoWork() { Engine::Application::OpenURL(Read(url)); }

void Quit::DoWork() { Engine::Application::Quit(); }

void RunInBackground::DoWork() { Engine::Application::SetRunInBackground(Read(state)); }

} // namespace StateMachine::Action
