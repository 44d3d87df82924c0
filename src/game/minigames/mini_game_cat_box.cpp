/*
 * Keeps the selected cat box in a handle and returns that same box as the game's target.
 */
#include "game/minigames/mini_game_cat_box.h"

#include "game/world/cat_box.h"

namespace Mewsly::MiniGames {

IMiniGameTarget* MiniGameCatBox::Target() const
{
    return GetCatBox();
}

CatBox* MiniGameCatBox::GetCatBox() const
{
    return target.Get();
}

void MiniGameCatBox::SetTarget(CatBox* box)
{
    target = box;
}

} // namespace Mewsly::MiniGames
