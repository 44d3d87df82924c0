/*
 * Resolves an id to its catalogue item only when the array holds a pair for it; otherwise the
 * result is null.
 */
#include "game/minigames/mini_game_item_array.h"

#include "game/minigames/mini_game_item_manager.h"

namespace Mewsly::MiniGames {

AbstractItem* MiniGameItemArray::GetItem(int id) const
{
    if (!GetItemPair(id))
        return nullptr;
    MiniGameItemManager* catalogue = MiniGameItemManager::Instance();
    return catalogue ? catalogue->GetItem(id) : nullptr;
}

} // namespace Mewsly::MiniGames
