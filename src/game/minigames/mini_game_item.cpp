/*
 * Checks that an id falls inside its kind's block, such as 201 to 299 for LaserpointerItem; 200
 * and 300 both fail.
 */
#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

bool MiniGameItem::IsIdValidForType(MiniGameItemType type, int id)
{
    const int kind = static_cast<int>(type);
    if (kind < static_cast<int>(MiniGameItemType::SmasherItem) || kind > static_cast<int>(MiniGameItemType::MedicalItem))
        return false;
    return id > kind * 100 && id < kind * 100 + 100;
}

} // namespace Mewsly::MiniGames
