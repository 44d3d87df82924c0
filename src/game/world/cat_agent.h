#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "game/minigames/imini_game_target.h"
#include "game/world/cat_action_type.h"
#include "game/world/cat_state.h"
#include "game/world/world_agent.h"

#include <functional>
#include <memory>

namespace Qor {
class Coroutine;
} // namespace Qor

namespace Mewsly {

class CatBox;
class CatRecord;
class CatAnimation;

// A cat in the hotel world, bound to the cat box it lives in. Its transform is the pose
// its record saves.
class CatAgent : public WorldAgent, public MiniGames::IMiniGameTarget {
    RTTR_ENABLE(WorldAgent)
public:
    CatBox* GetCatBox() const;
    // Binds the box; the box's side is bound by CatBox::SetCat.
    void SetCatBox(CatBox* box);

    // The bound record; null before binding.
    const std::shared_ptr<CatRecord>& Record() const { return record; }
    // Binds the record both ways (the old record lets go of this agent), then the cat box
    // of the record's id, when there is one, both ways.
    void UpdateRecord(std::shared_ptr<CatRecord> newRecord);

    CatState CurrentCatState() const { return currentState; }
    // Ignored while the cat sleeps. A change of state forgets the closest cat.
    void SetState(CatState state);
    // The cat nearest to this one that its graph noted, or null.
    Engine::SceneObject* ClosestCat() const;
    void SetClosestCat(Engine::SceneObject* cat);
    // Switches the current action off; while the cat eats or drinks it then refuses (false)
    // any action other than Eat or Drink; otherwise switches the action on or off, starting
    // its animation or routine, makes an enabled action the current one and returns true.
    bool EnableAction(CatActionType action, bool enable);
    // Sends the cat into its box with state EnterCatBox; with warp, a cat not leaving its
    // box and standing more than 3 m from it is first placed at the box's default position.
    void EnterCatBox(bool warp);
    CatActionType CurrentAction() const { return currentAction; }
    bool IsInsideCatBox() const { return isInsideCatBox; }
    void SetIsInsideCatBox(bool inside) { isInsideCatBox = inside; }
    // A meal lasts from enabling Eat (or Drink) until that action is disabled; another
    // action asked for meanwhile switches the meal's pose off but not the meal.
    bool IsEating() const { return isEating; }
    bool IsDrinking() const { return isDrinking; }

private:
    // Makes an enabled action the current one (a disabled current one leaves None) and
    // switches its pose, one-shot or routine.
    void EnableActionInternal(CatActionType action, bool enable);
    void StopAllActions();

    bool isEating = false;
    bool isDrinking = false;
    std::shared_ptr<CatRecord> record;
    bool isInsideCatBox = false;
    Engine::Handle<CatBox> catBox;
    CatState currentState = CatState::CatBox;
    CatActionType currentAction = CatActionType::None;
    Engine::Handle<Engine::SceneObject> closestCat;

    // World membership, sleep and animation.
public:
    // A cat is keyed by its instance and saved through its record, not the world's data.
    bool IsDynamic() const override { return true; }
    // Leaving the world frees its box.
    void OnRemovedFromWorld(World* world) override;

    // The cat's animation component on its own object, or null.
    CatAnimation* Animation() const;

    // True while the sleep job runs.
    bool IsSleeping() const { return sleepingJob != nullptr; }
    // The job of the Sleep action: the cat lies down in its sleeping pose and sleeps until
    // StopSleeping ends it.
    void StartSleepRoutine();
    // Ends the sleep job and the sleeping pose, then walks the cat to its basket's entrance
    // and calls onCompleted when that walk ends, reached or not; at once without an entrance.
    void StopSleeping(std::function<void()> onCompleted);

private:
    std::shared_ptr<Qor::Coroutine> sleepingJob;
};

} // namespace Mewsly
