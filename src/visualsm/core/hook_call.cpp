/*
 * Builds the error line for a hook that threw, called from the catch blocks of CallHook. An object
 * without a controller is reported with "?" in its place, so the report never depends on one being
 * there.
 */
#include "visualsm/core/hook_call.h"

#include "visualsm/core/graph_controller.h"
#include "visualsm/core/graph_object.h"
#include "engine/core/log.h"

namespace Qor::StateMachine {

void ReportHookError(const Graphs::AbstractGraphObject& object, std::string_view state, std::string_view hook,
                     std::string_view what)
{
    const Graphs::GraphController* controller = object.Controller();
    Engine::Log::Error("State machine '" + (controller ? controller->Name() : std::string("?")) + "', state '" +
                           std::string(state) + "': " + std::string(hook) + " of '" + object.name() +
                           "' failed: " + std::string(what),
                       &object);
}

} // namespace Qor::StateMachine
