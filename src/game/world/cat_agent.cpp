#include "game/world/cat_agent.h"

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
