#pragma once

#include "foundation/pools/object_pool.h"

#include <unordered_map>

namespace Qor {

// A scratch dictionary taken from the object pool for the span of one operation. The
// handle gives it back (emptied) when it goes out of scope.
template <class TKey, class TValue>
class CachedDictionary : public std::unordered_map<TKey, TValue>, public IPoolObject {
public:
    static Pooled<CachedDictionary> Get() { return ObjectPoolManager::CreateObject<CachedDictionary>(); }

    void OnReturnedToPool() noexcept override { this->clear(); }
};

} // namespace Qor
