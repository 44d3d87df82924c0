/*
 * Resolves references by name and supplies the error, log and recursion limit that the parameter
 * kinds share.
 */
#include "behaviour/named_parameter.h"

#include "behaviour/global_parameter_collection.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/log.h"

#include <rttr/type.h>

namespace StateMachine {
namespace {

constexpr int kMaxReferenceChain = 64;
// Counted per thread, so chains on different threads do not add up.
thread_local int referenceChainDepth = 0;

} // namespace

NamedParameter::Resolved NamedParameter::ResolveReference() const
{
    if (const StateMachine* machine = stateMachine.Get()) {
        // Finding itself in the machine ends the search; a global parameter of the same name is
        // not tried.
        if (NamedParameter* found = machine->GetPrameter(reference))
            return found == this ? Resolved{} : Resolved{found, false};
    }
    if (NamedParameter* found = GlobalParameterCollection::GetParameter(reference))
        return found == this ? Resolved{} : Resolved{found, true};
    return {};
}

void NamedParameter::ThrowMismatch(const NamedParameter& resolved, const char* expected) const
{
    throw StateMachineError("Parameter '" + parameterName + "' references '" + reference + "', a " +
                            std::string(rttr::type::get(resolved).get_name()) + " where " + expected +
                            " is needed");
}

bool NamedParameter::HasValueProperty(const NamedParameter& resolved)
{
    if (rttr::type::get(resolved).get_property("Value").is_valid())
        return true;
    Engine::Log::Error("could not find property with name: Value");
    return false;
}

ReferenceChainGuard::ReferenceChainGuard()
{
    if (++referenceChainDepth > kMaxReferenceChain) {
        // A constructor that throws gets no destructor call, so the count is restored by hand.
        // With the limit at 64, the 65th nested guard throws and the depth returns to 64.
        --referenceChainDepth;
        throw StateMachineError("Parameter references form a ring; the access is refused");
    }
}

ReferenceChainGuard::~ReferenceChainGuard() { --referenceChainDepth; }

} // namespace StateMachine
