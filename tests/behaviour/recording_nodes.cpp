/*
 * Journals the hooks a test node receives and lets a test steer the node. Each hook of the action
 * goes through Record, which writes its entry before it runs the callback, so a hook that throws
 * or switches states still leaves its trace. The registration at the end lists the fields that
 * reflection can see.
 */
#include "recording_nodes.h"

#include "engine/reflection/registration.h"

#include <stdexcept>

namespace BehaviourTests {

void RecordingAction::Record(const std::string& hook)
{
    TestSupport::Journal().push_back(tag + ":" + hook);
    if (onHook)
        onHook(*this, hook);
}

void RecordingAction::OnEnter()
{
    Record("Enter");
    // Runs after onHook, so a callback that throws on "Enter" keeps the action unfinished.
    if (finishOnEnter)
        Finish();
}

void RecordingAction::OnUpdate()
{
    Record("Update");
    if (throwOnUpdate)
        throw std::runtime_error("the action " + tag + " failed");
}

bool RecordingCondition::Validate()
{
    TestSupport::Journal().push_back(tag + ":Validate");
    // A copy fills an empty flag with a default parameter: only a bound flag counts.
    return flag && !flag->reference.empty() ? flag->Value() : result;
}

} // namespace BehaviourTests

// onHook is not registered; tests set it on the action that CopiedAction returns.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace BehaviourTests;
    Class<RecordingAction>("BehaviourTests.RecordingAction")
        .Field("tag", &RecordingAction::tag)
        .Field("finishOnEnter", &RecordingAction::finishOnEnter)
        .Field("throwOnUpdate", &RecordingAction::throwOnUpdate)
        .Field("amount", &RecordingAction::amount)
        .Field("target", &RecordingAction::target)
        .Field("untyped", &RecordingAction::untyped)
        .Field("hidden", &RecordingAction::hidden, NonPublic);
    Class<RecordingCondition>("BehaviourTests.RecordingCondition")
        .Field("tag", &RecordingCondition::tag)
        .Field("result", &RecordingCondition::result)
        .Field("flag", &RecordingCondition::flag);
}
