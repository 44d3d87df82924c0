#pragma once

#include "foundation/pools/object_pool.h"

namespace Qor {

// Anything that can be sent on the event bus.
class IEvent : public IPoolObject {};

// The base of every bus event. Subclasses clear their fields in OnReturnedToPool.
class GameEvent : public IEvent {
public:
    void OnReturnedToPool() noexcept override {}
};

} // namespace Qor
