#pragma once

#include "game/items/abstract_item_array.h"
#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

// The owned mini-game items; ids resolve through the mini-game item catalogue.
class MiniGameItemArray : public AbstractItemArray {
    RTTR_ENABLE(AbstractItemArray)
public:
    AbstractItem* GetItem(int id) const override;
    using AbstractItemArray::GetItemAt;
    MiniGameItem* GetItemAt(int index) const { return AbstractItemArray::GetItemAt<MiniGameItem>(index); }
};

} // namespace Mewsly::MiniGames
