#include "game/player/local_player.h"

#include "game/items/cat_box_item_manager.h"
#include "game/items/item_system.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/world/cat_manager.h"

namespace Mewsly {

LocalPlayer::LocalPlayer() { IItemOwner::SetCurrent(this); }

LocalPlayer::~LocalPlayer()
{
    if (IItemOwner::Current() == this)
        IItemOwner::SetCurrent(nullptr);
}

std::shared_ptr<PlayerRecord> LocalPlayer::Record() const
{
    return playerRecord ? playerRecord : std::make_shared<PlayerRecord>();
}

bool LocalPlayer::IsTutorial() const { return Record()->CurrentTutorialStep() != TutorialStep::Finished; }

void LocalPlayer::UnlockFreeItems(std::int32_t level, HotelStars stars)
{
    if (const ItemSystem* decorations = ItemSystem::Instance())
        for (const SerializableItem* item : decorations->GetFreeItems(level, stars))
            AddItems(item, item->GetRoomType() == RoomType::CatBoxes ? 6 : 1, false);
    if (const auto* miniGames = MiniGames::MiniGameItemManager::Instance())
        for (const MiniGames::MiniGameItem* item : miniGames->GetFreeItems(level, stars))
            AddItems(item, 1, false);
    if (const CatManager* cats = CatManager::Instance())
        for (const CatTypeItem* item : cats->GetFreeItems(level, stars))
            AddItems(item, 1, false);
    if (const CatBoxItemManager* boxes = CatBoxItemManager::Instance())
        for (const CatBoxItem* item : boxes->GetFreeItems(level, stars))
            AddItems(item, 1, false);
}

} // namespace Mewsly
