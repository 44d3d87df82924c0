/*
 * Checks that pooled lists and dictionaries are recycled: a handle from Get returns its collection
 * when it leaves its scope, and the next Get for the same types hands out that same object,
 * emptied. The raw address kept from the inner scope proves the reuse.
 */
#include "foundation/pools/cached_dictionary.h"
#include "foundation/pools/cached_list.h"

#include <gtest/gtest.h>

#include <string>

namespace Qor {
namespace {

TEST(CachedListTest, DisposedListComesBackEmptyWithItsCapacity)
{
    std::size_t capacity = 0;
    CachedList<std::string>* address = nullptr;
    {
        auto list = CachedList<std::string>::Get();
        list->assign(100, "x");
        capacity = list->capacity();
        address = list.get();
    }
    auto again = CachedList<std::string>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
}

TEST(CachedListTest, ListMadeWithNewIsKeptOnlyOnceItsPoolExists)
{
    // Local to this test, so no other code can have created a pool for this element type.
    enum class NeverPooledBefore { A };
    auto makeDisposed = [] {
        Pooled<CachedList<NeverPooledBefore>> list(new CachedList<NeverPooledBefore>());
        list->reserve(64);
    };

    makeDisposed(); // no pool yet: dropped
    // This temporary handle puts its own empty list into the new pool; the 64-slot one lands on
    // top and is handed out next.
    EXPECT_EQ(CachedList<NeverPooledBefore>::Get()->capacity(), 0u);

    makeDisposed(); // the Get above created the pool: kept
    auto list = CachedList<NeverPooledBefore>::Get();
    EXPECT_EQ(list->capacity(), 64u);
}

TEST(CachedDictionaryTest, DisposedDictionaryIsEmptyWhenHandedOutAgain)
{
    CachedDictionary<int, std::string>* address = nullptr;
    {
        auto map = CachedDictionary<int, std::string>::Get();
        (*map)[1] = "one";
        (*map)[2] = "two";
        address = map.get();
    }
    auto again = CachedDictionary<int, std::string>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
}

} // namespace
} // namespace Qor
