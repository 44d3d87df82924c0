#pragma once

#include "game/items/abstract_item_pair.h"

namespace Mewsly::MiniGames {

// The entry type of the mini-game inventory.
class MiniGameItemPair : public AbstractItemPair {
    RTTR_ENABLE(AbstractItemPair)
public:
    using AbstractItemPair::AbstractItemPair;
};

} // namespace Mewsly::MiniGames
