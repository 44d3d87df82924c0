// The local player's whole save of a record as a player has it after months of play:
// serialized, turned into Base64, stored under its key and flushed to a file on disk. The
// parts of it are measured beside it, and the read back at the next start.
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "engine/serialization/base64.h"
#include "foundation/serialization/custom_serializer.h"
#include "game/player/local_player.h"
#include "game/player/realistic_record.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using Mewsly::PlayerRecord;

// A runtime whose preference store is a file of its own, removed afterwards, and the
// local player holding the realistic record.
class SaveScene {
public:
    SaveScene()
        : folder_(std::filesystem::temp_directory_path() / ("mewsly-save-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::PlayerPrefs::SetStorePath(folder_ / "prefs.sqlite");
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        record = PlayerTests::MakeRealisticRecord();
        Mewsly::LocalPlayer::Instance()->Record(record);
    }
    ~SaveScene()
    {
        Mewsly::LocalPlayer::Instance()->Record(nullptr);
        runtime_.reset();
        Engine::PlayerPrefs::SetStorePath({});
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    std::shared_ptr<PlayerRecord> record;

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

void BM_LocalSaveWhole(benchmark::State& state)
{
    SaveScene scene;
    Mewsly::LocalPlayer* player = Mewsly::LocalPlayer::Instance();
    player->SaveLocalData();
    for (auto _ : state) {
        ++scene.record->credits; // each save brings a new record
        player->SaveLocalData();
    }
    state.counters["bytes"] = static_cast<double>(Engine::PlayerPrefs::GetString(Mewsly::LocalPlayer::RecordKey).size());
}
BENCHMARK(BM_LocalSaveWhole)->Unit(benchmark::kMicrosecond);

void BM_LocalSaveSerialize(benchmark::State& state)
{
    SaveScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(Qor::CustomSerializer::SerializeToBytes(scene.record));
}
BENCHMARK(BM_LocalSaveSerialize)->Unit(benchmark::kMicrosecond);

void BM_LocalSaveBase64(benchmark::State& state)
{
    SaveScene scene;
    const auto bytes = *Qor::CustomSerializer::SerializeToBytes(scene.record);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Base64Encode(bytes));
}
BENCHMARK(BM_LocalSaveBase64)->Unit(benchmark::kMicrosecond);

void BM_LocalSaveStoreAndFlush(benchmark::State& state)
{
    SaveScene scene;
    std::string text = *Qor::CustomSerializer::SerializeToString(scene.record);
    std::size_t n = 0;
    for (auto _ : state) {
        text[n++ % text.size()] ^= 1;
        Engine::PlayerPrefs::SetString(Mewsly::LocalPlayer::RecordKey, text);
        Engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_LocalSaveStoreAndFlush)->Unit(benchmark::kMicrosecond);

// The start's read: the stored text, its Base64 and the record with its repair.
void BM_LocalLoadReadAndDecode(benchmark::State& state)
{
    SaveScene scene;
    Mewsly::LocalPlayer::Instance()->SaveLocalData();
    for (auto _ : state) {
        const std::string text = Engine::PlayerPrefs::GetString(Mewsly::LocalPlayer::RecordKey);
        const auto bytes = Engine::Base64Decode(text);
        benchmark::DoNotOptimize(Qor::CustomSerializer::DeserializeFromBytes<std::shared_ptr<PlayerRecord>>(*bytes));
    }
}
BENCHMARK(BM_LocalLoadReadAndDecode)->Unit(benchmark::kMicrosecond);

} // namespace
