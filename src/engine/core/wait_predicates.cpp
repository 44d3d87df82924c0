/*
 * Keeps functions in one process-wide table under numeric tokens until they are taken or
 * discarded. An entry leaves once: Take hands it to the caller, Sweep drops those left unclaimed
 * and Clear drops the rest. One mutex guards both the table and the token counter.
 */
#include "engine/core/routine.h"

#include <mutex>
#include <vector>
#include <unordered_map>

namespace Engine::detail {
namespace {

struct Stored {
    std::function<bool()> predicate;
    int sweeps = 0;
};

struct Store {
    std::mutex lock;
    std::uint64_t next = 0;
    std::unordered_map<std::uint64_t, Stored> entries;
};

Store& Instance()
{
    static Store store;
    return store;
}

} // namespace

std::uint64_t WaitPredicates::Store(std::function<bool()> predicate)
{
    auto& store = Instance();
    std::lock_guard guard(store.lock);
    // Counting up before use makes the first token 1, so 0 does not name a fresh entry.
    const std::uint64_t token = ++store.next;
    store.entries.emplace(token, Stored{std::move(predicate), 0});
    return token;
}

std::function<bool()> WaitPredicates::Take(std::uint64_t token)
{
    auto& store = Instance();
    std::function<bool()> out;
    {
        std::lock_guard guard(store.lock);
        auto it = store.entries.find(token);
        if (it == store.entries.end())
            return {};
        out = std::move(it->second.predicate);
        store.entries.erase(it);
    }
    return out;
}

void WaitPredicates::Sweep()
{
    auto& store = Instance();
    // Destroying a function runs its captures' destructors; one that called back into this store
    // while the mutex was held would deadlock.
    std::vector<std::function<bool()>> dropped; // released outside the lock
    {
        std::lock_guard guard(store.lock);
        if (store.entries.empty())
            return;
        for (auto it = store.entries.begin(); it != store.entries.end();) {
            // An entry stored just before a sweep survives it with a count of 1 and goes at the
            // next one.
            if (++it->second.sweeps >= 2) {
                dropped.push_back(std::move(it->second.predicate));
                it = store.entries.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void WaitPredicates::Clear()
{
    auto& store = Instance();
    std::unordered_map<std::uint64_t, Stored> dropped;
    {
        std::lock_guard guard(store.lock);
        dropped.swap(store.entries);
    }
}

std::size_t WaitPredicates::Count()
{
    auto& store = Instance();
    std::lock_guard guard(store.lock);
    return store.entries.size();
}

} // namespace Engine::detail
