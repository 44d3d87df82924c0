/*
 * Checks the order and the refusals of ListQueue, and how SerializableDictionary moves its entries
 * to and from the list that gets serialized.
 */
#include "foundation/collections/list_queue.h"
#include "foundation/collections/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace Qor;

TEST(ListQueue, FirstInFirstOut)
{
    ListQueue<std::string> queue;
    queue.Enqueue("a");
    queue.Enqueue("b");
    queue.Enqueue("c");
    EXPECT_EQ(queue.Peek(), "a");
    EXPECT_EQ(queue.Dequeue(), "a");
    EXPECT_EQ(queue.Dequeue(), "b");
    EXPECT_EQ(queue.Dequeue(), "c");
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(ListQueue, EmptyQueueRefusesAndStaysEmpty)
{
    ListQueue<int> queue;
    EXPECT_THROW((void)queue.Peek(), std::out_of_range);
    EXPECT_THROW((void)queue.Dequeue(), std::out_of_range);
    // The refused calls must leave the count at 0. An unsigned count that was lowered anyway would
    // wrap to a huge number.
    EXPECT_EQ(queue.Count(), 0u);
    queue.Enqueue(1);
    EXPECT_EQ(queue.Dequeue(), 1);
}

TEST(SerializableDictionary, HooksMirrorTheEntries)
{
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Set("b", 2);
    dictionary.Set("a", 1);
    dictionary.Set("a", 3);
    // Add refuses a key that is present, while Set replaces its value. Neither this nor the failed
    // read below may change the entries, so two pairs are written afterwards.
    EXPECT_THROW(dictionary.Add("a", 4), std::invalid_argument);
    EXPECT_THROW((void)dictionary["missing"], std::out_of_range);
    EXPECT_EQ(dictionary["a"], 3);

    dictionary.OnBeforeSerialize();
    ASSERT_EQ(dictionary.serializedDictionary.size(), 2u);
    // "b" was set first, yet "a" leads the list: the pairs come out in key order.
    EXPECT_EQ(dictionary.serializedDictionary[0].Key(), "a");
    EXPECT_EQ(dictionary.serializedDictionary[0].Value(), 3);

    // After reading, the list is the truth; a later pair wins over an earlier equal key.
    dictionary.serializedDictionary = {{"x", 1}, {"y", 2}, {"x", 5}};
    // Rebuilds the entries from the list alone. The old "a" is gone, and the three pairs leave two
    // keys because "x" appears twice.
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 2u);
    EXPECT_EQ(dictionary["x"], 5);
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_TRUE(dictionary.ContainsValue(2));
}

} // namespace
