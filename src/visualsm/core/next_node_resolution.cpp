/*
 * Counts the live NextNodeResolution objects, one for each nested decision, and refuses the whole
 * chain once the count passes the limit.
 */
#include "visualsm/core/next_node_resolution.h"

#include "visualsm/core/graph_controller.h"
#include "visualsm/core/graph_object.h"
#include "engine/core/log.h"

namespace Qor::Graphs {

namespace {
// Shared by all instances, so nesting across controllers adds up.
int depth = 0;
bool overflowed = false;
} // namespace

NextNodeResolution::NextNodeResolution(const AbstractGraphObject& transition)
{
    ++depth;
    // The 33rd nested object trips this; the flag keeps deeper ones from logging again.
    if (depth > kMaxDepth && !overflowed) {
        overflowed = true;
        const GraphController* controller = transition.Controller();
        Engine::Log::Error("Next node decisions nest deeper than " + std::to_string(kMaxDepth) +
                               " levels (a cycle of entry or exit transitions?): controller '" +
                               (controller ? controller->Name() : std::string("?")) + "', transition '" +
                               transition.name() + "'",
                           &transition);
    }
}

NextNodeResolution::~NextNodeResolution()
{
    // Cleared only by the outermost object, so decisions still unwinding are refused too.
    if (--depth == 0)
        overflowed = false;
}

bool NextNodeResolution::Allowed() const
{
    return !overflowed;
}

} // namespace Qor::Graphs
