#include "game/world/cat_agent.h"

#include "game/player/cat_record.h"
#include "game/world/cat_box.h"

#include "engine/core/scene_object.h"
#include "foundation/jobs/coroutine.h"
#include "game/world/cat_animation.h"

namespace Mewsly {

CatBox* CatAgent::GetCatBox() const
{
    return catBox.Get();
}

void CatAgent::SetCatBox(CatBox* box)
{
    catBox = box;
}

void CatAgent::SetState(CatState state)
{
    if (IsSleeping())
        return;
    currentState = state;
}

void CatAgent::UpdateRecord(std::shared_ptr<CatRecord> newRecord)
{
    if (record && record->CatAgent() == this)
        record->CatAgent(nullptr);
    record = std::move(newRecord);
    if (!record)
        return;
    record->CatAgent(this);
    catBox = CatBox::FindCatBoxWithId(record->catBoxId);
    if (CatBox* box = catBox.Get())
        box->SetCat(this);
}

void CatAgent::OnRemovedFromWorld(World* world)
{
    if (CatBox* box = GetCatBox(); box && box->Cat() == this)
        box->SetCat(nullptr);
    WorldObject::OnRemovedFromWorld(world);
}

CatAnimation* CatAgent::Animation() const
{
    return sceneObject()->GetComponent<CatAnimation>();
}

namespace {

// Ends by itself once the cat is gone.
Engine::Routine SleepUntilWoken(Engine::Handle<CatAgent> cat)
{
    while (cat)
        co_yield nullptr;
}

} // namespace

void CatAgent::StartSleepRoutine()
{
    if (sleepingJob)
        return;
    if (CatAnimation* animation = Animation())
        animation->SetSleeping(true);
    sleepingJob = Qor::Coroutine::Create(SleepUntilWoken(this));
}

void CatAgent::StopSleeping(std::function<void()> onCompleted)
{
    if (sleepingJob) {
        const auto job = std::move(sleepingJob);
        sleepingJob.reset();
        job->KillCoroutine();
        if (CatAnimation* animation = Animation())
            animation->SetSleeping(false);
    }
    if (onCompleted)
        onCompleted();
}

} // namespace Mewsly
