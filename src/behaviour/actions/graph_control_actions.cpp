/*
 * Resolves a scene object to its runners and passes the action's request on to one or all of them.
 * Entry checks the object before DoWork may run, and each DoWork then looks the runners up anew,
 * so components added or removed between entries count. The state and pause actions go through
 * ChooseRunner, which records its choice in `behaviour`; SetStateMachine takes the first runner
 * and SendEvent addresses them all.
 */
#include "behaviour/actions/graph_control_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/actions/scene_object_state_actions.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_error.h"

#include <exception>
#include <string>

namespace StateMachine::Action {

void GraphControlAction::OnEnter()
{
    // Returning here skips the base entry, so DoWork does not run for a missing object.
    if (!Target()) {
        DisableAction(*this, Engine::LogType::Warning, MissingObjectWarning(*this, ""));
        return;
    }
    OnceUnfinishedAction::OnEnter();
}

Engine::SceneObject* GraphControlAction::Target() const { return SceneObjectIn(sceneObject); }

std::vector<StateMachineBehaviour*> GraphControlAction::Runners() const
{
    const Engine::SceneObject* object = Target();
    return object ? object->GetComponents<StateMachineBehaviour>() : std::vector<StateMachineBehaviour*>();
}

StateMachineBehaviour* GroupedGraphControlAction::ChooseRunner()
{
    const std::vector<StateMachineBehaviour*> runners = Runners();
    // Null when no earlier entry chose a runner either, hence the callers' tests.
    if (runners.empty())
        return behaviour.Get();
    // The fallback is set before the search: with runners in groups 1, 2, 2, a wanted 2 picks the
    // second runner and a wanted 5 leaves the first.
    behaviour = runners.front();
    if (runners.size() > 1) {
        const int wanted = Read(group);
        for (StateMachineBehaviour* runner : runners)
            if (runner->group == wanted) {
                behaviour = runner;
                break;
            }
    }
    return behaviour.Get();
}

void SetState::DoWork()
{
    if (StateMachineBehaviour* runner = ChooseRunner())
        runner->SetState(Read(_name));
}

void SetDefaultState::DoWork()
{
    if (StateMachineBehaviour* runner = ChooseRunner())
        runner->SetDefaultState();
}

void EnableStateMachine::DoWork()
{
    if (StateMachineBehaviour* runner = ChooseRunner())
        runner->EnableStateMachine();
}

void DisableStateMachine::DoWork()
{
    if (StateMachineBehaviour* runner = ChooseRunner())
        runner->DisableStateMachine(Read(pause));
}

void SetStateMachine::DoWork()
{
    const std::vector<StateMachineBehaviour*> runners = Runners();
    // The message can dereference Target() because OnEnter lets no missing object through.
    if (runners.empty())
        throw StateMachineError(ActionTypeName(*this) + ": the scene object '" + Target()->name() +
                                "' has no StateMachineBehaviour");
    Engine::Object* value = Read(_stateMachine);
    auto* graph = dynamic_cast<::StateMachine::StateMachine*>(value);
    // Nothing is the runner's own case (it switches off); an object of another kind is no graph.
    if (value && !graph)
        throw StateMachineError(ActionTypeName(*this) + ": '" + value->name() + "' is no behaviour graph");
    // Recorded only after both checks, so an error leaves the earlier choice in place.
    behaviour = runners.front();
    runners.front()->SetStateMachine(graph);
}

void SendEvent::DoWork()
{
    // Name and argument are read once, so a listener that changes these parameters does not alter
    // what later runners receive.
    const std::string eventName = Read(_event);
    const rttr::variant argument =
        MessageArgument(parameterType, floatParameter, intParameter, stringParameter, objectParameter);
    // Handles, so that a runner destroyed by an earlier one's listeners is passed over.
    std::vector<Engine::Handle<StateMachineBehaviour>> runners;
    for (StateMachineBehaviour* runner : Runners())
        runners.emplace_back(runner);
    // As within one runner: every runner hears the event, and the first error is raised after the last.
    std::exception_ptr firstError;
    for (const auto& runner : runners) {
        StateMachineBehaviour* alive = runner.Get();
        if (!alive)
            continue;
        try {
            alive->SendEvent(eventName, argument);
        } catch (...) {
            // Later errors are dropped: if the first and third of three runners throw, all three
            // are still called and the first's error is raised.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace StateMachine::Action
