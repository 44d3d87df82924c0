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
    if (state != currentState)
        closestCat = nullptr;
    currentState = state;
}

Engine::SceneObject* CatAgent::ClosestCat() const
{
    return closestCat.Get();
}

void CatAgent::SetClosestCat(Engine::SceneObject* cat)
{
    closestCat = cat;
}

// Interface placeholder: the actions' animations and routines come with the cat's behaviour.
bool CatAgent::EnableAction(CatActionType action, bool enable)
{
    currentAction = enable ? action : CatActionType::None;
    return true;
}

void CatAgent::EnterCatBox(bool)
{
    SetState(CatState::EnterCatBox);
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
