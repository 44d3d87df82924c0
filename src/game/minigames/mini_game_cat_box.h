#pragma once

#include "engine/core/object.h"
#include "game/minigames/imini_game.h"
#include "game/minigames/mini_game_cat_properties_change.h"

#include <cstdint>

namespace Mewsly {
class CatBox;
}

namespace Mewsly::MiniGames {

// The view of one selected cat box. Its changes credit the resident for the chores done.
class MiniGameCatBox : public IMiniGame {
    RTTR_ENABLE(IMiniGame)
public:
    // Energy: the bonus per bowl credited, counted at the next day start. WellBeing: the
    // credit for each bowl filled and each litter cleaning.
    MiniGameCatPropertiesChange valueChanges{{CatPropertyType::Energy, 10}, {CatPropertyType::WellBeing, 5}};

    std::int32_t EnergyBonus() const { return valueChanges.GetValue(CatPropertyType::Energy); }

    IMiniGameTarget* Target() const override;
    CatBox* GetCatBox() const;
    void SetTarget(CatBox* box);

private:
    Engine::Handle<CatBox> target;
};

} // namespace Mewsly::MiniGames
