/*
 * Adds an authoring check for the scene condition, which warns when its fixed scene name is not in
 * the build list. The check is hooked up during static initialisation and reports through the list
 * it is handed.
 */
#include "visualsm/conditions/application/application_conditions.h"
#include "visualsm/core/condition_checks.h"
#include "engine/core/scene.h"

#include <rttr/type.h>

#include <string>
#include <vector>

namespace {

using namespace Qor::StateMachine;

// A scene outside the build list can never be loaded, so the condition only ever answers
// one way.
void CheckSceneName(const Conditions::ConditionPlace& place, Conditions::SerializedCondition& condition,
                    std::vector<Qor::AssetVerifier::Report>& reports)
{
    // The cast is unchecked: it relies on this function being registered for IsSceneLoaded below.
    const Parameters::StringParameter& name = static_cast<Conditions::Scene::IsSceneLoaded&>(condition).sceneName;
    // A name bound to a parameter that is not constant can change at run time, so the stored text
    // says nothing about it.
    if (name.IsBound() && !name.IsConstant())
        return;
    // A negative index means the name is not listed; index 0 is a valid scene and passes.
    if (Engine::SceneManager::GetBuildIndex(name.value) < 0)
        reports.push_back({place.file, place.field + ".sceneName", Qor::AssetVerifier::MessageSeverity::Warning,
                           "'" + name.value + "' is not a scene of the build list, so it is never loaded"});
}

// The bool exists only so that its initialiser runs the registration at start-up; its value
// carries no information.
const bool linked = [] {
    Conditions::SetConditionCheck(rttr::type::get<Conditions::Scene::IsSceneLoaded>(), CheckSceneName);
    return true;
}();

} // namespace
