// One save of the player record as the preference store sees it: a text value of about
// 60 KB under one key, changed and flushed to a file on disk.
#include "engine/prefs/preference_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// A file of its own in the temporary folder, removed with its companions afterwards.
class ScratchStore {
public:
    ScratchStore()
        : folder_(std::filesystem::temp_directory_path() / ("mewsly-prefs-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder_);
    }
    ~ScratchStore()
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    std::filesystem::path File() const { return folder_ / "prefs.sqlite"; }

private:
    std::filesystem::path folder_;
};

void BM_PreferenceStoreFlush60KB(benchmark::State& state)
{
    ScratchStore scratch;
    Engine::PreferenceStore store(scratch.File());
    std::string value(60 * 1024, 'r');
    store.SetString("MW_LocalPlayerRecord", value);
    store.Flush();
    std::size_t n = 0;
    for (auto _ : state) {
        // A new value each time, as each save brings one.
        value[n++ % value.size()] ^= 1;
        store.SetString("MW_LocalPlayerRecord", value);
        benchmark::DoNotOptimize(store.Flush());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(value.size()));
}
BENCHMARK(BM_PreferenceStoreFlush60KB)->Unit(benchmark::kMicrosecond);

void BM_PreferenceStoreOpen60KB(benchmark::State& state)
{
    ScratchStore scratch;
    {
        Engine::PreferenceStore store(scratch.File());
        store.SetString("MW_LocalPlayerRecord", std::string(60 * 1024, 'r'));
        store.Flush();
    }
    for (auto _ : state) {
        Engine::PreferenceStore store(scratch.File());
        benchmark::DoNotOptimize(store.GetString("MW_LocalPlayerRecord").size());
    }
}
BENCHMARK(BM_PreferenceStoreOpen60KB)->Unit(benchmark::kMicrosecond);

} // namespace
