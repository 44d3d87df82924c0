#include "foundation/events/event_system.h"

namespace Qor {

void EventSystem::SendEvent(Pooled<IEvent> e)
{
    if (!e)
        return;
    auto found = delegates.find(typeid(*e));
    if (found == delegates.end())
        return;
    // Held for the dispatch: a listener may remove the last listener, and so the entry.
    const std::shared_ptr<Listeners> listeners = found->second;
    listeners->Invoke(*e);
}

} // namespace Qor
