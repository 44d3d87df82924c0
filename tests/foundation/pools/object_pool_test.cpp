/*
 * Checks that objects go round between ObjectPoolManager and their Pooled handles: CreateObject
 * takes a free object or constructs one, and a handle that is reset or destroyed gives its object
 * back for the next request. The tests tell reuse from construction by raw addresses and by the
 * counters in Probe. Those counters and the pools are static state that outlives a test, so two
 * tests must not share a Probe tag.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/log.h"
#include "foundation/singletons/cached_component.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Qor {
namespace {

// Pools live for the whole process, so each test that cares about a pool's first use
// takes a probe type of its own.
template <int Tag>
struct Probe : IPoolObject {
    // Each Tag gets counters of its own, since a static member belongs to one instantiation of the
    // template.
    static inline int constructed = 0;
    static inline int destroyed = 0;
    Probe() { ++constructed; }
    ~Probe() override { ++destroyed; }
    void OnReturnedToPool() noexcept override
    {
        value = 0;
        // Unlike value, this is never cleared, so it tells how often the object has been returned.
        ++resets;
    }
    int value = 0;
    int resets = 0;
};

TEST(ObjectPoolManagerTest, FirstObjectIsFreshAndAReturnedOneComesBackCleared)
{
    using P = Probe<1>;
    // The callback sets value before the handle is passed on; no reset happens in between, so the
    // 7 is still there.
    auto first = ObjectPoolManager::CreateObject<P>([](P& p) { p.value = 7; });
    EXPECT_EQ(P::constructed, 1);
    EXPECT_EQ(first->resets, 0);
    EXPECT_EQ(first->value, 7);
    P* address = first.get();

    first.reset();
    auto again = ObjectPoolManager::CreateObject<P>();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->value, 0);
    EXPECT_EQ(again->resets, 1);
    EXPECT_EQ(P::constructed, 1);
}

TEST(ObjectPoolManagerTest, FreedObjectsComeBackLastInFirstOut)
{
    using P = Probe<2>;
    auto a = ObjectPoolManager::CreateObject<P>();
    auto b = ObjectPoolManager::CreateObject<P>();
    P* rawA = a.get();
    P* rawB = b.get();
    a.reset();
    b.reset();
    auto first = ObjectPoolManager::CreateObject<P>();
    auto second = ObjectPoolManager::CreateObject<P>();
    EXPECT_EQ(first.get(), rawB);
    EXPECT_EQ(second.get(), rawA);
}

TEST(ObjectPoolManagerTest, ObjectOfATypeWithoutPoolIsNotKept)
{
    using P = Probe<3>;
    // The pool for this type is created only by CreateObject below, so here the object is deleted
    // at once.
    ObjectPoolManager::ReturnObject(new P());
    EXPECT_EQ(P::destroyed, 1);
    ObjectPoolManager::ReturnObject(nullptr);

    // Has to construct a second object, because the first one was destroyed and not stored.
    ObjectPoolManager::CreateObject<P>();
    EXPECT_EQ(P::constructed, 2);
}

struct PooledBase : IPoolObject {
    void OnReturnedToPool() noexcept override {}
};
struct PooledDerived : PooledBase {};

TEST(ObjectPoolManagerTest, PoolsAreKeyedByTheExactRunTimeType)
{
    auto derived = ObjectPoolManager::CreateObject<PooledDerived>();
    auto base = ObjectPoolManager::CreateObject<PooledBase>();
    // The addresses are taken first, because release and reset below empty both handles.
    PooledBase* rawDerived = derived.get();
    PooledBase* rawBase = base.get();

    // Returned through a base-typed handle, the object still finds its own pool.
    Pooled<PooledBase> asBase(derived.release());
    asBase.reset();
    base.reset();
    EXPECT_EQ(ObjectPoolManager::CreateObject<PooledBase>().get(), rawBase);
    EXPECT_EQ(ObjectPoolManager::CreateObject<PooledDerived>().get(), rawDerived);
}

TEST(ObjectPoolManagerTest, HandleReturnsItsObjectWhenAnExceptionLeavesTheScope)
{
    using P = Probe<4>;
    P* raw = nullptr;
    try {
        auto obj = ObjectPoolManager::CreateObject<P>();
        raw = obj.get();
        throw std::runtime_error("operation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ObjectPoolManager::CreateObject<P>().get(), raw);
    EXPECT_EQ(P::destroyed, 0);
}

TEST(ObjectPoolManagerTest, SecondReturnIsLoggedAndDoesNotMakeTwoOwners)
{
    using P = Probe<5>;
    Engine::LogCapture log;
    // release takes the object out of its handle, leaving the two returns below as the only ones.
    P* raw = ObjectPoolManager::CreateObject<P>().release();
    ObjectPoolManager::ReturnObject(raw);
    ObjectPoolManager::ReturnObject(raw);

    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "already in its pool"));
    EXPECT_EQ(raw->resets, 1);
    auto first = ObjectPoolManager::CreateObject<P>();
    // If the second return had stored raw again, this call would get the same address as first.
    auto second = ObjectPoolManager::CreateObject<P>();
    EXPECT_EQ(first.get(), raw);
    EXPECT_NE(second.get(), raw);
}

TEST(ObjectPoolTest, FreeingAnObjectOfAnotherTypeIsATypeError)
{
    ObjectPool<Probe<6>> pool;
    // Free deletes the foreign object even though it throws, so the caller must not delete it
    // again.
    EXPECT_THROW(pool.Free(new Probe<7>()), std::bad_cast);
    EXPECT_EQ(Probe<7>::destroyed, 1);
}

TEST(ObjectPoolManagerTest, ObjectReturnedWhileTheApplicationQuitsIsNotKept)
{
    using P = Probe<8>;
    auto obj = ObjectPoolManager::CreateObject<P>();
    // The flag is process-wide and must be cleared again, or pools in later tests would keep
    // nothing.
    CachedComponent::SetIsApplicationShuttingDown(true);
    obj.reset();
    CachedComponent::SetIsApplicationShuttingDown(false);
    EXPECT_EQ(P::destroyed, 1);
}

} // namespace
} // namespace Qor
