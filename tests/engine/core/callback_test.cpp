/*
 * Checks Callback, a list of handlers that Invoke calls in the order they were added. A
 * subscription can end by id, by key, through a scoped token, or on its own when its weak target
 * or its predicate has died. Invoke works with the handlers present when it starts, so handlers
 * may add, remove or even destroy the callback during a dispatch. The last test changes the list
 * from several threads while another one invokes.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Trace = std::vector<std::string>;

TEST(Callback, AddedTwiceRunsTwiceAndRemoveByKeyTakesTheLast)
{
    Callback<void(int)> callback;
    Trace trace;
    int owner = 0;
    // The owner serves only as an address that, together with the name, identifies the handlers
    // added with this key.
    const CallbackKey key{&owner, "OnValue"};
    callback.Add(key, [&](int v) { trace.push_back("first " + std::to_string(v)); });
    callback.Add([&](int v) { trace.push_back("other " + std::to_string(v)); });
    callback.Add(key, [&](int v) { trace.push_back("second " + std::to_string(v)); });

    callback.Invoke(1);
    EXPECT_EQ(trace, (Trace{"first 1", "other 1", "second 1"}));

    // Each Remove by key takes one subscription, the latest first: this call drops "second", the
    // next one "first", and the third finds nothing.
    EXPECT_TRUE(callback.Remove(key));
    trace.clear();
    callback.Invoke(2);
    EXPECT_EQ(trace, (Trace{"first 2", "other 2"}));

    EXPECT_TRUE(callback.Remove(key));
    EXPECT_FALSE(callback.Remove(key));
    EXPECT_FALSE(callback.Remove(CallbackKey{})); // handlers added without a key have none
    EXPECT_EQ(callback.Count(), 1u);
}

TEST(Callback, RemoveByIdRemovesExactlyThatSubscription)
{
    Callback<void()> callback;
    int calls = 0;
    const CallbackId a = callback.Add([&] { ++calls; });
    const CallbackId b = callback.Add([&] { calls += 10; });
    EXPECT_NE(a, b);
    EXPECT_TRUE(callback.Remove(a));
    EXPECT_FALSE(callback.Remove(a));
    // Zero is never a live subscription; a moved-from token reports it as its id too.
    EXPECT_FALSE(callback.Remove(0));
    callback.Invoke();
    EXPECT_EQ(calls, 10);
    callback.Clear();
    EXPECT_TRUE(callback.Empty());
}

TEST(Callback, ChangesDuringDispatchApplyFromTheNextDispatch)
{
    Callback<void()> callback;
    Trace trace;
    // Declared ahead of the handlers because the first one captures them by reference and reads
    // them only during the dispatch, when both have their values.
    CallbackId self = 0, later = 0;
    self = callback.Add([&] {
        trace.push_back("self");
        callback.Remove(self);
        callback.Remove(later);
        callback.Add([&] { trace.push_back("added"); });
    });
    later = callback.Add([&] { trace.push_back("later"); });
    callback.Add([&] { trace.push_back("last"); });

    callback.Invoke();
    // The handler "later" still runs although it was removed before its turn, and "added" has to
    // wait for the next dispatch.
    EXPECT_EQ(trace, (Trace{"self", "later", "last"}));
    trace.clear();
    callback.Invoke();
    EXPECT_EQ(trace, (Trace{"last", "added"}));
}

TEST(Callback, HandlerMayDestroyTheCallbackItRunsIn)
{
    auto callback = std::make_unique<Callback<void()>>();
    bool alive = false;
    int calls = 0;
    // Destroys the Callback while its Invoke is still on the stack, so Invoke must not depend on
    // the object once a handler has returned.
    callback->Add([&] { callback.reset(); });
    callback->AddWhile([&] { return alive; }, [&] { ++calls; }); // dead: dropped after the loop
    callback->Invoke();
    EXPECT_EQ(callback, nullptr);
    EXPECT_EQ(calls, 0);
}

TEST(Callback, ScopedTokenUnsubscribesWhenItGoes)
{
    Callback<void()> callback;
    int calls = 0;
    {
        ScopedCallbackToken token = callback.Subscribe([&] { ++calls; });
        callback.Invoke();
        // The move leaves the first token empty, so the subscription ends once, when moved goes
        // out of scope; the call after the block no longer counts.
        ScopedCallbackToken moved = std::move(token);
        EXPECT_EQ(token.Id(), 0u);
        callback.Invoke();
    }
    callback.Invoke();
    EXPECT_EQ(calls, 2);

    ScopedCallbackToken reassigned = callback.Subscribe([&] { calls += 10; });
    reassigned = callback.Subscribe([&] { calls += 100; }); // the first subscription goes
    callback.Invoke();
    // 2 from before plus 100; the replaced handler would have added another 10.
    EXPECT_EQ(calls, 102);

    // Release gives up the token without ending the subscription, so from here on only the id can
    // remove it. The next Invoke adds 100 + 1000 to 102.
    const CallbackId kept = callback.Subscribe([&] { calls += 1000; }).Release();
    callback.Invoke();
    EXPECT_EQ(calls, 1202);
    EXPECT_TRUE(callback.Remove(kept));

    // A token outliving its callback does nothing when it goes.
    ScopedCallbackToken orphan;
    {
        Callback<void()> shortLived;
        orphan = shortLived.Subscribe([] {});
    }
    // The callback is already gone here, so the token must notice that and not reach into it.
    orphan.Reset();
}

TEST(Callback, WeakTargetsStopReceivingOnceDead)
{
    Callback<void(int)> callback;
    auto target = std::make_shared<int>(0);
    // The handler holds a raw pointer because a captured shared_ptr would keep the target alive
    // for good. The weak_ptr beside it keeps the handler from running once the target is gone.
    callback.Add(std::weak_ptr<int>(target), [raw = target.get()](int v) { *raw += v; });
    bool alive = true;
    int predicateCalls = 0;
    callback.AddWhile([&] { return alive; }, [&](int) { ++predicateCalls; });

    callback.Invoke(5);
    EXPECT_EQ(*target, 5);
    EXPECT_EQ(predicateCalls, 1);

    target.reset();
    alive = false;
    callback.Invoke(5);
    EXPECT_EQ(predicateCalls, 1);
    EXPECT_TRUE(callback.Empty()); // dead handlers are dropped
}

TEST(Callback, SubscribingFromManyThreadsWhileInvoking)
{
    Callback<void()> callback;
    std::atomic<int> steadyCalls{0};
    callback.Add([&] { ++steadyCalls; });

    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                // The token ends its subscription at the end of each round and the id is removed
                // by hand, so a worker leaves nothing behind.
                ScopedCallbackToken token = callback.Subscribe([] {});
                const CallbackId id = callback.Add([] {});
                callback.Remove(id);
            }
        });
    constexpr int dispatches = 2000;
    for (int i = 0; i < dispatches; ++i)
        callback.Invoke();
    // The count below is final only after all workers have dropped their last subscriptions.
    for (std::thread& worker : workers)
        worker.join();

    // Only this thread invokes, so the steady handler must have run exactly once per dispatch,
    // however the list changed meanwhile.
    EXPECT_EQ(steadyCalls, dispatches);
    EXPECT_EQ(callback.Count(), 1u);
}

} // namespace
} // namespace Engine
