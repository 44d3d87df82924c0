#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Qor::Graphs {
class AbstractGraphObject;
}

namespace Qor::StateMachine {

// Reports a hook of an action or a condition that threw, with the object as context and
// the controller, the state and the hook named.
void ReportHookError(const Graphs::AbstractGraphObject& object, std::string_view state, std::string_view hook,
                     std::string_view what);

// Runs one hook of an action or a condition so that an exception stays inside it: it is
// reported and the dispatch goes on with the next object. False when the hook threw.
// `stateName` is asked only for a report, so a hook that does not throw costs nothing more.
template <class Name, class F>
bool CallHook(const Graphs::AbstractGraphObject& object, Name&& stateName, std::string_view hook, F&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportHookError(object, stateName(), hook, error.what());
    } catch (...) {
        ReportHookError(object, stateName(), hook, "unknown exception");
    }
    return false;
}

} // namespace Qor::StateMachine
