#pragma once

#include "foundation/pools/object_pool.h"

#include <vector>

namespace Qor {

// A scratch list taken from the object pool for the span of one operation. The handle
// gives it back (emptied, capacity kept) when it goes out of scope.
template <class T>
class CachedList : public std::vector<T>, public IPoolObject {
public:
    static Pooled<CachedList> Get() { return ObjectPoolManager::CreateObject<CachedList>(); }

    void OnReturnedToPool() noexcept override { this->clear(); }
};

} // namespace Qor
