/*
 * Keeps one table from run-time type to pool and routes returned objects through it. A handle's
 * deleter calls ReturnObject, which looks up the pool by the object's dynamic type and either
 * passes ownership on or deletes the object.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/log.h"
#include "foundation/singletons/cached_component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Qor {

namespace {

using PoolMap = std::unordered_map<std::type_index, std::unique_ptr<IObjectPool>>;

// Never destroyed: handles released from static destructors still find their pools.
PoolMap& Pools()
{
    static PoolMap* s_pools = new PoolMap();
    return *s_pools;
}

std::string ReadableName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it needs std::free, which also accepts
    // the null of a failed call.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace

void detail::LogDoubleReturn(const std::type_info& type)
{
    Engine::Log::Error("ObjectPool.Free: " + ReadableName(type) +
                       " was returned while already in its pool; the second return is ignored.");
}

void PoolReturn::operator()(IPoolObject* obj) const noexcept
{
    ObjectPoolManager::ReturnObject(obj);
}

void ObjectPoolManager::ReturnObject(IPoolObject* obj)
{
    if (!obj)
        return;
    IObjectPool* pool = CachedComponent::IsApplicationShuttingDown() ? nullptr : FindPool(typeid(*obj));
    if (!pool) {
        delete obj;
        return;
    }
    pool->Free(obj);
}

IObjectPool* ObjectPoolManager::FindPool(std::type_index type)
{
    auto found = Pools().find(type);
    return found == Pools().end() ? nullptr : found->second.get();
}

void ObjectPoolManager::AddPool(std::type_index type, std::unique_ptr<IObjectPool> pool)
{
    // emplace keeps an existing entry and drops the new pool, which would leave RegisterPool's raw
    // pointer dangling; CreateObject therefore checks FindPool first.
    Pools().emplace(type, std::move(pool));
}

} // namespace Qor
