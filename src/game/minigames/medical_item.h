#pragma once

#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

enum class MedicalItemType : int { Default = 1, Silver = 2, Gold = 4 };

// A medical set: the analysis tool and three medicines.
class MedicalItem : public TypedMiniGameItem<MedicalItemType, MiniGameItemType::MedicalItem> {
    RTTR_ENABLE(MiniGameItem)
};

} // namespace Mewsly::MiniGames
