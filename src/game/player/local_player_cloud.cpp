#include "game/player/local_player.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/player/cloud_save.h"

#include <string>
#include <utility>
#include <vector>

namespace Mewsly {
namespace {

// Lives as long as the runtime that the cloud jobs run on. The jobs of a runtime that is
// gone never end; they must not keep the next runtime's jobs waiting for their turn.
struct CloudJobsRuntime {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

std::weak_ptr<bool>& JobsRuntime()
{
    static std::weak_ptr<bool> runtime;
    return runtime;
}

} // namespace

struct LocalPlayer::WaitingCloudSave {
    std::vector<std::function<void()>> onComplete;
};

void LocalPlayer::ForgetCloudJobsOfAGoneRuntime()
{
    const std::shared_ptr<bool>& current = Engine::Runtime::Current().Service<CloudJobsRuntime>().alive;
    if (JobsRuntime().lock() == current)
        return;
    JobsRuntime() = current;
    cloudOperation.reset();
    waitingCloudSave.reset();
}

void LocalPlayer::LoadGoogleCloudData(std::function<void()> onComplete)
{
    ForgetCloudJobsOfAGoneRuntime();
    Qor::Coroutine::Create(CloudLoadJob(std::move(onComplete)));
}

void LocalPlayer::SaveGoogleCloudData(std::function<void()> onComplete)
{
    ForgetCloudJobsOfAGoneRuntime();
    // A burst of saves (one per smashed item) writes once more after the running one, not
    // once per save: the waiting write takes the record as it is when its turn comes.
    if (waitingCloudSave) {
        if (onComplete)
            waitingCloudSave->onComplete.push_back(std::move(onComplete));
        return;
    }
    auto save = std::make_shared<WaitingCloudSave>();
    if (onComplete)
        save->onComplete.push_back(std::move(onComplete));
    waitingCloudSave = save;
    Qor::Coroutine::Create(CloudSaveJob(std::move(save)));
}

void LocalPlayer::StartCloudOperation(Engine::Routine operation, const std::shared_ptr<bool>& done)
{
    // Made stopped and started once it is the cloud operation: an operation that ends
    // inside its first step then clears the field it was just given.
    auto job = Qor::Coroutine::Create(std::move(operation), false);
    job->OnJobComplete.Add([this, done, weak = std::weak_ptr<Qor::Coroutine>(job)](bool) {
        if (cloudOperation && cloudOperation == weak.lock())
            cloudOperation.reset();
        *done = true;
    });
    cloudOperation = job;
    job->Start();
}

Engine::Routine LocalPlayer::CloudLoadJob(std::function<void()> onComplete)
{
    while (cloudOperation)
        co_yield nullptr;
    const auto done = std::make_shared<bool>(false);
    StartCloudOperation(CloudSave::LoadPlayerRecord(std::string(CloudSave::RecordKey)), done);
    while (!*done)
        co_yield nullptr;
    LoadCloudData();
    if (onComplete)
        onComplete();
}

Engine::Routine LocalPlayer::CloudSaveJob(std::shared_ptr<WaitingCloudSave> save)
{
    while (cloudOperation)
        co_yield nullptr;
    // Its turn has come: a save asked for from now on waits for a turn of its own.
    if (waitingCloudSave == save)
        waitingCloudSave.reset();
    if (playerRecord) {
        const auto done = std::make_shared<bool>(false);
        StartCloudOperation(CloudSave::SavePlayerRecord(std::string(CloudSave::RecordKey), playerRecord), done);
        while (!*done)
            co_yield nullptr;
    } else {
        // A throwaway default record would replace the player's progress in the cloud.
        Engine::Log::Warning("LocalPlayer: no player record is loaded yet; the cloud copy is not written");
    }
    for (const auto& callback : save->onComplete)
        callback();
}

void LocalPlayer::LoadCloudData()
{
    MergeRecords(Record(), CloudSave::GetPlayerRecord(std::string(CloudSave::RecordKey)));
}

void LocalPlayer::SaveCloudData()
{
    CloudSave::SetPlayerRecord(std::string(CloudSave::RecordKey), Record(), &LocalPlayer::MergeRecords);
}

std::shared_ptr<PlayerRecord> LocalPlayer::MergeRecords(const std::shared_ptr<PlayerRecord>& local,
                                                        const std::shared_ptr<PlayerRecord>& cloud)
{
    if (local)
        local->MergeRecord(cloud.get());
    return local;
}

} // namespace Mewsly
