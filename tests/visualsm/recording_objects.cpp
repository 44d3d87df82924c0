/*
 * Implements the hook journal and the two recorders that write to it, and registers the recorders'
 * data members for reflection.
 */
#include "recording_objects.h"

#include "engine/reflection/registration.h"

namespace VisualSmTests {

std::vector<std::string>& Journal()
{
    // One list shared by both recorders, so it also shows the order between actions and
    // conditions.
    static std::vector<std::string> journal;
    return journal;
}

void RecordingAction::Record(const std::string& hook)
{
    // Journaled before the script runs, so a hook whose script throws still leaves its entry.
    Journal().push_back(name() + "." + hook);
    if (script)
        script(hook);
}

void RecordingCondition::Record(const std::string& hook)
{
    Journal().push_back(name() + "." + hook);
    if (script)
        script(hook);
}

} // namespace VisualSmTests

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<VisualSmTests::RecordingAction>("VisualSmTests.RecordingAction")
        .Field("value", &VisualSmTests::RecordingAction::value);
    Class<VisualSmTests::RecordingCondition>("VisualSmTests.RecordingCondition")
        .Field("result", &VisualSmTests::RecordingCondition::result);
}
