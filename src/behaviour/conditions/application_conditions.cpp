/*
 * Tests facts about the application, its scenes and its network, each asked anew at every Validate
 * and matched against `equals`. CanStreamedLevelBeLoaded alone has an entry check, which turns it
 * off when its level name is empty.
 */
#include "behaviour/conditions/application_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/state_machine.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/device/network.h"

namespace StateMachine::Condition {

void CanStreamedLevelBeLoaded::OnEnter()
{
    // Only emptiness is checked at entry; a wrong but non-empty name stays enabled and is judged
    // by CanLoad in Validate.
    if (!InputValue(level).empty())
        return;
    enabled = false;
    // Without a machine the message is still logged, just with no object attached.
    const ::StateMachine::StateMachine* machine = stateMachine.Get();
    Engine::Log::Info("Could not execute " + ConditionTypeName(*this) +
                          ", because the level name is empty. Condition disabled!",
                      machine ? machine->owner.Get() : nullptr);
}

bool CanStreamedLevelBeLoaded::Validate()
{
    return AnswersEquals(Engine::SceneManager::CanLoad(InputValue(level)), equals);
}

bool IsConnectedToInternet::Validate()
{
    // Any reachability other than local area counts as false, so with `equals` false the condition
    // then holds.
    return AnswersEquals(
        Engine::Network::internetReachability() == Engine::NetworkReachability::ReachableViaLocalAreaNetwork, equals);
}

bool IsEditor::Validate() { return AnswersEquals(Engine::Application::isEditor(), equals); }
bool IsLoadingLevel::Validate() { return AnswersEquals(Engine::SceneManager::IsLoading(), equals); }
bool IsWebPlayer::Validate() { return AnswersEquals(Engine::Application::isWebPlayer(), equals); }

} // namespace StateMachine::Condition
