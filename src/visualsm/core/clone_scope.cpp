/*
 * Records the objects made during a copy in the outermost scope and destroys them at its end
 * unless that scope was committed.
 */
#include "visualsm/core/clone_scope.h"

namespace Qor::Graphs {

namespace {
CloneScope*& Current()
{
    static CloneScope* current = nullptr;
    return current;
}
bool unwinding = false;
} // namespace

CloneError::CloneError(const std::string& controller, const std::string& list, std::size_t index)
    : std::runtime_error("Cannot copy the controller '" + controller + "': the entry " + std::to_string(index) +
                         " of " + list + " is missing.")
{
}

CloneScope::CloneScope() : outer_(Current())
{
    if (!outer_)
        Current() = this;
}

CloneScope::~CloneScope()
{
    // A nested scope's Commit therefore has no effect; the outermost one decides.
    if (outer_)
        return;
    // Cleared first, so an object tracked during the teardown cannot grow the list being walked.
    Current() = nullptr;
    if (committed_)
        return;
    unwinding = true;
    // Newest first, skipping objects that are already gone.
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        if (Engine::Object* object = it->Get())
            Engine::Object::DestroyImmediate(object);
    unwinding = false;
}

bool CloneScope::Unwinding()
{
    return unwinding;
}

void CloneScope::Track(Engine::Object* object)
{
    if (CloneScope* scope = Current())
        scope->made_.emplace_back(object);
}

} // namespace Qor::Graphs
