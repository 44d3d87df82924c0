/*
 * Runs one cat: its state, the action it shows, its sleep, and its ties to a record and a box.
 * Actions go through EnableAction, which ends the current one and passes the new one to the
 * CatAnimation component or to the sleep job. Sleep is held by that job rather than by the current
 * action, and while it runs SetState is ignored, so a cat must be woken with StopSleeping before
 * its state can change. Walks finish in callbacks, which may come after the call that started
 * them. UpdateRecord makes the ties to record and box, and OnRemovedFromWorld frees the box.
 */
#include "game/world/cat_agent.h"

#include "game/player/cat_record.h"
#include "game/world/cat_box.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/jobs/coroutine.h"
#include "game/world/cat_animation.h"
#include "game/world/cat_basket.h"

namespace Mewsly {

namespace {
// Farther than this from its box, a cat sent in with a warp is first placed in it.
constexpr float kNearBox = 3.0f;
} // namespace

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
    // This also holds for calls from inside the class: EnterCatBox does not change the state of a
    // sleeping cat.
    if (IsSleeping())
        return;
    // Setting the same state again keeps the noted cat.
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

// Example: with Eat running, asking for Sit ends the eating pose, leaves the current action at
// None and returns false, while isEating stays true. Disabling Eat later clears the flag.
bool CatAgent::EnableAction(CatActionType action, bool enable)
{
    // Runs before the refusal below, so the old pose ends even when the new action is turned down.
    EnableActionInternal(currentAction, false);
    const bool meal = action == CatActionType::Eat || action == CatActionType::Drink;
    if ((isEating || isDrinking) && !meal)
        return false;
    EnableActionInternal(action, enable);
    // Eat and Drink have separate flags: going from Eat to Drink sets isDrinking and leaves
    // isEating set until Eat itself is disabled.
    if (action == CatActionType::Eat)
        isEating = enable;
    else if (action == CatActionType::Drink)
        isDrinking = enable;
    return true;
}

void CatAgent::EnableActionInternal(CatActionType action, bool enable)
{
    // The current action is updated before the animation is looked up, so it changes even on a cat
    // without a CatAnimation.
    if (enable)
        currentAction = action;
    else if (action == currentAction)
        currentAction = CatActionType::None;
    if (action == CatActionType::Sleep) {
        // A sleeping cat shows no action: IsSleeping tells the sleep, also when it is
        // asked for again.
        if (enable) {
            // Sleep was made the current action just above. This call comes back in with Sleep
            // switched off, resets the current action to None and returns at the Sleep branch, so
            // it goes only one level deep.
            StopAllActions();
            StartSleepRoutine();
        }
        // Disabling Sleep does not wake the cat; the job runs on until StopSleeping.
        return;
    }
    CatAnimation* animation = Animation();
    if (!animation)
        return;
    switch (action) {
    // Clears the four held poses whatever the enable flag says.
    case CatActionType::None:
        animation->EnableSit(false);
        animation->EnableLayBack(false);
        animation->EnableLayBelly(false);
        animation->EnableLaySide(false);
        break;
    case CatActionType::Sit: animation->EnableSit(enable); break;
    case CatActionType::LayBack: animation->EnableLayBack(enable); break;
    case CatActionType::LayBelly: animation->EnableLayBelly(enable); break;
    case CatActionType::LaySide: animation->EnableLaySide(enable); break;
    // One-shots play on every call, switching on or off.
    case CatActionType::StretchYawn: animation->StretchYawn(); break;
    case CatActionType::ShakeLegs: animation->ShakeLegs(); break;
    case CatActionType::ShakeBody: animation->ShakeBody(); break;
    case CatActionType::ScareJump: animation->ScareJump(); break;
    case CatActionType::ScareJump2: animation->ScareJump2(); break;
    case CatActionType::GroomingLeft: animation->GroomingLeft(); break;
    case CatActionType::GroomingRight: animation->GroomingRight(); break;
    case CatActionType::GroomingPrivate: animation->GroomingPrivate(); break;
    case CatActionType::GroomingExtra: animation->GroomingExtra(); break;
    case CatActionType::Eat: animation->EnableEating(enable); break;
    case CatActionType::Drink: animation->EnableDrinking(enable); break;
    // Handled before the switch; listed so that the switch names every action.
    case CatActionType::Sleep: break;
    }
}

void CatAgent::StopAllActions()
{
    // With no current action this takes the None case and still clears the held poses.
    EnableActionInternal(currentAction, false);
}

// The walk decides the outcome: state CatBox is set only when the cat reaches the entrance.
void CatAgent::EnterCatBox(bool warp)
{
    CatBox* box = GetCatBox();
    if (!box) {
        Engine::Log::Warning("CatAgent '" + sceneObject()->name() + "': EnterCatBox without a cat box; the cat stays", this);
        return;
    }
    const Engine::Vector3 entrance = box->transform()->position();
    // Reads the state before SetState below overwrites it with EnterCatBox. At exactly 3 m the cat
    // still walks; beyond that it is placed first, provided the box has a default pose.
    if (warp && currentState != CatState::LeaveCatBox && Engine::Vector3::Distance(Position(), entrance) > kNearBox)
        if (const Engine::Transform* pose = box->DefaultCatPosition())
            Warp(pose->position(), pose->rotation());
    StopSteering();
    ScareOthers = true;
    // Set before the walk starts, so that a callback arriving at once is not overwritten.
    SetState(CatState::EnterCatBox);
    // The walk may outlast the cat. The callback therefore holds a handle, which gives null once
    // the cat is gone, instead of a raw this.
    const Engine::Handle<CatAgent> self(this);
    SteerTowards(entrance, true, [self](bool reached) {
        CatAgent* cat = self.Get();
        if (!cat || !reached)
            return;
        cat->SetState(CatState::CatBox);
        cat->ScareOthers = false;
    });
}

void CatAgent::UpdateRecord(std::shared_ptr<CatRecord> newRecord)
{
    // The old record is released only while it still points here; if another agent has taken it
    // over, that tie must stay.
    if (record && record->CatAgent() == this)
        record->CatAgent(nullptr);
    record = std::move(newRecord);
    // A null record unbinds the old one and stops here, leaving the cat box as it was.
    if (!record)
        return;
    record->CatAgent(this);
    // The handle becomes null when no box has the record's id, so the cat does not keep a box from
    // an earlier record.
    catBox = CatBox::FindCatBoxWithId(record->catBoxId);
    if (CatBox* box = catBox.Get())
        box->SetCat(this);
}

void CatAgent::OnRemovedFromWorld(World* world)
{
    // The box may already hold another cat, which must not be cleared by this one leaving.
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
    // The loop does no work of its own: the pose is held by the animation, and the running job is
    // what marks the cat as asleep.
    while (cat)
        co_yield nullptr;
}

} // namespace

