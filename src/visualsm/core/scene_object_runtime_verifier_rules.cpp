#include "visualsm/core/scene_object_runtime.h"
#include "foundation/verifier/asset_verifier.h"

#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using Qor::SceneObjectStateMachine::SceneObjectRuntime;

// A runtime component placed in a scene: without a controller it never runs, and an
// override that names no parameter, or names the one bound to the object itself, changes
// nothing.
void VerifyRuntime(const std::string& where, Engine::Component& component, std::vector<Report>& reports)
{
    auto& runtime = static_cast<SceneObjectRuntime&>(component);
    const Qor::SceneObjectStateMachine::SceneObjectController* controller = runtime.controller.Get();
    if (!controller) {
        reports.push_back({where, "controller", MessageSeverity::Error,
                           "no controller: the component logs \"Missing controller assignment.\" and never runs"});
        return;
    }
    const auto& overrides = runtime.parameterOverrides;
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        const std::string& name = overrides[i].parameterName;
        const std::string field = "parameterOverrides[" + std::to_string(i) + "].parameterName";
        if (!controller->HasParameter(name))
            reports.push_back({where, field, MessageSeverity::Warning,
                               "'" + name + "' is not a parameter of the controller, so the override is skipped"});
        else if (name == SceneObjectRuntime::kSelfParameter && overrides[i].enabled)
            reports.push_back({where, field, MessageSeverity::Warning,
                               "\"Self\" is set to the component's own object after the overrides, so this one is lost"});
    }
}

// The asset verifier sits below the state machines; this is where the two meet.
const bool linked = [] {
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<SceneObjectRuntime>(), VerifyRuntime);
    return true;
}();

} // namespace
