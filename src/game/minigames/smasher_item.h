#pragma once

#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

enum class SmasherItemType : int {
    Cake = 1, CandyBowl = 2, Cup = 4, DogTrophy = 8, Duck = 16, Egg = 32, Iphone = 64, Pig = 128, Vase = 256
};

// An object the cat pushes down in the smasher game.
class SmasherItem : public TypedMiniGameItem<SmasherItemType, MiniGameItemType::SmasherItem> {
    RTTR_ENABLE(MiniGameItem)
public:
    int itemWorth = 100;
    Engine::Handle<Engine::SceneObject> ghostFX;
    Engine::Handle<Engine::SceneObject> successFX;
    Engine::Handle<Engine::SceneObject> failFX;

    int ItemWorth() const { return itemWorth; }
};

} // namespace Mewsly::MiniGames