void CatAgent::StartSleepRoutine()
{
    // One job at a time: asking for sleep again leaves the running one alone.
    if (sleepingJob)
        return;
    if (CatAnimation* animation = Animation())
        animation->SetSleeping(true);
    sleepingJob = Qor::Coroutine::Create(SleepUntilWoken(this));
}

// A cat that is not asleep skips the waking part but still walks to the entrance and reports back.
void CatAgent::StopSleeping(std::function<void()> onCompleted)
{
    if (sleepingJob) {
        // The member is emptied before the job is killed, so IsSleeping is already false for
        // anything the kill sets off, and the local copy keeps the job alive through the call.
        const auto job = std::move(sleepingJob);
        sleepingJob.reset();
        job->KillCoroutine();
        if (CatAnimation* animation = Animation())
            animation->SetSleeping(false);
    }
    const CatBox* box = GetCatBox();
    const CatBasket* basket = box ? box->GetCatBasket() : nullptr;
    const Engine::Transform* entrance = basket ? basket->enterPosition.Get() : nullptr;
    // A missing box, basket or entrance all lead here, so the caller hears back even when there is
    // nowhere to walk.
    if (!entrance) {
        if (onCompleted)
            onCompleted();
        return;
    }
    // Reached or not, the cat is up once the walk ends.
    SteerTowards(entrance->position(), true, [onCompleted = std::move(onCompleted)](bool) {
        // Calling an empty std::function throws, so a caller may pass none. The lambda holds only
        // the callback and does not touch the cat.
        if (onCompleted)
            onCompleted();
    });
}

} // namespace Mewsly
