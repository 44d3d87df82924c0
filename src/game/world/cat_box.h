#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/singletons/cached_component.h"
#include "game/minigames/imini_game_target.h"
#include "game/world/cat_box_states.h"

#include <cstdint>
#include <functional>

namespace Mewsly {

class Bowl;
class CatAgent;
class CatBasket;

// One of the hotel's six cat boxes (ids 1 to 6) and the cat living in it.
class CatBox : public Qor::CachedComponent, public MiniGames::IMiniGameTarget {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr std::int32_t InvalidCatBoxId = -1;

    // The box with the id among every cat box below the loaded scenes, inactive ones
    // included, in ascending id order; null when none has it.
    static CatBox* FindCatBoxWithId(std::int32_t id);

    std::int32_t Id() const { return id; }
    bool IsEmpty() const;
    CatAgent* Cat() const;
    // Binds both ways: the cat's box becomes this one. Null empties the box.
    void SetCat(CatAgent* resident);
    // Where a cat without a saved pose stands; null when not authored.
    Engine::Transform* DefaultCatPosition() const { return defaultCatPosition.Get(); }

    // The bowl components on the box's current bowl items, and its basket; null when absent.
    Bowl* FeedingBowl() const;
    Bowl* DrinkingBowl() const;
    CatBasket* GetCatBasket() const;

    // Authored.
    std::int32_t id = InvalidCatBoxId;
    Engine::Handle<Engine::Transform> defaultCatPosition;
    Engine::Handle<Engine::SceneObject> feedingBowl;
    Engine::Handle<Engine::SceneObject> drinkingBowl;
    Engine::Handle<CatBasket> catBasket;

private:
    Engine::Handle<CatAgent> cat;

    // The resident's stay and the litter.
public:
    // Authored: the board with the resident's name and needs, shown while a cat lives here.
    Engine::Handle<Engine::SceneObject> blackboard;

    // How a changed bowl or litter state reaches the stored record at once. The local
    // player installs its local save; without one nothing is stored.
    static void SetLocalDataSaver(std::function<void()> saver);

    LitterBoxState CurrentLitterBoxState() const { return litterBoxState; }
    // Stores the state and saves the local data.
    void SetCurrentLitterBoxState(LitterBoxState state);
    // The resident's mission is over: the board is redrawn and the litter is clean.
    void RemoveCat();
    // The board shows while a cat lives in the box.
    void UpdateBlackBoard();

private:
    LitterBoxState litterBoxState = LitterBoxState::Clean;
};

} // namespace Mewsly
