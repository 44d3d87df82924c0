#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "foundation/pools/cached_list.h"

#include <benchmark/benchmark.h>

namespace {

// A warm pool hands out the same event each time: one map lookup to find the pool,
// one to find the listeners, no allocation.
void BM_SendPooledEventToOneListener(benchmark::State& state)
{
    Qor::EventSystem bus;
    int heard = 0;
    bus.AddListener<Qor::PlayerPrefsEvent>({&heard, "OnPrefs"}, [&](Qor::PlayerPrefsEvent&) { ++heard; });
    for (auto _ : state)
        Qor::EventSystemExtensions::SendEvent<Qor::PlayerPrefsEvent>(bus);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_SendPooledEventToOneListener);

void BM_CachedListTakeFillAndDispose(benchmark::State& state)
{
    for (auto _ : state) {
        auto list = Qor::CachedList<int>::Get();
        for (int i = 0; i < 16; ++i)
            list->push_back(i);
        benchmark::DoNotOptimize(list->data());
    }
}
BENCHMARK(BM_CachedListTakeFillAndDispose);

} // namespace
