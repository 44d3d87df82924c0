#pragma once

#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

enum class LaserpointerItemType : int { CrystalGlasses = 1, CardboardBox = 2, Cardhouse = 4, FoamCubes = 8, Ball = 16 };

// An object the cat knocks over in the laser-pointer game.
class LaserpointerItem : public TypedMiniGameItem<LaserpointerItemType, MiniGameItemType::LaserpointerItem> {
    RTTR_ENABLE(MiniGameItem)
public:
    float bonusTime = 2.0f; // seconds

    float BonusTime() const { return bonusTime; }
};

} // namespace Mewsly::MiniGames
