/*
 * Numbers service types from 0 with an atomic counter shared by all stores.
 */
#include "engine/core/service_store.h"

#include <atomic>

namespace Engine {

std::size_t ServiceStore::NextIndex()
{
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Engine
