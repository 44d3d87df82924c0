/*
 * Defines the teaser kind of mini-game item, which adds no field beyond the item type from its
 * template base.
 */
#pragma once

#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

enum class TeaserItemType : int { FeatherTeaser = 1, FairyTeaser = 2, MouseTeaser = 4, ElvenTeaser = 8 };

// A teaser toy.
class TeaserItem : public TypedMiniGameItem<TeaserItemType, MiniGameItemType::TeaserItem> {
    RTTR_ENABLE(MiniGameItem)
};

} // namespace Mewsly::MiniGames
